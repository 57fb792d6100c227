// The scrambling of the level package, shared by the game and by tools/pack: each byte is raised by the byte at the
// same place of an endlessly repeated key stream.
#pragma once

#include <string>

#include "base/Record.h"
#include "platform/Crypto.h"

namespace Kavri {

/// config/AssetPackage.json.
struct AssetPackageConfig {
    std::string key;
    FIELDS(key)

    void Validate() const {
        constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        base::Require(key.size() == 32 && key.find_first_not_of(kLetters) == key.npos, "key", "must be 32 letters");
    }
};

class FileEncryption {
public:
    /// The key stream.
    static std::string GetBase64(std::string_view key) { return platform::Base64Encode(key); }
    static std::string Encrypt(std::string bytes, std::string_view key) { return Shift(std::move(bytes), key, 1); }
    static std::string Decrypt(std::string fileBytes, std::string_view key) {
        return Shift(std::move(fileBytes), key, -1);
    }

private:
    static std::string Shift(std::string bytes, std::string_view key, int direction) {
        const std::string stream = GetBase64(key);
        const char* shift = stream.c_str();
        for (char *byte = bytes.data(), *end = byte + bytes.size(); byte != end; ++byte) {
            *byte = static_cast<char>(*byte + direction * *shift);
            if (*++shift == '\0') shift = stream.c_str();
        }
        return bytes;
    }
};

}  // namespace Kavri
