#include "engine/video/VideoStream.h"

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"
#include "engine/video/Mp4Tables.h"
#include "engine/video/VideoPlayer.h"

#include <utility>

namespace
{
std::unique_ptr<VideoDecoder> OpenDecoder(const Path& file, const ListedFile& listed)
{
    if (file.empty())
        return nullptr;
    const FileOpening opening(VideoPlayer::RefusedUse, listed);
    if (const std::optional<std::string> refusal = Mp4Tables::Refusal(file))
    {
        Log::Warning("The video {} is refused: {}", file.string(), *refusal);
        return nullptr;
    }
    const SharedLibrary module("Video");
    std::unique_ptr<VideoDecoder> decoder;
    if (const auto open = module.Find<decltype(OpenVideo)>("OpenVideo"))
        open(file.c_str(), decoder);
    else
        Log::Error("Videos cannot be played: {}", module.Error());
    return decoder;
}
} // namespace

VideoStream::VideoStream() : m_Thread([this](std::stop_token stop) { Run(stop); }) {}

void VideoStream::Open(Path file, ListedFile listed)
{
    const std::lock_guard lock(m_Mutex);
    m_FileToOpen = std::move(file);
    m_ListedToOpen = std::move(listed);
    m_SkipTo = 0;
    Want();
}

VideoFrame* VideoStream::Peek()
{
    std::unique_lock lock(m_Mutex);
    if (Application::IsReplay())
        m_Changed.wait(lock, [this] { return m_Ready; });
    return m_Ready ? &m_Frame : nullptr;
}

void VideoStream::Advance(double skipTo)
{
    const std::lock_guard lock(m_Mutex);
    m_SkipTo = skipTo;
    Want();
}

void VideoStream::Want()
{
    m_Ready = false;
    if (!m_Decoding)
        m_Decoding.emplace();
    m_Changed.notify_all();
}

void VideoStream::Run(std::stop_token stop)
{
    std::unique_ptr<VideoDecoder> decoder;
    std::unique_lock lock(m_Mutex);
    while (m_Changed.wait(lock, stop, [this] { return !m_Ready; }))
    {
        const std::optional<Path> file = std::exchange(m_FileToOpen, std::nullopt);
        const ListedFile listed = std::exchange(m_ListedToOpen, {});
        lock.unlock();
        if (file)
            decoder = OpenDecoder(*file, listed);
        if (decoder)
            decoder->ReadNext(m_Frame);
        else
            m_Frame = {};
        lock.lock();
        const bool isLate = m_Frame.kind == VideoFrame::Kind::Picture && m_Frame.time < m_SkipTo;
        m_Ready = !isLate && !m_FileToOpen; // a file that waits makes the frame unwanted too
        if (m_Ready)
            m_Decoding.reset();
        m_Changed.notify_all();
    }
}
