/*
 * Checks the byte helpers against fixed answers: hashes and ciphers against published vectors,
 * Base64 against pairs read in both directions, and zip archives against what was put into them.
 * Damaged or malformed input has to give no result, whereas a key of the wrong length throws.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/Crypto.h"
#include "platform/Zip.h"

namespace platform {
namespace {

std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (size_t at = 0; at < hex.size(); at += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16));
    }
    return bytes;
}

// From RFC 1321, RFC 6070 and NIST SP 800-38A.
TEST(Crypto, MatchesThePublishedVectors) {
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(Pbkdf2("password", "salt", 2, 20), FromHex("ea600e44311f192490414fa62d3027f05da0c066"));

    const std::string key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    const std::string chained = AesCbcEncrypt(plain, key, iv);
    // The 16 bytes of plain text fill one block and padding adds another, which the published
    // vector lacks, so only the first 16 bytes are compared.
    EXPECT_EQ(chained.substr(0, 16), FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
    EXPECT_EQ(AesCbcDecrypt(chained, key, iv), plain);
    EXPECT_EQ(AesEcbEncrypt(plain, key).substr(0, 16), FromHex("f3eed1bdb5d2a03c064b5a7e3db181f8"));
    EXPECT_EQ(AesEcbDecrypt(AesEcbEncrypt("", key), key), "");

    // In turn: nothing at all, one block whose last byte decrypts to 0x2a, which is no padding
    // length, and 31 bytes, which are not whole blocks.
    for (const size_t cut : {0, 16, 31}) EXPECT_FALSE(AesCbcDecrypt(chained.substr(0, cut), key, iv)) << cut;
    EXPECT_THROW(AesEcbEncrypt(plain, "short"), std::invalid_argument);
}

TEST(Crypto, Base64TakesOnlyWellFormedText) {
    // The last pair states its length, since a C string would end at its leading zero byte.
    const std::pair<std::string, std::string> pairs[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {{"\0\xff\0", 3}, "AP8A"}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
    for (const char* text : {"Zg=", "Z===", "Zg=a", "Zg==Zg==", "Z!9v", "    "})
        EXPECT_FALSE(Base64Decode(text)) << text;
}

TEST(Zip, ReadsWhatItWroteAndNoticesDamage) {
    std::string level;
    for (int tube = 0; tube < 9000; ++tube) level += fmt::format("{},", tube * tube);
    std::string bytes = WriteZip({{"level_1.txt", level}, {"empty.txt", ""}});

    const auto archive = ZipArchive::Open(bytes);
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->Names(), (std::vector<std::string>{"empty.txt", "level_1.txt"}));
    EXPECT_TRUE(archive->Read("level_1.txt") == level);
    EXPECT_EQ(archive->Read("empty.txt"), "");
    EXPECT_FALSE(archive->Read("level_2.txt"));

    EXPECT_FALSE(ZipArchive::Open(bytes.substr(0, bytes.size() / 2)));
    // The archive is nearly all level_1.txt, so its middle lies in that entry's data. The
    // directory at the end stays whole, so Open still succeeds and the damage shows only when the
    // entry is read.
    bytes[bytes.size() / 2] ^= 1;
    EXPECT_FALSE(ZipArchive::Open(bytes)->Read("level_1.txt"));
}

}  // namespace
}  // namespace platform
