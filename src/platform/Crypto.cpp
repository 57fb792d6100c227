/*
 * Wraps OpenSSL's MD5, PBKDF2, AES-256 and Base64 so that callers pass and receive plain strings
 * of bytes. Both AES modes go through RunAes, which checks the sizes, runs the cipher and trims
 * the result. Wrong key or vector sizes throw, while input that cannot be deciphered or decoded
 * comes back as an empty optional.
 */
#include "platform/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace platform {

namespace {

constexpr size_t kAesKeySize = 32;
constexpr size_t kAesBlockSize = 16;
constexpr size_t kMd5Size = 16;

// The values are those that EVP_CipherInit_ex expects for its last argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// OpenSSL writes straight into the string, so it must already have its full size.
unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// OpenSSL takes these lengths as int, so a buffer has to stay within INT_MAX bytes.
int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

/// Named by their old handles, OpenSSL looks its algorithms up anew at every use, which costs more than enciphering a
/// short record; each is fetched once instead, and kept for the run. Where a fetch fails the old handle serves.
const EVP_CIPHER* AesCbc() {
    static const EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    return cipher ? cipher : EVP_aes_256_cbc();
}

const EVP_CIPHER* AesEcb() {
    static const EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr);
    return cipher ? cipher : EVP_aes_256_ecb();
}

const EVP_MD* Md5() {
    static const EVP_MD* const digest = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return digest ? digest : EVP_md5();
}

std::optional<std::string> RunAes(const EVP_CIPHER* mode, Direction direction, std::string_view input,
                                  std::string_view key, std::string_view iv = {}) {
    // ECB has a vector length of 0, so the default empty iv passes for it and a given one is
    // refused; CBC requires 16 bytes.
    if (key.size() != kAesKeySize || Length(iv) != EVP_CIPHER_get_iv_length(mode)) {
        throw std::invalid_argument("AES-256 takes a key of 32 bytes and a vector of 16");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes become 32, and 16 bytes
    // also become 32.
    std::string output(input.size() + kAesBlockSize, '\0');
    int bodySize = 0;
    int tailSize = 0;
    // The final step writes behind what the update wrote, hence the offset. When decrypting, it
    // fails on broken padding or an incomplete block.
    const bool done = EVP_CipherInit_ex(context.get(), mode, nullptr, In(key), In(iv), static_cast<int>(direction)) &&
                      EVP_CipherUpdate(context.get(), Out(output), &bodySize, In(input), Length(input)) &&
                      EVP_CipherFinal_ex(context.get(), Out(output) + bodySize, &tailSize);
    if (!done) return {};
    output.resize(bodySize + tailSize);
    return output;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, kMd5Size> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, Md5(), nullptr)) {
        throw std::runtime_error("This system's OpenSSL does not offer MD5");
    }
    // The format applies to each byte, so a byte of 10 gives "0a" and the text is always 32
    // characters long.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

// Derives the key with HMAC-SHA1. The caller picks the length; AES here needs 32.
std::string Pbkdf2(std::string_view passPhrase, std::string_view salt, int iterations, size_t length) {
    std::string key(length, '\0');
    if (!PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), Length(passPhrase), In(salt), Length(salt), iterations, Length(key),
                                Out(key))) {
        throw std::invalid_argument("PBKDF2 refused its arguments");
    }
    return key;
}

std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    // Encryption has no empty result to return: if OpenSSL fails, value() throws
    // std::bad_optional_access.
    return RunAes(AesCbc(), Direction::Encrypt, plain, key, iv).value();
}

std::optional<std::string> AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunAes(AesCbc(), Direction::Decrypt, cipher, key, iv);
}

std::string AesEcbEncrypt(std::string_view plain, std::string_view key) {
    return RunAes(AesEcb(), Direction::Encrypt, plain, key).value();
}

std::optional<std::string> AesEcbDecrypt(std::string_view cipher, std::string_view key) {
    return RunAes(AesEcb(), Direction::Decrypt, cipher, key);
}

std::string Base64Encode(std::string_view bytes) {
    // Every started group of 3 bytes takes 4 characters, so 4 bytes give (4 + 2) / 3 * 4 = 8.
    // EVP_EncodeBlock also writes a closing zero, which falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Out(text), In(bytes), Length(bytes));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.empty()) return std::string();
    // OpenSSL takes "=" anywhere, and decodes it to zero bytes.
    const size_t digits = std::min(text.find('='), text.size());
    const size_t padding = text.size() - digits;
    // Refuses "TQ=A", where a digit follows the padding, and "T===", which has too much of it.
    if (text.size() % 4 != 0 || padding > 2 || text.find_first_not_of('=', digits) != text.npos) return {};
    std::string bytes(text.size() / 4 * 3, '\0');
    // The count includes the padding's zero bytes: "TWE=" decodes to 3, and the resize below
    // leaves the 2 bytes of "Ma". OpenSSL skips blanks at the ends, which makes the count too
    // short, so such text is refused here too.
    if (EVP_DecodeBlock(Out(bytes), In(text), Length(text)) != Length(bytes)) return {};
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace platform
