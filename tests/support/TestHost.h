#pragma once

#include "support/Fixtures.h"

#include <map>
#include <mutex>
#include <set>

class LocalServer;

// An outside HTTPS server on the loopback interface, whose files and faults a test chooses.
class TestHost
{
public:
    static inline const std::string Sets = "/TQ/zarvybasketball/google/";
    static inline const std::string CrossPromo = "/TQ/res/CrossPromo/live/";

    enum class Fault
    {
        None,
        Cut,     // the connection is lost before the answer is complete
        Endless, // the answer never ends
        Trickle, // the answer comes a byte at a time, for as long as the client waits
        Slow     // 1.1 KB a second: just faster than a stalled transfer, so that only a time limit ends it early
    };

    using FileList = std::vector<std::pair<std::string, std::string>>; // names and contents

    TestHost();
    ~TestHost();

    std::string Host() const; // "localhost:port"
    std::string Url(const std::string& path) const { return "https://" + Host() + path; }
    Path AuthorityFile() const { return m_Folder / "authority.pem"; }
    std::string Settings() const; // make it both of the game's content hosts, and trusted

    void Put(const std::string& path, std::string contents, Fault fault = Fault::None);
    void Remove(const std::string& path);
    void PublishSets(const FileList& files, const std::string& folder = Sets); // with their manifest
    void PublishCrossPromo(const FileList& files);
    std::string PutListed(const std::string& folder, const FileList& files); // answers {"crcs": by file name}

    std::vector<std::string> TakeRequests(const std::string& folder); // since the last call, relative to `folder`
    std::string LastTarget() const;                                   // path and query as they were sent
    std::size_t Connections() const;                                  // that asked for anything so far

private:
    class Routes;

    struct File
    {
        std::string contents;
        Fault fault;
    };

    TemporaryFolder m_Folder;
    mutable std::mutex m_Mutex;
    std::map<std::string, File> m_Files;
    std::vector<std::string> m_Requests;
    std::string m_LastTarget;
    std::set<int> m_Ports; // of the clients' ends
    std::unique_ptr<LocalServer> m_Server;
};
