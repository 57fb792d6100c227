/*
 * Turns the package file into an open zip archive in memory, on a background thread or on the
 * caller's own. Read does the work without touching any member, so the two threads share only the
 * future that carries its result. Open takes that result, stores the archive and reports what went
 * wrong.
 */
#include "services/assets/EncryptedAsset.h"

#include "base/Log.h"
#include "core/state/ConfigFile.h"
#include "services/assets/FileEncryption.h"

namespace Kavri {

EncryptedAsset::Opened EncryptedAsset::Read(const std::filesystem::path& file) {
    Opened opened;
    try {
        const std::string key = GetKey();
        if (auto bytes = platform::ReadFile(file)) {
            opened.archive = platform::ZipArchive::Open(FileEncryption::Decrypt(std::move(*bytes), key));
        }
    } catch (const ConfigError& error) {
        opened.configError = error.what();
    }
    return opened;
}

std::string EncryptedAsset::GetKey() {
    return LoadConfig<AssetPackageConfig>("AssetPackage").key;
}

void EncryptedAsset::BeginOpening() {
    // The future is valid from the launch until Open takes its result, so a repeated call starts
    // no second read.
    if (decryptedAsset || m_Opening.valid()) return;
    m_Opening = std::async(std::launch::async, Read, file);
}

bool EncryptedAsset::Open() {
    // Waits here if the background read is still running. get() empties the future, so calling
    // again after a failure reads the file afresh.
    Opened opened = m_Opening.valid() ? m_Opening.get() : Read(file);
    // A fault of config/AssetPackage.json is the file's to report, not the package's.
    if (!opened.configError.empty()) throw ConfigError(opened.configError);
    decryptedAsset = std::move(opened.archive);
    if (!decryptedAsset) base::LogError("Load Encrypted Asset Error or Encrypted Asset not found: {}", file.string());
    return decryptedAsset.has_value();
}

}  // namespace Kavri
