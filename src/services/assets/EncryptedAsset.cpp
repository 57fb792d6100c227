#include "services/assets/EncryptedAsset.h"

#include "base/Log.h"
#include "core/state/ConfigFile.h"
#include "services/assets/FileEncryption.h"

namespace Kavri {

bool EncryptedAsset::Open() {
    try {
        const std::string key = LoadConfig<AssetPackageConfig>("AssetPackage").key;
        if (auto bytes = platform::ReadFile(file)) {
            decryptedAsset = platform::ZipArchive::Open(FileEncryption::Decrypt(std::move(*bytes), key));
        }
    } catch (const ConfigError& error) {
        base::LogError("{}", error.what());
    }
    if (!decryptedAsset) base::LogError("Load Encrypted Asset Error or Encrypted Asset not found: {}", file.string());
    return decryptedAsset.has_value();
}

}  // namespace Kavri
