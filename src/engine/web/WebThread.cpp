#include "engine/web/WebThread.h"

#include "engine/Application.h"

#include <algorithm>
#include <csignal>

namespace
{
constexpr int LongestSleep = 60'000; // milliseconds; libcurl wakes sooner for whatever it has due

// Writing to a connection that the other side has closed must fail the request, not end the game.
void BlockBrokenPipeSignal()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}
} // namespace

WebThread& WebThread::Get()
{
    static WebThread thread;
    return thread;
}

WebThread::WebThread()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_Multi = MakeMulti();
    m_Thread = std::jthread([this](std::stop_token stop) { Run(stop); });
    // A paused phone may never come back, and a host that stops waits for its open connections to close.
    Application::OnPause.Subscribe(this, [this](bool paused) {
        if (!paused)
            return;
        m_ClosesConnections = true;
        Wake();
    });
}

// The multi handle keeps the open connections between requests: it shares them between its transfers, and libcurl
// closes them only with it.
CURLM* WebThread::MakeMulti()
{
    CURLM* multi = curl_multi_init();
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, long(WebRequest::MostConnectionsPerHost));
    return multi;
}

WebThread::~WebThread()
{
    m_Thread.request_stop();
    Wake();
    m_Thread.join();
    m_Running.clear();
    curl_multi_cleanup(m_Multi);
    curl_global_cleanup();
}

void WebThread::Add(std::shared_ptr<WebTransfer> transfer)
{
    const std::lock_guard lock(m_Mutex);
    m_Waiting.push_back(std::move(transfer));
    curl_multi_wakeup(m_Multi);
}

void WebThread::Wake()
{
    const std::lock_guard lock(m_Mutex);
    curl_multi_wakeup(m_Multi);
}

void WebThread::Run(std::stop_token stop)
{
    BlockBrokenPipeSignal();
    while (!stop.stop_requested())
    {
        CloseConnectionsWhenIdle();
        BeginWaiting();
        int running = 0;
        curl_multi_perform(m_Multi, &running);
        if (!RemoveEnded())
            curl_multi_poll(m_Multi, nullptr, 0, LongestSleep, nullptr);
    }
}

// Before the waiting transfers begin, so that one made after the pause opens a new connection. A wake-up that reached
// the handle that this replaces is lost, which costs nothing: the waiting transfers are taken next, before any sleep.
void WebThread::CloseConnectionsWhenIdle()
{
    if (!m_Running.empty() || !m_ClosesConnections.exchange(false))
        return;
    const std::lock_guard lock(m_Mutex);
    curl_multi_cleanup(m_Multi);
    m_Multi = MakeMulti();
}

std::shared_ptr<WebTransfer> WebThread::TakeNext()
{
    const std::lock_guard lock(m_Mutex);
    std::erase_if(m_Waiting, [](const auto& transfer) { return transfer->m_Cancelled.load(); });
    if (m_Waiting.empty() || (m_Waiting.front()->m_RunsAlone && !m_Running.empty()))
        return nullptr;
    std::shared_ptr<WebTransfer> next = std::move(m_Waiting.front());
    m_Waiting.pop_front();
    return next;
}

void WebThread::BeginWaiting()
{
    while (std::shared_ptr<WebTransfer> transfer = TakeNext())
    {
        CURL* handle = transfer->Begin();
        if (handle && curl_multi_add_handle(m_Multi, handle) == CURLM_OK)
            m_Running.push_back(std::move(transfer));
        else
            transfer->Finish(CURLE_FAILED_INIT);
    }
}

// Answers whether any transfer has finished or was cancelled.
bool WebThread::RemoveEnded()
{
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_Multi, &left))
    {
        WebTransfer& finished = **std::ranges::find(m_Running, message->easy_handle, &WebTransfer::Handle);
        finished.Finish(message->data.result);
        finished.m_Cancelled = true; // nothing more is wanted of it
    }
    return std::erase_if(m_Running, [this](const auto& transfer) {
        return transfer->m_Cancelled && curl_multi_remove_handle(m_Multi, transfer->Handle()) == CURLM_OK;
    });
}
