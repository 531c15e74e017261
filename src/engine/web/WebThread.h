#pragma once

#include "engine/web/WebTransfer.h"

#include <deque>
#include <mutex>
#include <thread>

// The thread on which all web requests run side by side. It starts with the first request and sleeps between them.
class WebThread
{
public:
    static WebThread& Get();

    void Add(std::shared_ptr<WebTransfer> transfer);
    void Wake(); // to notice a cancelled transfer

private:
    WebThread();
    ~WebThread();

    void Run(std::stop_token stop);
    std::shared_ptr<WebTransfer> TakeNext();
    void BeginWaiting();
    bool RemoveEnded();

    CURLM* m_Multi = nullptr;
    std::mutex m_Mutex; // guards m_Waiting
    std::deque<std::shared_ptr<WebTransfer>> m_Waiting;
    std::vector<std::shared_ptr<WebTransfer>> m_Running;
    std::jthread m_Thread;
};
