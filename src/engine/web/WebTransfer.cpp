/*
 * Turns one web request into a configured libcurl handle, and its result into a WebAnswer. The
 * constructor collects what comes from the settings and the loopback routes, then Begin builds the
 * handle in three steps: request, limits, trust. While the transfer runs, OnHeader and OnBody
 * collect into m_Answer, which Finish completes and posts to the main thread. libcurl holds raw
 * pointers to the transfer, its body and its lists, so the object must stay in place until its
 * handle is done.
 */
#include "engine/web/WebTransfer.h"

#include "engine/Application.h"
#include "engine/core/Strings.h"
#include "engine/storage/Settings.h"

#include <fmt/core.h>

#include <algorithm>

namespace
{
constexpr long ConnectSeconds = 10;
constexpr long StalledSeconds = 15; // for which an answer may trickle in below SlowestRate
constexpr long SlowestRate = 1024;  // bytes a second
constexpr long MostRedirects = 5;
constexpr std::size_t MostHeaders = 128;

// The host in lower case, because IsThisMachine compares exactly. A URL that cannot be parsed does
// not throw here, so the constructor still completes.
std::string HostOf(const std::string& url)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) || curl_url_get(parts.get(), CURLUPART_HOST, &host, 0))
        return "";
    return ToLower(std::unique_ptr<char, decltype(&curl_free)>(host, curl_free).get());
}

// The dot in the last test matters: app.localhost matches, mylocalhost does not.
bool IsThisMachine(std::string_view host)
{
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]" || host.ends_with(".localhost");
}

bool BreaksLine(const WebHeaders::value_type& header)
{
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

bool IsContentType(const WebHeaders::value_type& header)
{
    return ToLower(header.first) == "content-type";
}

template <class List>
void Append(List& list, const std::string& line)
{
    // libcurl takes the old head and returns the one to keep, so ownership leaves the pointer and
    // comes back. The line is copied, which lets callers pass a temporary.
    list.reset(curl_slist_append(list.release(), line.c_str()));
}
} // namespace

// Members are initialized in the order of their declaration: m_Url must stay before m_Host, and
// m_Host before m_Loopback, as each is computed from the one before. The time limit is at least 1,
// since libcurl takes a timeout of 0 as no limit.
WebTransfer::WebTransfer(std::string method, std::string url, std::string body, WebHeaders headers,
                         std::size_t largestBody, int mostSeconds, Receiver receiver)
    : m_RunsAlone(Application::IsReplay()),
      m_Method(std::move(method)),
      m_Url(std::move(url)),
      m_Body(std::move(body)),
      m_Headers(std::move(headers)),
      m_LargestBody(std::min(largestBody, WebRequest::LargestBody)),
      m_MostSeconds(std::clamp(mostSeconds, 1, WebRequest::MostSeconds)),
      m_Receiver(std::move(receiver)),
      m_Host(HostOf(m_Url)),
      m_ExtraAuthority(Settings::Text("ca_file")),
      m_Loopback(LoopbackRoute::Find(m_Host))
{
}

// Null when the request cannot be made; Finish then reports why.
CURL* WebTransfer::Begin()
try
{
    m_Handle.reset(curl_easy_init());
    SetRequest();
    SetLimits();
    SetTrust();
    return Handle();
}
catch (const std::exception& error)
{
    // Finish gets only CURLE_FAILED_INIT for this case, so the reason is kept here for it.
    m_Answer.error = error.what();
    return nullptr;
}

void WebTransfer::SetRequest()
{
    if (std::ranges::any_of(m_Headers, BreaksLine))
        throw std::invalid_argument("A header holds a line break");
    for (const auto& [name, value] : m_Headers)
        Append(m_HeaderList, name + ": " + value);
    if (m_Method != "GET" && std::ranges::none_of(m_Headers, IsContentType))
        Append(m_HeaderList, "Content-Type: application/octet-stream"); // or libcurl would call it a form
    Append(m_HeaderList, "Expect:"); // sends a large body without waiting to be asked for it

    Set(CURLOPT_URL, m_Url.c_str());
    Set(CURLOPT_HTTPHEADER, m_HeaderList.get());
    Set(CURLOPT_WRITEFUNCTION, OnBody);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_HEADERFUNCTION, OnHeader);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_NOSIGNAL, 1L);
    if (m_Method == "GET")
        return;
    Set(CURLOPT_CUSTOMREQUEST, m_Method.c_str());
    // libcurl does not copy the body, which therefore stays in m_Body. Its size is given
    // separately because it may hold zero bytes.
    Set(CURLOPT_POSTFIELDS, m_Body.data());
    Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(m_Body.size()));
}

void WebTransfer::SetLimits()
{
    Set(CURLOPT_PROTOCOLS_STR, "https"); // holds for redirects too
    // Other methods are not redirected: a POST answered with 302 ends there, and Finish reports
    // HTTP status 302.
    Set(CURLOPT_FOLLOWLOCATION, long(m_Method == "GET"));
    Set(CURLOPT_MAXREDIRS, MostRedirects);
    Set(CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    Set(CURLOPT_LOW_SPEED_TIME, StalledSeconds);
    Set(CURLOPT_LOW_SPEED_LIMIT, SlowestRate);
    Set(CURLOPT_TIMEOUT, m_MostSeconds);
    Set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(m_LargestBody)); // refuses a longer declared length before its body
}

void WebTransfer::SetTrust()
{
    if (IsThisMachine(m_Host))
        Set(CURLOPT_PROXY, "");
    if (!m_Loopback.valid())
    {
        // The system's authorities stay trusted through their folder, CURLOPT_CAPATH.
        if (!m_ExtraAuthority.empty())
            Set(CURLOPT_CAINFO, m_ExtraAuthority.c_str());
        return;
    }

    LoopbackServer server = m_Loopback.get();
    // Copied by libcurl, as the local server object is gone when this method returns.
    curl_blob certificate{server.certificate.data(), server.certificate.size(), CURL_BLOB_COPY};
    Set(CURLOPT_CAINFO_BLOB, &certificate);
    Set(CURLOPT_CAINFO, nullptr);
    Set(CURLOPT_CAPATH, nullptr);
    // The part left empty between the colons matches any port in the URL. The URL itself does not
    // change, so the certificate is still checked against m_Host.
    Append(m_ConnectTo, fmt::format("{}::127.0.0.1:{}", m_Host, server.port));
    Set(CURLOPT_CONNECT_TO, m_ConnectTo.get());
}

// A body without a declared length, or longer than it declared, ends as soon as it passes the limit.
std::size_t WebTransfer::OnBody(char* bytes, std::size_t, std::size_t size, void* self)
{
    WebTransfer& transfer = *static_cast<WebTransfer*>(self);
    WebAnswer& answer = transfer.m_Answer;
    // With a limit of 100, 90 bytes held and 20 arriving, 110 is too many. Returning 0 makes
    // libcurl end the transfer with a write error, and tooLarge tells Finish the real reason.
    if (answer.body.size() + size > transfer.m_LargestBody)
    {
        answer.tooLarge = true;
        return 0;
    }
    curl_off_t declared = -1;
    if (answer.body.empty() &&
        curl_easy_getinfo(transfer.Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared) == CURLE_OK &&
        declared > 0 && std::size_t(declared) <= transfer.m_LargestBody)
        answer.body.reserve(std::size_t(declared)); // held once, not grown by doubling
    answer.body.append(bytes, size);
    return size;
}

std::size_t WebTransfer::OnHeader(char* bytes, std::size_t, std::size_t size, void* self)
{
    WebHeaders& headers = static_cast<WebTransfer*>(self)->m_Answer.headers;
    const std::string_view line(bytes, size);
    if (line.starts_with("HTTP/"))
        headers.clear(); // those were a redirect's
    else if (const std::size_t colon = line.find(':'); colon != line.npos)
        headers.emplace_back(ToLower(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    // 128 headers pass; the 129th returns 0, which ends the transfer with an error.
    return headers.size() <= MostHeaders ? size : 0;
}

void WebTransfer::Finish(CURLcode result)
{
    if (result == CURLE_OK)
    {
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        m_Answer.status = int(status);
        if (status < 200 || status > 299)
            m_Answer.error = fmt::format("HTTP status {}", status);
    }
    else
    {
        const bool tooLarge = m_Answer.tooLarge || result == CURLE_FILESIZE_EXCEEDED;
        // Starts a new answer, so that no partial body, headers or status get through. A message
        // from Begin wins over libcurl's general text.
        m_Answer = {.error = tooLarge                 ? "The answer is too large"
                             : m_Answer.error.empty() ? curl_easy_strerror(result)
                                                      : m_Answer.error,
                    .tooLarge = tooLarge};
    }

    MainThread::Post(
        [receiver = std::move(m_Receiver), answer = std::move(m_Answer)]() mutable { receiver(std::move(answer)); });
}
