/*
 * Writes and reads enciphered files whose first bytes are the initialisation vector. Encrypt puts
 * a fresh vector in the output and then adds the ciphertext; Decrypt splits the two again, so the
 * vector need not be kept elsewhere.
 */
#include "app/helpers/StreamEncryption.h"

#include "app/helpers/Crc32.h"
#include "app/helpers/cRandomNumberGenerator.h"

StreamEncryption::WriteStream StreamEncryption::CreateEncryptionStream(std::string_view key, std::string& output)
{
    const std::string vector = RandomNonZeroBytes(ivSize);
    output += vector;
    return {AesTransform(AesTransform::Direction::Encrypt, std::string(key), vector), output};
}

StreamEncryption::ReadStream StreamEncryption::CreateDecryptionStream(std::string_view key, std::string_view input)
{
    if (input.size() < ivSize)
        throw CryptoError("Failed to read IV from stream.");
    const std::string vector(input.substr(0, ivSize));
    return {AesTransform(AesTransform::Direction::Decrypt, std::string(key), vector), input.substr(ivSize)};
}

std::string StreamEncryption::Encrypt(std::string_view key, std::string_view plain)
{
    std::string file;
    WriteStream stream = CreateEncryptionStream(key, file);
    stream.Write(plain);
    // Write only gathers the plain text; Close enciphers it, and without it the file would hold
    // the vector alone.
    stream.Close();
    return file;
}

std::string StreamEncryption::Decrypt(std::string_view key, std::string_view file)
{
    return CreateDecryptionStream(key, file).ReadToEnd();
}

std::string StreamEncryption::KeyFor(std::string_view applicationId)
{
    cRandomNumberGenerator generator(static_cast<std::int32_t>(Crc32().ComputeChecksum(applicationId)));
    std::string key(keySize / 8, 0);
    for (char& byte : key)
        byte = char(generator.Random() >> 5);
    return key;
}
