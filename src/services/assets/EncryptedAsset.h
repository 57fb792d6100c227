#pragma once

#include "platform/Files.h"
#include "platform/Zip.h"

namespace Kavri {

/// The world's level package, behind EncryptedAssetModule. Once open, it stays so.
struct EncryptedAsset {
    /// Reads, unscrambles and opens the file. What goes wrong is logged.
    bool Open();

    std::filesystem::path file = platform::AssetFolder() / "EncryptedAsset" / "encrypted.encr";
    std::optional<platform::ZipArchive> decryptedAsset;
};

}  // namespace Kavri
