#pragma once

#include "engine/core/MainThread.h"
#include "engine/web/Loopback.h"
#include "engine/web/WebRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <functional>

struct WebAnswer
{
    int status = 0;
    std::string error;
    std::string body;
    WebHeaders headers; // names in lower case
    bool tooLarge = false;
};

// One request as libcurl sees it. It is made on the main thread, and belongs to the web thread from then on.
class WebTransfer
{
public:
    using Receiver = std::function<void(WebAnswer)>; // called on the main thread

    WebTransfer(std::string method, std::string url, std::string body, WebHeaders headers, std::size_t largestBody,
                int mostSeconds, Receiver receiver);

    CURL* Begin();
    void Finish(CURLcode result);
    CURL* Handle() const { return m_Handle.get(); }

    const bool m_RunsAlone; // a replay's requests reach their server one by one, in the order in which they were made
    std::atomic<bool> m_Cancelled = false;

private:
    using List = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

    template <class Value>
    void Set(CURLoption option, Value value)
    {
        curl_easy_setopt(Handle(), option, value);
    }

    void SetRequest();
    void SetLimits();
    void SetTrust();
    static std::size_t OnBody(char* bytes, std::size_t, std::size_t size, void* self);
    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t size, void* self);

    std::string m_Method;
    std::string m_Url;
    std::string m_Body;
    WebHeaders m_Headers;
    std::size_t m_LargestBody;
    long m_MostSeconds;
    Receiver m_Receiver;
    std::string m_Host;
    std::string m_ExtraAuthority;
    std::shared_future<LoopbackServer> m_Loopback;
    MainThread::PendingWork m_Pending;

    List m_HeaderList{nullptr, curl_slist_free_all};
    List m_ConnectTo{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_Handle{nullptr, curl_easy_cleanup};
    WebAnswer m_Answer;
};
