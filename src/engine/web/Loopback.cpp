/*
 * Keeps a list of the live routes, from which Find picks a host's server by suffix.
 */
#include "engine/web/Loopback.h"

#include <vector>

namespace
{
std::vector<const LoopbackRoute*> g_Routes;
}

// The leading dot makes "example.test" match "a.example.test" but not "badexample.test".
LoopbackRoute::LoopbackRoute(std::string_view domain, std::shared_future<LoopbackServer> server)
    : m_HostSuffix("." + std::string(domain)), m_Server(std::move(server))
{
    g_Routes.push_back(this);
}

LoopbackRoute::~LoopbackRoute()
{
    std::erase(g_Routes, this);
}

std::shared_future<LoopbackServer> LoopbackRoute::Find(std::string_view host)
{
    for (const LoopbackRoute* route : g_Routes)
        if (host.ends_with(route->m_HostSuffix))
            return route->m_Server;
    return {};
}
