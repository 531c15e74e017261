#include "platform/localservices/LocalServices.h"

#include "engine/storage/Settings.h"
#include "services/ContentHost.h"
#include "services/LocalServer.h"

#include <fmt/core.h>

namespace
{
std::string LocalHost(std::string_view name)
{
    return fmt::format("{}.{}", name, LocalServer::Domain);
}

std::string HostFromSettings(std::string_view key, std::string_view localName)
{
    const std::string host = Settings::Text(key);
    return host.empty() ? LocalHost(localName) : host;
}

bool AreNeeded()
{
    return Settings::TextList("content_hosts").empty() || Settings::Text("login_host").empty() ||
           Settings::Text("data_host").empty();
}

Path ServicesFolder()
{
    const Path folder = Settings::Text("services_dir");
    return folder.empty() ? Paths::Data() / "services" : folder;
}

// On the starting thread.
std::unique_ptr<LocalServer> StartServer(const Path& folder)
{
    LocalServer::Services services;
    services.push_back(std::make_unique<ContentHost>(Paths::Resource("content_host")));
    return std::make_unique<LocalServer>(folder, std::move(services));
}
} // namespace

std::vector<std::string> Hosts::Content()
{
    const std::vector<std::string> hosts = Settings::TextList("content_hosts");
    return hosts.empty() ? std::vector{LocalHost("cdn"), LocalHost("www")} : hosts;
}

std::string Hosts::Login()
{
    return HostFromSettings("login_host", "login");
}

std::string Hosts::Data()
{
    return HostFromSettings("data_host", "data");
}

LocalServices::LocalServices()
{
    if (!AreNeeded())
        return;
    m_Started = std::async(std::launch::async, [this, folder = ServicesFolder()] {
        m_Server = StartServer(folder);
        return LoopbackServer{m_Server->Port(), m_Server->CertificatePem()};
    });
    m_Route.emplace(LocalServer::Domain, m_Started);
}

LocalServices::~LocalServices()
{
    if (m_Started.valid())
        m_Started.wait();
}
