/*
 * Hands requests to the web thread and reads their answers from a Transfer that copies of a
 * WebRequest share. Send ties the two sides by weak pointers, so neither keeps the other alive.
 * The getters dereference the Transfer unchecked, so they need a request that came from Get or
 * Send.
 */
#include "engine/web/WebRequest.h"

#include "engine/core/Strings.h"
#include "engine/web/WebThread.h"

#include <algorithm>

// The main thread's side of a request.
struct WebRequest::Transfer
{
    std::weak_ptr<WebTransfer> running;
    WebAnswer answer;
    bool done = false;

    // Runs when the last copy of the request goes; a transfer already freed no longer locks. The
    // flag is set before the wake, so that the woken thread finds it.
    ~Transfer()
    {
        if (const std::shared_ptr<WebTransfer> transfer = running.lock())
        {
            transfer->m_Cancelled = true;
            WebThread::Get().Wake();
        }
    }
};

WebRequest WebRequest::Get(std::string url, WebHeaders headers, std::size_t largestBody, int mostSeconds)
{
    return Send("GET", std::move(url), "", std::move(headers), largestBody, mostSeconds);
}

WebRequest WebRequest::Send(std::string method, std::string url, std::string body, WebHeaders headers,
                            std::size_t largestBody, int mostSeconds)
{
    WebRequest request;
    request.m_Transfer = std::make_shared<Transfer>();
    // A strong pointer here would let the running transfer keep its Transfer alive, and dropping
    // the request would not cancel it.
    const auto receive = [wanted = std::weak_ptr(request.m_Transfer)](WebAnswer answer) {
        if (const std::shared_ptr<Transfer> transfer = wanted.lock())
        {
            transfer->answer = std::move(answer);
            transfer->done = true;
        }
    };
    auto running = std::make_shared<WebTransfer>(std::move(method), std::move(url), std::move(body), std::move(headers),
                                                 largestBody, mostSeconds, receive);
    request.m_Transfer->running = running;
    WebThread::Get().Add(std::move(running));
    return request;
}

bool WebRequest::IsDone() const
{
    return m_Transfer->done;
}

bool WebRequest::Succeeded() const
{
    return IsDone() && Error().empty();
}

const std::string& WebRequest::Error() const
{
    return m_Transfer->answer.error;
}

bool WebRequest::WasTooLarge() const
{
    return m_Transfer->answer.tooLarge;
}

int WebRequest::Status() const
{
    return m_Transfer->answer.status;
}

const std::string& WebRequest::Body() const
{
    return m_Transfer->answer.body;
}

std::string WebRequest::Header(std::string_view name) const
{
    const WebHeaders& headers = m_Transfer->answer.headers;
    // Only the wanted name is lowered, so stored names must be lower case; the first of duplicates
    // wins.
    const auto header = std::ranges::find(headers, ToLower(name), &WebHeaders::value_type::first);
    return header == headers.end() ? "" : header->second;
}

Routine WebRequest::Completion() const
{
    while (!IsDone())
        co_await NextFrame();
}
