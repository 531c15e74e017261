#include "engine/render/DecodeTexture.h"

#include "engine/Application.h"
#include "engine/core/Log.h"

namespace
{
// As a decode from outside is weighed here: a replay never looks at the clock, so that it shows the same pictures on
// any machine.
PictureUse Weighed(const PictureUse& use)
{
    PictureUse weighed = use;
    weighed.isTimed = use.isTimed && !Application::IsReplay();
    return weighed;
}

// A decode that throws is refused like one that fails.
SharedTexture DecodeOrNothing(std::string_view bytes, const PictureUse& use, const ListedFile& file)
{
    try
    {
        const FileOpening opening(PictureFetcher::RefusedUse, file);
        std::optional<Picture> picture = Picture::Decode(bytes, use);
        if (!picture)
            return nullptr;
        auto texture = std::make_shared<Texture>(std::move(*picture));
        texture->m_FromOutside = true;
        return texture;
    }
    catch (const std::exception& error)
    {
        Log::Warning("A picture could not be decoded: {}", error.what());
        return nullptr;
    }
}
} // namespace

BackgroundJob<SharedTexture> DecodeTextureLater(std::string bytes, const PictureUse& use, ListedFile file)
{
    return BackgroundJob<SharedTexture>([bytes = std::move(bytes), weighed = Weighed(use), file = std::move(file)] {
        return DecodeOrNothing(bytes, weighed, file);
    });
}

// The transfer, then the decode; each step is taken when the fetch is next advanced.
struct PictureFetcher::Fetch::State
{
    std::string url;
    PictureUse use;
    std::shared_ptr<RefusedFiles> refused;
    std::optional<WebRequest> transfer;
    std::optional<BackgroundJob<SharedTexture>> decode;
    SharedTexture picture;
    bool done = false;

    void Advance()
    {
        if (transfer && transfer->IsDone())
        {
            if (transfer->Succeeded()) // the worker reads the body where it came, so that no frame copies it
                decode.emplace([request = *transfer, use = use, file = ListedFile{url, ""}] {
                    return DecodeOrNothing(request.Body(), use, file);
                });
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
            refused->Refuse(url);
    }

    static Routine WaitFor(std::shared_ptr<State> state)
    {
        for (state->Advance(); !state->done; state->Advance())
            co_await NextFrame();
    }
};

void PictureFetcher::Fetch::Advance()
{
    m_State->Advance();
}

bool PictureFetcher::Fetch::IsDone() const
{
    return m_State->done;
}

Routine PictureFetcher::Fetch::Completion()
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
    fetch.m_State =
        std::make_shared<Fetch::State>(Fetch::State{.url = url, .use = Weighed(m_Use), .refused = m_Refused});
    if (m_Refused->IsRefused(url))
        fetch.m_State->done = true;
    else
        fetch.m_State->transfer = WebRequest::Get(std::move(url), {}, m_Use.largestFile, mostSeconds);
    return fetch;
}
