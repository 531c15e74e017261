#pragma once

#include "platform/crypto/Crypto.h"

namespace Varnow
{
// Enciphered files: 16 random non-zero bytes of initialisation vector, then the content under AES-256-CBC.
// `key` is the raw 32 bytes. Every failure is a CryptoError.
class StreamEncryption
{
public:
    static constexpr int keySize = 256; // bits
    static constexpr int ivSize = 16;   // bytes

    class WriteStream
    {
    public:
        WriteStream(AesTransform encryptor, std::string& output) : m_Encryptor(std::move(encryptor)), m_Output(output)
        {
        }

        void Write(std::string_view plain) { m_Plain += plain; }
        void Close() { m_Output += m_Encryptor.Apply(m_Plain); }

    private:
        AesTransform m_Encryptor;
        std::string& m_Output;
        std::string m_Plain;
    };

    class ReadStream
    {
    public:
        ReadStream(AesTransform decryptor, std::string_view input) : m_Decryptor(std::move(decryptor)), m_Input(input)
        {
        }

        std::string ReadToEnd() const { return m_Decryptor.Apply(m_Input); }

    private:
        AesTransform m_Decryptor;
        std::string_view m_Input;
    };

    // The stream must not outlive `output` or `input`.
    static WriteStream CreateEncryptionStream(std::string_view key, std::string& output);
    static ReadStream CreateDecryptionStream(std::string_view key, std::string_view input);

    // A whole file in one call.
    static std::string Encrypt(std::string_view key, std::string_view plain);
    static std::string Decrypt(std::string_view key, std::string_view file);

    // The key of an application's files. It is derived whenever it is needed and never stored.
    static std::string KeyFor(std::string_view applicationId);
};
} // namespace Varnow

using Varnow::StreamEncryption;
