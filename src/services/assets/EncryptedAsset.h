#pragma once

#include <future>

#include "platform/Files.h"
#include "platform/Zip.h"

namespace Kavri {

/// The world's level package, behind EncryptedAssetModule. Once open, it stays so.
struct EncryptedAsset {
    /// Starts reading, unscrambling and opening the file on a thread of its own, for Open() to take up.
    void BeginOpening();
    /// Reads, unscrambles and opens the file, or takes what BeginOpening() has begun. What goes wrong is logged.
    /// Throws ConfigError for a fault of config/AssetPackage.json.
    bool Open();
    /// The key that the package was scrambled with, as shipped in the game's settings. Throws ConfigError.
    static std::string GetKey();

    std::filesystem::path file = platform::AssetFolder() / "EncryptedAsset" / "encrypted.encr";
    std::optional<platform::ZipArchive> decryptedAsset;

private:
    struct Opened {
        std::optional<platform::ZipArchive> archive;
        /// What went wrong with the package's key, if anything; it is logged on the game's own thread.
        std::string configError;
    };
    static Opened Read(const std::filesystem::path& file);

    std::future<Opened> m_Opening;
};

}  // namespace Kavri
