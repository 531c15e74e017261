#pragma once

#include <future>
#include <string>

// A server on this machine that answers for a whole domain.
struct LoopbackServer
{
    int port = 0;
    std::string certificate; // PEM; the only one trusted for that domain
};

// While it lives, requests to hosts in `domain` go to the server, whatever port it got. The server may still be
// starting: requests wait for it, and fail if it does.
class LoopbackRoute
{
public:
    LoopbackRoute(std::string_view domain, std::shared_future<LoopbackServer> server);
    LoopbackRoute(const LoopbackRoute&) = delete;
    ~LoopbackRoute();

    static std::shared_future<LoopbackServer> Find(std::string_view host); // not valid() when there is none

private:
    std::string m_HostSuffix;
    std::shared_future<LoopbackServer> m_Server;
};
