#include "engine/render/DecodeTexture.h"

#include "engine/Application.h"
#include "engine/core/Log.h"

namespace
{
// A decode that throws is refused like one that fails.
SharedTexture DecodeOrNothing(std::string_view bytes, const PictureUse& use)
{
    try
    {
        std::optional<Picture> picture = Picture::Decode(bytes, use);
        return picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr;
    }
    catch (const std::exception& error)
    {
        Log::Warning("A picture could not be decoded: {}", error.what());
        return nullptr;
    }
}
} // namespace

BackgroundJob<SharedTexture> DecodeTextureLater(std::string bytes, const PictureUse& use)
{
    PictureUse weighed = use;
    weighed.isTimed = use.isTimed && !Application::IsReplay(); // a replay shows the same pictures on any machine
    return BackgroundJob<SharedTexture>(
        [bytes = std::move(bytes), weighed] { return DecodeOrNothing(bytes, weighed); });
}

// The transfer, then the decode; each step is taken when the fetch is next asked about.
struct PictureFetcher::Fetch::State
{
    std::string url;
    PictureUse use;
    std::shared_ptr<std::set<std::string>> refused;
    std::optional<WebRequest> transfer;
    std::optional<BackgroundJob<SharedTexture>> decode;
    SharedTexture picture;
    bool done = false;

    void Advance()
    {
        if (transfer && transfer->IsDone())
        {
            if (transfer->Succeeded())
                decode.emplace(DecodeTextureLater(transfer->Body(), use));
            else
                Finish(nullptr, transfer->WasTooLarge());
            transfer.reset();
        }
        if (decode && decode->IsDone())
        {
            Finish(decode->Get(), !decode->Get());
            decode.reset();
        }
    }

    void Finish(SharedTexture texture, bool isRefused)
    {
        picture = std::move(texture);
        done = true;
        if (isRefused)
            refused->insert(url);
    }

    static Routine WaitFor(std::shared_ptr<State> state)
    {
        for (state->Advance(); !state->done; state->Advance())
            co_await NextFrame();
    }
};

bool PictureFetcher::Fetch::IsDone() const
{
    m_State->Advance();
    return m_State->done;
}

Routine PictureFetcher::Fetch::Completion() const
{
    return State::WaitFor(m_State);
}

SharedTexture PictureFetcher::Fetch::Get() const
{
    return m_State->picture;
}

PictureFetcher::Fetch PictureFetcher::Start(std::string url, int mostSeconds)
{
    Fetch fetch;
    fetch.m_State = std::make_shared<Fetch::State>(Fetch::State{.url = url, .use = m_Use, .refused = m_Refused});
    if (m_Refused->contains(url))
        fetch.m_State->done = true;
    else
        fetch.m_State->transfer = WebRequest::Get(std::move(url), {}, m_Use.largestFile, mostSeconds);
    return fetch;
}
