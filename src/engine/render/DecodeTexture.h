#pragma once

#include "engine/core/BackgroundJob.h"
#include "engine/render/Texture.h"
#include "engine/storage/RefusedFiles.h"
#include "engine/web/WebRequest.h"

// A picture from outside decoded on the worker, so that no frame waits for it. Once the job is done, its result is the
// texture, or null. A picture with a name, its address, is in the record of opens while it decodes.
BackgroundJob<SharedTexture> DecodeTextureLater(std::string bytes, const PictureUse& use, ListedFile file = {});

// Fetches the pictures from outside of one use: each within the use's file limit, then decoded on the worker. An
// address whose bytes were refused, too long or no picture that the use takes, is not fetched again by the same
// fetcher: asking again would bring the same. One whose decode the game did not live through is not fetched by any,
// at later launches too. Main thread only.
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

    static constexpr std::string_view RefusedUse = "picture"; // in the record of opens

    explicit PictureFetcher(const PictureUse& use) : m_Use(use) {}

    // `mostSeconds` bounds the transfer, for a player who waits for it.
    Fetch Start(std::string url, int mostSeconds = WebRequest::MostSeconds);

private:
    PictureUse m_Use;
    std::shared_ptr<RefusedFiles> m_Refused = std::make_shared<RefusedFiles>(RefusedUse); // by address
};
