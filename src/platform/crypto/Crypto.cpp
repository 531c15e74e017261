/*
 * Wraps OpenSSL for AES, base64 and random bytes, and makes and reads GUIDs. Binary data sits in
 * strings, which Bytes and Writable cast to the unsigned pointers that OpenSSL takes. Failures go
 * two ways: the cipher and the random source throw a CryptoError, while the readers of base64 and
 * GUIDs answer nullopt for text they cannot use.
 */
#include "platform/crypto/Crypto.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>

namespace
{
constexpr std::size_t GuidDigits = 32;

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Writable(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

const EVP_CIPHER* CipherFor(std::size_t keyBytes)
{
    switch (keyBytes)
    {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
    }
}

std::string RandomBytes(std::size_t count)
{
    std::string bytes(count, 0);
    if (RAND_bytes(Writable(bytes), int(count)) != 1)
        throw CryptoError("The system has no random bytes to give.");
    return bytes;
}

std::string Hyphenate(std::string digits)
{
    // Each position counts the hyphens already put in, so the order matters: 32 digits become
    // groups of 8, 4, 4, 4 and 12.
    for (const std::size_t at : {8, 13, 18, 23})
        digits.insert(at, 1, '-');
    return digits;
}
} // namespace

AesTransform::AesTransform(Direction direction, std::string key, std::string vector)
    : m_Direction(direction), m_Key(std::move(key)), m_Vector(std::move(vector))
{
    // CipherFor answers null for any other key length, so Apply can rely on having a cipher.
    if (!CipherFor(m_Key.size()) || m_Vector.size() != BlockSize)
        throw CryptoError("AES needs a key of 16, 24 or 32 bytes and an initialisation vector of 16.");
}

std::string AesTransform::Apply(std::string_view message) const
{
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 5 bytes encipher to 16, and 16 to 32.
    std::string result(message.size() + BlockSize, 0);
    int body = 0;
    int tail = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), CipherFor(m_Key.size()), nullptr, Bytes(m_Key), Bytes(m_Vector),
                           m_Direction == Direction::Encrypt) ||
        !EVP_CipherUpdate(context.get(), Writable(result), &body, Bytes(message), int(message.size())) ||
        !EVP_CipherFinal_ex(context.get(), Writable(result) + body, &tail))
        throw CryptoError("The data is damaged, or was enciphered with another key.");
    // Final writes behind the body, and only the two counts together tell the true length.
    result.resize(body + tail);
    return result;
}

std::string ToBase64(std::string_view bytes)
{
    std::string text((bytes.size() + 2) / 3 * 4 + 1, 0); // the encoder adds a terminator
    // Cuts the terminator off again: 5 bytes reserve 9 characters and keep 8.
    text.resize(EVP_EncodeBlock(Writable(text), Bytes(bytes), int(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The decoder reads '=' as zero wherever it stands, so the padding is checked and taken off here.
    const std::size_t digits = std::min(packed.find('='), packed.size());
    const std::size_t padding = packed.size() - digits;
    if (packed.size() % 4 != 0 || padding > 2 || packed.find_first_not_of('=', digits) != packed.npos)
        return std::nullopt;

    // The decoder counts whole groups of three, padding included: "TWE=" gives 3 bytes, of which
    // the last is dropped below.
    std::string bytes(packed.size() / 4 * 3, 0);
    if (EVP_DecodeBlock(Writable(bytes), Bytes(packed), int(packed.size())) != int(bytes.size()))
        return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string RandomNonZeroBytes(std::size_t count)
{
    std::string bytes;
    // Dropping zeros leaves the string short, so the shortfall is drawn again until none is
    // missing.
    while (bytes.size() < count)
    {
        bytes += RandomBytes(count - bytes.size());
        std::erase(bytes, '\0');
    }
    return bytes;
}

std::string NewGuid()
{
    std::string bytes = RandomBytes(GuidDigits / 2);
    // Bytes 6 and 8 begin the third and fourth groups, which therefore start with 4 and with one
    // of 8, 9, a or b.
    bytes[6] = char((bytes[6] & 0x0f) | 0x40); // version 4: random
    bytes[8] = char((bytes[8] & 0x3f) | 0x80); // the standard variant
    return Hyphenate(fmt::format("{:02x}", fmt::join(Bytes(bytes), Bytes(bytes) + bytes.size(), "")));
}

std::optional<std::string> ParseGuid(std::string_view text)
{
    text = Trim(text);
    if ((text.starts_with('{') && text.ends_with('}')) || (text.starts_with('(') && text.ends_with(')')))
        text = text.substr(1, text.size() - 2);

    const std::string lowered = ToLower(text);
    const std::string digits = Replace(lowered, "-", "");
    if (digits.size() != GuidDigits || digits.find_first_not_of("0123456789abcdef") != digits.npos)
        return std::nullopt;

    const std::string guid = Hyphenate(digits);
    // Hyphens must be absent or all in their usual places; a brace without its partner has already
    // failed the digit test.
    return lowered == digits || lowered == guid ? std::optional(guid) : std::nullopt;
}
