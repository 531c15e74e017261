#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Bytes travel as strings, as they do through Files.

struct CryptoError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// One direction of AES in CBC mode with PKCS#7 padding.
class AesTransform
{
public:
    enum class Direction
    {
        Encrypt,
        Decrypt
    };

    static constexpr std::size_t BlockSize = 16;

    // A CryptoError unless the key has 16, 24 or 32 bytes and the initialisation vector 16.
    AesTransform(Direction direction, std::string key, std::string vector);

    std::string Apply(std::string_view message) const; // a whole message; a CryptoError when it does not decipher

private:
    Direction m_Direction;
    std::string m_Key;
    std::string m_Vector;
};

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text); // ignores blanks and line ends

std::string RandomNonZeroBytes(std::size_t count); // from the system's secure source

// GUIDs, in lower case with hyphens.
std::string NewGuid();
std::optional<std::string> ParseGuid(std::string_view text); // with or without hyphens, braces or brackets
