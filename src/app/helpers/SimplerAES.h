#pragma once

#include "platform/crypto/Crypto.h"

#include <cstdint>
#include <vector>

namespace Varnow
{
// AES-256 under the key and initialisation vector of the settings. The vector is fixed, so equal texts give equal
// ciphertexts: the player database looks players up by their enciphered ids.
class SimplerAES
{
public:
    using Bytes = std::vector<std::uint8_t>;

    SimplerAES(); // a FatalError when the settings hold no usable key

    std::string Encrypt(std::string_view unencrypted) const; // as Base64
    Bytes Encrypt(const Bytes& buffer) const;

    // None for anything that does not decipher.
    std::optional<std::string> Decrypt(std::string_view encrypted) const;
    std::optional<Bytes> Decrypt(const Bytes& buffer) const;

private:
    static std::string key();
    static std::string vector();
    static std::optional<std::string> Transform(std::string_view buffer, const AesTransform& transform);

    AesTransform encryptor;
    AesTransform decryptor;
};
} // namespace Varnow

using Varnow::SimplerAES;
