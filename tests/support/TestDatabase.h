#pragma once

#include "support/Fixtures.h"

#include <array>
#include <atomic>
#include <mutex>

class LocalServer;

// An outside player database on the loopback interface. It gives the answers that a test scripts or, given a folder of
// local services, the real ones; either way the test can make any of its three calls fail.
class TestDatabase
{
public:
    enum Call
    {
        Login,
        Friends,
        Upload,
        NoCall
    };

    struct Request
    {
        std::string target; // path and query as they were sent
        std::string cookie;
        std::string body;
    };

    explicit TestDatabase(const Path& servicesFolder = {});
    ~TestDatabase();

    std::string Settings() const; // make it the game's login and data host, and trusted
    void Break(Call call) { m_Broken = call; }
    int Refusals() const { return m_Refusals; }

    void Script(Call call, std::string answer);
    std::vector<Request> Take(Call call); // the scripted requests since the last time

private:
    class Routes;

    TemporaryFolder m_Folder;
    std::atomic<Call> m_Broken = NoCall;
    std::atomic<int> m_Refusals = 0;
    std::mutex m_Mutex;
    std::array<std::string, NoCall> m_Answers{"{}", "{}", "{}"};
    std::array<std::vector<Request>, NoCall> m_Requests;
    std::unique_ptr<LocalServer> m_Server;
};
