// Digests, ciphers and Base64 over byte strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
/// With HMAC-SHA1.
std::string Pbkdf2(std::string_view passPhrase, std::string_view salt, int iterations, size_t length);

// AES-256 with PKCS#7 padding. A key that is not 32 bytes long, or a vector that is not 16, throws
// std::invalid_argument. Deciphering gives none if the length or the padding is wrong.
std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);
std::string AesEcbEncrypt(std::string_view plain, std::string_view key);
std::optional<std::string> AesEcbDecrypt(std::string_view cipher, std::string_view key);

/// The standard alphabet, with padding.
std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace platform
