#include "engine/render/DecodeTexture.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Worker.h"

namespace
{
// A decode that throws is refused like one that fails, and `done` does not die with the job on the worker.
std::optional<Picture> DecodeOrNothing(std::string_view bytes, const PictureUse& use)
{
    try
    {
        return Picture::Decode(bytes, use);
    }
    catch (const std::exception& error)
    {
        Log::Warning("A picture could not be decoded: {}", error.what());
        return std::nullopt;
    }
}
} // namespace

void DecodeTextureLater(std::string bytes, const PictureUse& use, std::function<void(SharedTexture)> done)
{
    Worker::Run([bytes = std::move(bytes), use, done = std::move(done)]() mutable {
        std::optional<Picture> picture = DecodeOrNothing(bytes, use);
        MainThread::Post([picture = std::move(picture), done = std::move(done)]() mutable {
            done(picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr);
        });
    });
}
