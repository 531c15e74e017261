/*
 * Answers the three calls of a player database from a local server and records what was asked. The
 * handler that runs before routing refuses the broken call; other requests go to the real
 * database, if there is one, or else to the scripted answers. The server and the test share
 * answers and records under m_Mutex, while the broken call and the count of refusals are atomic.
 */
#include "support/TestDatabase.h"

#include "engine/core/Json.h"
#include "services/LocalServer.h"
#include "services/players/PlayerDatabase.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

class TestDatabase::Routes : public Service
{
public:
    explicit Routes(TestDatabase& database) : m_Database(database) {}

    void AddRoutes(httplib::Server& server) override
    {
        server.set_pre_routing_handler(std::bind_front(&Routes::RefuseIfBroken, this));
        server.Get(".*", std::bind_front(&Routes::Serve, this));
        server.Post(".*",
                    [this](const httplib::Request& request, httplib::Response& response) { Serve(request, response); });
    }

private:
    static Call CallOf(const httplib::Request& request)
    {
        // Only the method and the end of the path matter: a GET to whatever path is a login, a
        // POST to /players/_all_docs asks for friends, and other posts are uploads.
        return request.method == "GET" ? Login : request.path.ends_with("/_all_docs") ? Friends : Upload;
    }

    httplib::Server::HandlerResponse RefuseIfBroken(const httplib::Request& request, httplib::Response& response)
    {
        // CallOf never returns NoCall, so that value lets everything through. A refused request is
        // counted but never reaches Serve, and so is not recorded.
        if (CallOf(request) != m_Database.m_Broken)
            return httplib::Server::HandlerResponse::Unhandled;
        ++m_Database.m_Refusals;
        response.status = 503;
        return httplib::Server::HandlerResponse::Handled;
    }

    void Serve(const httplib::Request& request, httplib::Response& response)
    {
        const std::lock_guard lock(m_Database.m_Mutex);
        m_Database.m_Requests[CallOf(request)].push_back(
            {request.target, request.get_header_value("Cookie"), request.body});
        response.set_content(m_Database.m_Answers[CallOf(request)], "application/json");
    }

    TestDatabase& m_Database;
};

TestDatabase::TestDatabase(const Path& servicesFolder)
{
    LocalServer::Services services; // the first route that matches answers
    if (!servicesFolder.empty())
        services.push_back(std::make_unique<PlayerDatabase>(servicesFolder, Clock::UnixSeconds));
    services.push_back(std::make_unique<Routes>(*this));
    m_Server = std::make_unique<LocalServer>(m_Folder.Get(), std::move(services));
    EXPECT_TRUE(Files::Replace(m_Folder / "authority.pem", m_Server->CertificatePem()));
}

// Defined here because deleting m_Server needs the complete LocalServer, which the header only
// declares. As the last member it is destroyed first, before the mutex and the records that its
// handlers use.
TestDatabase::~TestDatabase() = default;

std::string TestDatabase::Settings() const
{
    const std::string host = fmt::format("localhost:{}", m_Server->Port());
    return WriteJson({{"login_host", host}, {"data_host", host}, {"ca_file", (m_Folder / "authority.pem").string()}});
}

// The call is an index into the answers, so it must not be NoCall, which is their number.
void TestDatabase::Script(Call call, std::string answer)
{
    const std::lock_guard lock(m_Mutex);
    m_Answers[call] = std::move(answer);
}

std::vector<TestDatabase::Request> TestDatabase::Take(Call call)
{
    const std::lock_guard lock(m_Mutex);
    return std::exchange(m_Requests[call], {});
}
