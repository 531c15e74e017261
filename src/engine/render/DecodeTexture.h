#pragma once

#include "engine/core/BackgroundJob.h"
#include "engine/render/Texture.h"
#include "engine/web/WebRequest.h"

#include <set>

// A picture from outside decoded on the worker, so that no frame waits for it. Once the job is done, its result is the
// texture, or null.
BackgroundJob<SharedTexture> DecodeTextureLater(std::string bytes, const PictureUse& use);

// Fetches the pictures from outside of one use: each within the use's file limit, then decoded on the worker. An
// address whose bytes were refused, too long or no picture that the use takes, is not fetched again by the same
// fetcher: asking again would bring the same. Main thread only.
class PictureFetcher
{
public:
    // One picture on its way. Dropping it cancels what is left of it.
    class Fetch
    {
    public:
        void Advance();            // once its bytes have come, starts their decode; call it each frame until done
        bool IsDone() const;       // as of the last Advance
        Routine Completion();      // co_await it: it advances the fetch each frame until it is done
        SharedTexture Get() const; // once it is done: the picture, or null when it failed or was refused

    private:
        friend PictureFetcher;
        struct State;
        std::shared_ptr<State> m_State;
    };

    explicit PictureFetcher(const PictureUse& use) : m_Use(use) {}

    // `mostSeconds` bounds the transfer, for a player who waits for it.
    Fetch Start(std::string url, int mostSeconds = WebRequest::MostSeconds);

private:
    PictureUse m_Use;
    std::shared_ptr<std::set<std::string>> m_Refused = std::make_shared<std::set<std::string>>(); // their addresses
};
