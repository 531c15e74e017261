#include "services/LocalServer.h"

#include "services/Certificate.h"

#include <httplib.h>
#include <sys/socket.h>

#include <map>
#include <mutex>

namespace
{
// A connection holds a thread for as long as it stays open, idle ones too. The game keeps at most six open to each host
// and reaches two or three of the hosts here (content, login, data, pictures) at a time, so none of them waits.
constexpr std::size_t Threads = 16;
constexpr std::size_t LargestRequest = 4 << 20; // bytes
// A client's many small files go over the connections that it keeps, as they would to any web server. An idle one is
// closed soon, to free its thread.
constexpr std::size_t RequestsPerConnection = 100;
constexpr time_t IdleSeconds = 1;

void Configure(httplib::Server& server)
{
    server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(Threads).release(); };
    server.set_keep_alive_max_count(RequestsPerConnection);
    server.set_keep_alive_timeout(IdleSeconds);
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(LargestRequest);
    server.set_socket_options([](socket_t) {}); // the default would let another program share the port
}
} // namespace

// The server's ends of the connections that are open, so that stopping ends idle ones at once rather than waiting for
// them to time out. A connection is noted when its handshake begins and forgotten when the server frees its TLS state,
// which it does before it closes the socket, so a descriptor held here is always that connection's own.
class LocalServer::OpenConnections
{
public:
    explicit OpenConnections(SSL_CTX* context)
    {
        SSL_CTX_set_app_data(context, this);
        SSL_CTX_set_info_callback(context, OnStateChange);
    }

    void EndAll() // they fail at once, and their threads come free
    {
        const std::scoped_lock lock(m_Mutex);
        for (const auto& [connection, socket] : m_Sockets)
            shutdown(socket, SHUT_RDWR);
    }

private:
    static int Index() // of the owner in each connection's TLS state
    {
        static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, OnFree);
        return index;
    }

    static void OnStateChange(const SSL* connection, int where, int)
    {
        if ((where & SSL_CB_HANDSHAKE_START) == 0)
            return;
        auto* self = static_cast<OpenConnections*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(connection)));
        SSL_set_ex_data(const_cast<SSL*>(connection), Index(), self);
        const std::scoped_lock lock(self->m_Mutex);
        self->m_Sockets[connection] = SSL_get_fd(connection);
    }

    // Called for every TLS state that the process frees, a client's too, which holds no owner.
    static void OnFree(void* connection, void* owner, CRYPTO_EX_DATA*, int, long, void*)
    {
        if (auto* self = static_cast<OpenConnections*>(owner))
        {
            const std::scoped_lock lock(self->m_Mutex);
            self->m_Sockets.erase(static_cast<const SSL*>(connection));
        }
    }

    std::mutex m_Mutex; // guards m_Sockets
    std::map<const SSL*, int> m_Sockets;
};

LocalServer::LocalServer(const std::filesystem::path& folder, Services services) : m_Services(std::move(services))
{
    const Certificate certificate = Certificate::LoadOrMake(folder / "certificate.pem");
    m_CertificatePem = certificate.PublicPem();
    auto server = std::make_unique<httplib::SSLServer>(certificate.Get(), certificate.Key());
    m_Connections = std::make_unique<OpenConnections>(server->ssl_context());
    m_Server = std::move(server);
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
    m_Connections->EndAll();
    m_Listening.wait();
}
