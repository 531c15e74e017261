#pragma once

#include <openssl/types.h>

#include <filesystem>
#include <memory>
#include <string>

// A self-signed certificate for this machine's loopback names, with its key.
class Certificate
{
public:
    // The one kept in `file`; if that is missing, damaged or expired, a new one, which only its owner can read.
    static Certificate LoadOrMake(const std::filesystem::path& file);

    X509* Get() const { return m_Certificate.get(); }
    EVP_PKEY* Key() const { return m_Key.get(); }
    std::string PublicPem() const;

private:
    static Certificate Load(const std::filesystem::path& file);
    static Certificate Make();
    bool IsUsable() const;
    void Save(const std::filesystem::path& file) const;

    std::shared_ptr<X509> m_Certificate;
    std::shared_ptr<EVP_PKEY> m_Key;
};
