/*
 * Checks the checksum, random number, cipher, Base64 and dictionary helpers against fixed results
 * and malformed input. Key, vector, plain text and cipher text form one set, on which both ciphers
 * are run. SimplerAES takes its key and vector from the engine's settings, so its test restarts
 * the engine with them, while StreamEncryption is handed its key and needs no engine.
 */
#include "app/helpers/Crc32.h"
#include "app/helpers/ExtensionMethods.h"
#include "app/helpers/SimplerAES.h"
#include "app/helpers/StreamEncryption.h"
#include "app/helpers/cRandomNumberGenerator.h"
#include "engine/storage/Tables.h"
#include "support/Fixtures.h"

namespace
{
// Takes two digits a byte, so "603d" gives 0x60 and 0x3d. Text in which stoi finds no number
// throws, and for the constants below that would end the program before any test runs.
std::string FromHex(std::string_view hex)
{
    std::string bytes;
    for (std::size_t at = 0; at < hex.size(); at += 2)
        bytes += char(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16));
    return bytes;
}

// NIST SP 800-38A, F.2.5.
const std::string Key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const std::string Vector = FromHex("000102030405060708090a0b0c0d0e0f");
const std::string Plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
const std::string Cipher = FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");

using SimplerAESTest = EngineTest;
} // namespace

TEST(Crc32, AgreesWithThePublishedCheckValueAndIsWrittenSigned)
{
    EXPECT_EQ(Crc32().ComputeChecksum("123456789"), 0xcbf43926);
    // The lowest byte comes first. As signed text, 0xcbf43926 is 3421780262 - 4294967296 =
    // -873187034.
    EXPECT_EQ(Crc32().ComputeChecksumBytes("123456789"), (std::array<std::uint8_t, 4>{0x26, 0x39, 0xf4, 0xcb}));
    EXPECT_EQ(Crc32::Text("123456789"), "-873187034");
    EXPECT_EQ(Crc32::Text("abc"), "891568578");
    EXPECT_EQ(Crc32::Text(""), "0");
}

TEST(RandomNumberGenerator, GivesThePublishedOutputs)
{
    cRandomNumberGenerator generator(5489);
    EXPECT_EQ(generator.Random(), 3499211612u);
    // Draws 2 to 9999 are thrown away, so the next one is the ten-thousandth.
    for (int draw = 2; draw < 10'000; ++draw)
        generator.Random();
    EXPECT_EQ(generator.Random(), 4123659995u);
}

TEST_F(SimplerAESTest, AgreesWithThePublishedVectorUnderTheKeyOfTheSettings)
{
    Restart(fmt::format(R"({{"cipher_key": "{}", "cipher_vector": "{}"}})", ToBase64(Key), ToBase64(Vector)));
    const SimplerAES aes;
    const std::string text = aes.Encrypt(Plain);
    EXPECT_EQ(FromBase64(text)->substr(0, 32), Cipher);
    EXPECT_EQ(FromBase64(text)->size(), 48u) << "a whole block of padding follows";
    // The vector is fixed by the settings, so equal input gives equal text, unlike
    // StreamEncryption below.
    EXPECT_EQ(aes.Encrypt(Plain), text);
    EXPECT_EQ(aes.Decrypt(text), Plain);
    EXPECT_EQ(aes.Decrypt(aes.Encrypt("")), "");
    EXPECT_EQ(aes.Decrypt(aes.Encrypt(SimplerAES::Bytes{0, 255})), (SimplerAES::Bytes{0, 255}));

    // In turn: no block at all, characters outside the alphabet, three bytes where a block has
    // sixteen, and whole blocks without padding. The last deciphers to Plain, whose final byte
    // 0x51 is no valid padding length.
    for (const std::string& damaged :
         {std::string(), std::string("not Base64!"), std::string("QUJD"), ToBase64(Cipher)})
        EXPECT_EQ(aes.Decrypt(damaged), std::nullopt) << damaged;

    // Four Base64 characters give at most three bytes, and AES takes keys of 16, 24 or 32.
    Restart(R"({"cipher_key": "QUJD"})");
    EXPECT_THROW(SimplerAES(), FatalError);
}

TEST(StreamEncryption, StartsEachFileWithAFreshVectorAndRefusesDamage)
{
    const std::string file = StreamEncryption::Encrypt(Key, Plain);
    EXPECT_EQ(file.size(), 16u + 48);
    EXPECT_NE(file, StreamEncryption::Encrypt(Key, Plain));
    EXPECT_EQ(StreamEncryption::Decrypt(Key, file), Plain);
    // Builds a file by hand to pin the layout: the vector in clear, then the cipher text.
    EXPECT_EQ(
        StreamEncryption::Decrypt(Key, Vector + AesTransform(AesTransform::Direction::Encrypt, Key, Vector).Apply("x")),
        "x");
    // Evenly drawn bytes would hold about 4096 / 256 = 16 zeros, so a missing filter would show.
    EXPECT_EQ(RandomNonZeroBytes(4096).find('\0'), std::string::npos);

    // Cut inside the vector, right after it with no block left, and one byte short of the full 64.
    for (const std::size_t length : {10, 16, 63})
        EXPECT_THROW(StreamEncryption::Decrypt(Key, file.substr(0, length)), CryptoError) << length;
    EXPECT_THROW(StreamEncryption::Decrypt("short key", file), CryptoError);
}

// Files that are already packed or cached can be read with no other key. It was worked out independently.
TEST(StreamEncryption, DerivesItsKeyFromTheApplicationId)
{
    EXPECT_EQ(ToBase64(StreamEncryption::KeyFor("com.varnow.zarvybasketball")),
              "t4+GVXEJQzBLETvnxFea4CzwlplVftUyUt9TJdlb9/Y=");
}

TEST(Base64, ReadsOnlyWellFormedText)
{
    EXPECT_EQ(FromBase64("Zm9v\r\nYg=="), "foob");
    EXPECT_EQ(FromBase64(""), "");
    // In turn: an incomplete group, a letter after padding, too much padding, text after a padded
    // group, and a character outside the alphabet.
    for (const char* text : {"Zm9", "Zg=a", "Z===", "Zg==Zg==", "Zm9*"})
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
}

TEST(ExtensionMethods, TruncateCountsCharactersAndRemoveAllVisitsEveryEntry)
{
    EXPECT_EQ(ExtensionMethods::Truncate("abcdef", 3), "abc");
    EXPECT_EQ(ExtensionMethods::Truncate("ab", 3), "ab");
    // In UTF-8 "Zoë" takes four bytes, so cutting after three would split the ë.
    EXPECT_EQ(ExtensionMethods::Truncate("Zoë B", 3), "Zoë");

    // Entries 1 and 2 are neighbours and both go, so the walk must not skip the entry after a
    // removed one.
    std::map<int, int> entries{{1, 0}, {2, 0}, {3, 1}, {4, 0}};
    DictionaryExtensionMethods::RemoveAll(entries, [](int, int value) { return value == 0; });
    EXPECT_EQ(entries, (std::map<int, int>{{3, 1}}));
}
