#pragma once

#include "engine/core/BackgroundJob.h"
#include "engine/render/Texture.h"
#include "engine/web/WebRequest.h"

#include <set>

// Null unless the bytes are a PNG or JPEG file of the game's own.
inline SharedTexture DecodeTexture(std::string_view bytes)
{
    std::optional<Picture> picture = Picture::Decode(bytes);
    return picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr;
}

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
        bool IsDone() const;
        Routine Completion() const; // co_await it
        SharedTexture Get() const;  // once it is done: the picture, or null when it failed or was refused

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
