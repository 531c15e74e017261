/*
 * Serves a map of files from a local server, each with a fault that decides how its body is sent,
 * and records who asked for what. Tests fill the map with Put or with the publishing methods,
 * which add CRC manifests. Routes records and looks up each GET under m_Mutex; bodies with a fault
 * are streamed after the lock is released.
 */
#include "support/TestHost.h"

#include "app/helpers/Crc32.h"
#include "engine/core/Json.h"
#include "services/LocalServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <thread>

namespace
{
// The manifests list CRCs as signed numbers, so one with its top bit set comes out negative:
// 0xFFFFFFFF becomes -1.
std::int32_t SignedCrc(std::string_view bytes)
{
    return static_cast<std::int32_t>(Crc32().ComputeChecksum(bytes));
}
} // namespace

class TestHost::Routes : public Service
{
public:
    explicit Routes(TestHost& host) : m_Host(host) {}

    void AddRoutes(httplib::Server& server) override
    {
        server.Get(".*", std::bind_front(&Routes::Serve, this));
        server.Put("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("X-Echo", request.get_header_value("X-Echo"));
            response.set_content(request.body, "text/plain");
        });
    }

private:
    void Serve(const httplib::Request& request, httplib::Response& response)
    {
        const std::lock_guard lock(m_Host.m_Mutex);
        // Recorded before the lookup, so requests that end in 404 count as well. The path leaves
        // out the query, which only the target keeps. Requests on one kept connection share a
        // client port, so the set of ports counts connections.
        m_Host.m_Requests.push_back(request.path);
        m_Host.m_LastTarget = request.target;
        m_Host.m_Ports.insert(request.remote_port);
        if (!m_Host.m_Files.contains(request.path))
        {
            response.status = 404;
            response.set_content("{}", "application/json"); // would do harm if it passed for a file
            return;
        }

        // A copy, because the providers below run after this method has returned, when a test may
        // already have replaced or removed the file.
        const File file = m_Host.m_Files[request.path];
        // Serves both Cut and Endless. Each call sends the whole contents; Cut then returns false,
        // which makes the server drop the connection without the final chunk, while Endless
        // returns true and is called again.
        const auto send = [file](std::size_t, httplib::DataSink& sink) {
            return sink.write(file.contents.data(), file.contents.size()) && file.fault == Fault::Endless;
        };
        // Starts over at the end of the contents: of three bytes, offset 4 sends the second. The
        // contents must not be empty, since their size is the divisor.
        const auto trickle = [file](std::size_t offset, httplib::DataSink& sink) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return sink.write(&file.contents[offset % file.contents.size()], 1);
        };
        if (file.fault == Fault::None)
            response.set_content(file.contents, "text/plain");
        else if (file.fault == Fault::Trickle)
            response.set_chunked_content_provider("text/plain", trickle);
        else if (file.fault == Fault::Slow)
            response.set_chunked_content_provider("text/plain", [file](std::size_t offset, httplib::DataSink& sink) {
                return SendSlowly(file.contents, offset, sink);
            });
        else
            response.set_chunked_content_provider("text/plain", send);
    }

    // Sends one sip for each call. A file of 250 bytes goes out as 110, 110 and 30, and a fourth
    // call, at offset 250, ends the answer properly with done().
    static bool SendSlowly(std::string_view contents, std::size_t offset, httplib::DataSink& sink)
    {
        constexpr std::size_t Sip = 110; // bytes, ten times a second
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (offset == contents.size())
            sink.done();
        return offset == contents.size() ||
               (sink.is_writable() && sink.write(contents.data() + offset, std::min(Sip, contents.size() - offset)));
    }

    TestHost& m_Host;
};

TestHost::TestHost()
{
    LocalServer::Services services;
    services.push_back(std::make_unique<Routes>(*this));
    m_Server = std::make_unique<LocalServer>(m_Folder.Get(), std::move(services));
    EXPECT_TRUE(Files::Replace(AuthorityFile(), m_Server->CertificatePem()));
}

// Needs the complete LocalServer, as the header only declares it. The server is the last member,
// so it goes before the files and the mutex that its handlers use.
TestHost::~TestHost() = default;

std::string TestHost::Host() const
{
    return fmt::format("localhost:{}", m_Server->Port());
}

std::string TestHost::Settings() const
{
    return WriteJson({{"content_hosts", Json::array({Host(), Host()})}, {"ca_file", AuthorityFile().string()}});
}

void TestHost::Put(const std::string& path, std::string contents, Fault fault)
{
    const std::lock_guard lock(m_Mutex);
    // Replaces the fault along with the contents, so a plain Put mends a path that had one.
    m_Files[path] = {std::move(contents), fault};
}

void TestHost::Remove(const std::string& path)
{
    const std::lock_guard lock(m_Mutex);
    m_Files.erase(path);
}

// The manifest names each file without its extension, xpro.json as "xpro", unlike that of
// PutListed. It is put last, so no client can read of a file that is not there yet. Put takes the
// lock itself, so m_Mutex must not be held here.
void TestHost::PublishSets(const FileList& files, const std::string& folder)
{
    Json crcs = Json::object();
    for (const auto& [name, contents] : files)
    {
        Put(folder + name, contents);
        crcs[Path(name).stem()] = SignedCrc(contents);
    }
    Put(folder + "crc.json", WriteJson({{"crcs", crcs}}));
}

void TestHost::PublishCrossPromo(const FileList& files)
{
    Put(CrossPromo + "crc.json", PutListed(CrossPromo, files));
}

// Puts the files but only returns their manifest, so that the caller decides where it goes.
std::string TestHost::PutListed(const std::string& folder, const FileList& files)
{
    Json crcs = Json::object();
    for (const auto& [name, contents] : files)
    {
        Put(folder + name, contents);
        crcs[name] = SignedCrc(contents);
    }
    return WriteJson({{"crcs", crcs}});
}

std::vector<std::string> TestHost::TakeRequests(const std::string& folder)
{
    const std::lock_guard lock(m_Mutex);
    std::vector<std::string> inFolder;
    // Empties the whole record: requests outside the folder are dropped too, and a later call for
    // another folder will not find them.
    for (const std::string& path : std::exchange(m_Requests, {}))
        if (path.starts_with(folder))
            inFolder.push_back(path.substr(folder.size()));
    return inFolder;
}

std::string TestHost::LastTarget() const
{
    const std::lock_guard lock(m_Mutex);
    return m_LastTarget;
}

std::size_t TestHost::Connections() const
{
    const std::lock_guard lock(m_Mutex);
    return m_Ports.size();
}
