/*
 * Provides the local HTTPS server's certificate and private key, reusing the pair on disk while it
 * is still good. LoadOrMake reads the file and checks the pair; if that fails, Make generates a
 * P-256 key, has Describe fill in the certificate and signs it, and Save stores both. The OpenSSL
 * objects sit in smart pointers with their matching free functions, so early returns need no
 * clean-up.
 */
#include "services/Certificate.h"

#include "engine/storage/Files.h"
#include "services/LocalServer.h"

#include <fmt/core.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>
#include <tuple>

namespace
{
constexpr long Day = 24 * 60 * 60;

using Stream = std::unique_ptr<BIO, decltype(&BIO_free)>;

// The view points into the BIO's own buffer, so it must be used or copied before the BIO is freed
// or written to again.
std::string_view Contents(BIO* memory)
{
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory, &text);
    return {text, std::size_t(size)};
}

bool AddExtension(X509* certificate, int id, const std::string& value)
{
    const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, id, value.c_str()), X509_EXTENSION_free);
    // X509_add_ext stores a copy, so the extension is still freed here; -1 appends it after those
    // already present.
    return extension && X509_add_ext(certificate, extension.get(), -1);
}

bool Describe(X509* certificate)
{
    // The wildcard stands for one label only: data.varnow.localhost matches, a.b.varnow.localhost
    // does not.
    const std::string hosts = fmt::format("DNS:*.{},DNS:localhost,IP:127.0.0.1", LocalServer::Domain);
    const auto* commonName = reinterpret_cast<const unsigned char*>("Varnow local services");
    X509_NAME* name = X509_get_subject_name(certificate);
    // Validity starts a day in the past, so a clock that is slightly behind still accepts the
    // certificate. Issuer and subject are the same name, as self-signing needs.
    return X509_set_version(certificate, X509_VERSION_3) && ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) &&
           X509_gmtime_adj(X509_getm_notBefore(certificate), -Day) &&
           X509_gmtime_adj(X509_getm_notAfter(certificate), 3650 * Day) &&
           X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
           X509_set_issuer_name(certificate, name) && AddExtension(certificate, NID_subject_alt_name, hosts) &&
           AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
}
} // namespace

Certificate Certificate::LoadOrMake(const std::filesystem::path& file)
{
    if (Certificate kept = Load(file); kept.IsUsable())
        return kept;
    Certificate made = Make();
    made.Save(file);
    return made;
}

std::string Certificate::PublicPem() const
{
    const Stream memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), Get());
    return std::string(Contents(memory.get()));
}

Certificate Certificate::Load(const std::filesystem::path& file)
{
    Certificate kept;
    if (const Stream stream{BIO_new_file(file.c_str(), "r"), BIO_free})
    {
        // Read in the order in which Save writes them. A part that is missing or damaged leaves a
        // null pointer, which IsUsable turns down.
        kept.m_Certificate.reset(PEM_read_bio_X509(stream.get(), nullptr, nullptr, nullptr), X509_free);
        kept.m_Key.reset(PEM_read_bio_PrivateKey(stream.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    }
    return kept;
}

Certificate Certificate::Make()
{
    Certificate made;
    made.m_Key.reset(EVP_EC_gen("P-256"), EVP_PKEY_free); // a millisecond, where RSA takes hundreds
    made.m_Certificate.reset(X509_new(), X509_free);
    // The public key has to be in place before signing, because the signature covers it.
    if (!made.Key() || !made.Get() || !Describe(made.Get()) || !X509_set_pubkey(made.Get(), made.Key()) ||
        !X509_sign(made.Get(), made.Key(), EVP_sha256()))
        throw std::runtime_error("cannot make a certificate");
    return made;
}

bool Certificate::IsUsable() const
{
    // X509_cmp_current_time gives 0 for a time that it cannot read, so the strict comparisons
    // reject that too.
    return Get() && Key() && X509_check_private_key(Get(), Key()) &&
           X509_cmp_current_time(X509_get0_notBefore(Get())) < 0 &&
           X509_cmp_current_time(X509_get0_notAfter(Get())) > 0;
}

// One file holds both halves and replaces the old one whole, readable by its owner alone, so a reader never finds a
// certificate without its key. Failing to keep it only means making another at the next start.
void Certificate::Save(const std::filesystem::path& file) const
{
    // Both parts are encoded in memory first, so a failure there leaves the file on disk as it
    // was.
    const Stream memory(BIO_new(BIO_s_mem()), BIO_free);
    if (memory && PEM_write_bio_X509(memory.get(), Get()) &&
        PEM_write_bio_PrivateKey(memory.get(), Key(), nullptr, nullptr, 0, nullptr, nullptr))
        std::ignore = Files::Replace(file, Contents(memory.get()));
}
