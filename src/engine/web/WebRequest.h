#pragma once

#include "engine/scene/Routine.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

// An HTTPS request that never blocks a frame: poll IsDone from a routine. Destroying it cancels it.
// A slow, endless or untrusted answer is a failed request, and so is one whose body is longer than its use needs: it
// ends as soon as its declared length or the bytes that have come pass `largestBody`, or when it has taken
// `mostSeconds`.
// Requests run side by side. Those to one host share a few connections, kept open between them as a browser keeps
// them, until the application pauses; one beyond them waits for one to come free.
class WebRequest
{
public:
    static constexpr std::size_t LargestBody = 32 << 20; // bytes, for a use that names no smaller limit
    static constexpr int MostSeconds = 120;              // for the whole transfer, for a use that names no shorter time
    // As browsers open for each host: more would share the same line, and a host that sends one answer slowly still
    // has the others free.
    static constexpr std::size_t MostConnectionsPerHost = 6;

    static WebRequest Get(std::string url, WebHeaders headers = {}, std::size_t largestBody = LargestBody,
                          int mostSeconds = MostSeconds);
    static WebRequest Send(std::string method, std::string url, std::string body, WebHeaders headers = {},
                           std::size_t largestBody = LargestBody, int mostSeconds = MostSeconds);

    Routine Completion() const; // co_await it to wait until the request is done
    bool IsDone() const;
    bool Succeeded() const;           // done, with a status from 200 to 299
    const std::string& Error() const; // "" when it succeeded; never shows the URL
    bool WasTooLarge() const;         // failed for its body's length, so asking again would bring the same
    int Status() const;               // 0 without an answer
    const std::string& Body() const;
    std::string Header(std::string_view name) const; // of the answer; "" when absent

private:
    struct Transfer;
    std::shared_ptr<Transfer> m_Transfer;
};
