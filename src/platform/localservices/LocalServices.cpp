/*
 * Answers where the services are and, when a setting leaves one of them out, starts a local
 * server. The constructor hands the start to another thread and gives the route a shared future of
 * the port and certificate; the destructor waits for that thread. The host names need no running
 * server, since they come from the settings or are fixed local names.
 */
#include "platform/localservices/LocalServices.h"

#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "services/ContentHost.h"
#include "services/LocalServer.h"
#include "services/players/PlayerDatabase.h"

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
    // One empty setting is enough to start the server, even though the other hosts are then still
    // the configured ones.
    return Settings::TextList("content_hosts").empty() || Settings::Text("login_host").empty() ||
           Settings::Text("data_host").empty();
}

// On the starting thread.
std::unique_ptr<LocalServer> StartServer(const Path& folder)
{
    std::filesystem::create_directories(folder / LocalServices::PictureFolder);

    LocalServer::Services services;
    services.push_back(std::make_unique<ContentHost>(
        std::vector<std::filesystem::path>{Paths::Resource("content_host"), folder / LocalServices::PictureFolder}));
    services.push_back(std::make_unique<PlayerDatabase>(folder, Clock::UnixSeconds));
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

std::string Hosts::SocialPictures()
{
    return LocalHost("social");
}

Path LocalServices::Folder()
{
    const Path folder = Settings::Text("services_dir");
    return folder.empty() ? Paths::Data() / "services" : folder;
}

LocalServices::LocalServices()
{
    if (!AreNeeded())
        return;
    // Folder runs in the capture, so the settings are read on the constructing thread. m_Server
    // may be used only once the future is ready.
    m_Started = std::async(std::launch::async, [this, folder = Folder()] {
        m_Server = StartServer(folder);
        return LoopbackServer{m_Server->Port(), m_Server->CertificatePem()};
    });
    m_Route.emplace(LocalServer::Domain, m_Started);
}

LocalServices::~LocalServices()
{
    // The task writes m_Server through this, so no member may go before it ends. The future is
    // invalid when no server was needed.
    if (m_Started.valid())
        m_Started.wait();
}
