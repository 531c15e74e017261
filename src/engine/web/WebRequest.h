#pragma once

#include "engine/scene/Routine.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

// An HTTPS request that never blocks a frame: poll IsDone from a routine. Destroying it cancels it.
// A slow, endless or untrusted answer is a failed request.
class WebRequest
{
public:
    static WebRequest Get(std::string url, WebHeaders headers = {});
    static WebRequest Send(std::string method, std::string url, std::string body, WebHeaders headers = {});

    Routine Completion() const; // co_await it to wait until the request is done
    bool IsDone() const;
    bool Succeeded() const;           // done, with a status from 200 to 299
    const std::string& Error() const; // "" when it succeeded; never shows the URL
    int Status() const;               // 0 without an answer
    const std::string& Body() const;
    std::string Header(std::string_view name) const; // of the answer; "" when absent

private:
    struct Transfer;
    std::shared_ptr<Transfer> m_Transfer;
};
