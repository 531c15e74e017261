/*
 * Enciphers and deciphers text and byte buffers with two transforms made once from the settings.
 * The text methods wrap the ciphertext in Base64 and the buffer methods leave it raw, so the
 * output of one kind cannot go straight into the other. A bad setting throws during construction,
 * whereas bad input to Decrypt gives an empty optional.
 */
#include "app/helpers/SimplerAES.h"

#include "engine/storage/Settings.h"
#include "engine/storage/Tables.h"

#include <fmt/core.h>

namespace
{
std::string BytesOfSetting(std::string_view setting, std::size_t size)
{
    const std::optional<std::string> bytes = FromBase64(Settings::Text(setting));
    // The length is checked after decoding: a 32-byte key is 44 characters of Base64.
    if (!bytes || bytes->size() != size)
        throw FatalError(fmt::format("The setting \"{}\" must be {} bytes in Base64.", setting, size));
    return *bytes;
}

std::string AsString(const SimplerAES::Bytes& bytes)
{
    return {bytes.begin(), bytes.end()};
}

SimplerAES::Bytes AsBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}
} // namespace

SimplerAES::SimplerAES()
    : encryptor(AesTransform::Direction::Encrypt, key(), vector()),
      decryptor(AesTransform::Direction::Decrypt, key(), vector())
{
}

std::string SimplerAES::Encrypt(std::string_view unencrypted) const
{
    return ToBase64(encryptor.Apply(unencrypted));
}

SimplerAES::Bytes SimplerAES::Encrypt(const Bytes& buffer) const
{
    return AsBytes(encryptor.Apply(AsString(buffer)));
}

std::optional<std::string> SimplerAES::Decrypt(std::string_view encrypted) const
{
    const std::optional<std::string> buffer = FromBase64(encrypted);
    // Text that is not Base64 gives none before the cipher is tried.
    return buffer ? Transform(*buffer, decryptor) : std::nullopt;
}

std::optional<SimplerAES::Bytes> SimplerAES::Decrypt(const Bytes& buffer) const
{
    const std::optional<std::string> plain = Transform(AsString(buffer), decryptor);
    return plain ? std::optional(AsBytes(*plain)) : std::nullopt;
}

std::string SimplerAES::key()
{
    return BytesOfSetting("cipher_key", 32);
}

std::string SimplerAES::vector()
{
    return BytesOfSetting("cipher_vector", AesTransform::BlockSize);
}

std::optional<std::string> SimplerAES::Transform(std::string_view buffer, const AesTransform& transform)
{
    try
    {
        return transform.Apply(buffer);
    }
    catch (const CryptoError&)
    {
        // Only a CryptoError means undecipherable input; other exceptions pass through.
        return std::nullopt;
    }
}
