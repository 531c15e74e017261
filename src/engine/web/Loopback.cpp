#include "engine/web/Loopback.h"

#include <vector>

namespace
{
std::vector<const LoopbackRoute*> routes;
}

LoopbackRoute::LoopbackRoute(std::string_view domain, std::shared_future<LoopbackServer> server)
    : m_HostSuffix("." + std::string(domain)), m_Server(std::move(server))
{
    routes.push_back(this);
}

LoopbackRoute::~LoopbackRoute()
{
    std::erase(routes, this);
}

std::shared_future<LoopbackServer> LoopbackRoute::Find(std::string_view host)
{
    for (const LoopbackRoute* route : routes)
        if (host.ends_with(route->m_HostSuffix))
            return route->m_Server;
    return {};
}
