#pragma once

#include "engine/core/Ref.h"
#include "engine/web/WebTransfer.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

// The thread on which all web requests run side by side. It starts with the first request and sleeps between them.
// Like a browser, it keeps a few connections to each host open between requests, so that a host's many small files
// cost a handful of handshakes. Once the application has paused (a quit pauses first), they are closed as soon as no
// request runs.
class WebThread : public Trackable
{
public:
    static WebThread& Get();

    void Add(std::shared_ptr<WebTransfer> transfer);
    void Wake(); // to notice a cancelled transfer

private:
    WebThread();
    ~WebThread() override;

    void Run(std::stop_token stop);
    std::shared_ptr<WebTransfer> TakeNext();
    void BeginWaiting();
    bool RemoveEnded();
    void CloseConnectionsWhenIdle();
    static CURLM* MakeMulti();

    std::mutex m_Mutex; // guards m_Waiting, and m_Multi while the web thread replaces it
    CURLM* m_Multi = nullptr;
    std::deque<std::shared_ptr<WebTransfer>> m_Waiting;
    std::vector<std::shared_ptr<WebTransfer>> m_Running;
    std::atomic<bool> m_ClosesConnections = false; // once no transfer runs
    std::jthread m_Thread;
};
