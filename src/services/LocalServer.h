#pragma once

#include "services/Service.h"

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

// One HTTPS server for all the local services, on a free port of the loopback interface.
class LocalServer
{
public:
    static constexpr std::string_view Domain = "varnow.localhost"; // its certificate covers every host in it

    using Services = std::vector<std::unique_ptr<Service>>;

    // Listens once it returns, or throws. The certificate is kept in `folder`, which several servers may share.
    LocalServer(const std::filesystem::path& folder, Services services);
    ~LocalServer();

    int Port() const { return m_Port; }
    const std::string& CertificatePem() const { return m_CertificatePem; } // what a client has to trust

private:
    class OpenConnections;

    Services m_Services;
    std::unique_ptr<OpenConnections> m_Connections; // outlives the server's connections
    std::unique_ptr<httplib::Server> m_Server;
    std::string m_CertificatePem;
    int m_Port = 0;
    std::future<bool> m_Listening;
};
