#include "services/LocalServer.h"

#include "services/Certificate.h"

#include <httplib.h>

namespace
{
constexpr std::size_t Threads = 2;
constexpr std::size_t LargestRequest = 4 << 20; // bytes

void Configure(httplib::Server& server)
{
    server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(Threads).release(); };
    server.set_keep_alive_max_count(1); // an idle connection would hold a thread, and hold up shutting down
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(LargestRequest);
    server.set_socket_options([](socket_t) {}); // the default would let another program share the port
}
} // namespace

LocalServer::LocalServer(const std::filesystem::path& folder, Services services) : m_Services(std::move(services))
{
    const Certificate certificate = Certificate::LoadOrMake(folder / "certificate.pem");
    m_CertificatePem = certificate.PublicPem();
    m_Server = std::make_unique<httplib::SSLServer>(certificate.Get(), certificate.Key());
    Configure(*m_Server);
    for (const auto& service : m_Services)
        service->AddRoutes(*m_Server);

    m_Port = m_Server->bind_to_any_port("127.0.0.1");
    if (m_Port <= 0)
        throw std::runtime_error("cannot listen on the loopback interface");
    m_Listening = std::async(std::launch::async, [this] { return m_Server->listen_after_bind(); });
}

LocalServer::~LocalServer()
{
    // The server ignores a stop that comes before its loop has begun.
    using namespace std::chrono_literals;
    while (!m_Server->is_running() && m_Listening.wait_for(100us) != std::future_status::ready)
        continue;
    m_Server->stop();
    m_Listening.wait();
}
