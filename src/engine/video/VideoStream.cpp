#include "engine/video/VideoStream.h"

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/SharedLibrary.h"
#include "engine/video/Mp4Tables.h"
#include "engine/video/VideoPlayer.h"

#include <condition_variable>
#include <mutex>
#include <utility>

namespace
{
std::unique_ptr<VideoDecoder> OpenDecoder(const Path& file, const ListedFile& listed,
                                          const std::atomic<bool>& interrupted, Mp4Tables::CheckedFile& checked)
{
    if (file.empty())
    {
        checked.Forget();
        return nullptr;
    }
    const FileOpening opening(VideoPlayer::RefusedUse, listed);
    if (const std::optional<std::string> refusal = checked.Refusal(file))
    {
        Log::Warning("The video {} is refused: {}", file.string(), *refusal);
        return nullptr;
    }
    const SharedLibrary module("Video");
    std::unique_ptr<VideoDecoder> decoder;
    if (const auto open = module.Find<decltype(OpenVideo)>("OpenVideo"))
        open(file.c_str(), interrupted, decoder);
    else
        Log::Error("Videos cannot be played: {}", module.Error());
    return decoder;
}
} // namespace

struct VideoStream::Shared
{
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Path> fileToOpen;
    ListedFile listedToOpen;
    double skipTo = 0;
    VideoFrame frame; // the main thread's while ready, otherwise the decoder's
    bool ready = true;
    std::optional<MainThread::PendingWork> decoding; // while a frame is wanted and not ready
    bool isClosed = false;                           // the stream has gone, and its thread ends
    std::atomic<bool> interrupted = false;           // the decoder's work is unwanted: another file, or none
};

// The module behind the box check, which the thread keeps for the file that it checked last: a loop opens it again.
VideoStream::VideoStream()
    : VideoStream([checked = std::make_shared<Mp4Tables::CheckedFile>()](const Path& file, const ListedFile& listed,
                                                                         const std::atomic<bool>& interrupted) {
          return OpenDecoder(file, listed, interrupted, *checked);
      })
{
}

VideoStream::VideoStream(Opener open)
    : m_Shared(std::make_shared<Shared>()),
      m_Thread([shared = m_Shared, open = std::move(open)] { Run(*shared, open); })
{
}

VideoStream::~VideoStream()
{
    const std::lock_guard lock(m_Shared->mutex);
    m_Shared->isClosed = m_Shared->interrupted = true;
    m_Shared->decoding.reset(); // nobody waits for its frame
    m_Shared->changed.notify_all();
}

void VideoStream::Open(Path file, ListedFile listed)
{
    const std::lock_guard lock(m_Shared->mutex);
    m_Shared->fileToOpen = std::move(file);
    m_Shared->listedToOpen = std::move(listed);
    m_Shared->interrupted = true; // so that a file that holds the demuxer never holds the next
    m_Shared->skipTo = 0;
    Want();
}

VideoFrame* VideoStream::Peek()
{
    std::unique_lock lock(m_Shared->mutex);
    if (Application::IsReplay())
        m_Shared->changed.wait(lock, [this] { return m_Shared->ready; });
    return m_Shared->ready ? &m_Shared->frame : nullptr;
}

void VideoStream::Advance(double skipTo)
{
    const std::lock_guard lock(m_Shared->mutex);
    m_Shared->skipTo = skipTo;
    Want();
}

void VideoStream::Want()
{
    m_Shared->ready = false;
    if (!m_Shared->decoding)
        m_Shared->decoding.emplace();
    m_Shared->changed.notify_all();
}

void VideoStream::Run(Shared& shared, const Opener& open)
{
    std::unique_ptr<VideoDecoder> decoder;
    std::unique_lock lock(shared.mutex);
    for (;;)
    {
        shared.changed.wait(lock, [&shared] { return !shared.ready || shared.isClosed; });
        if (shared.isClosed)
            return;
        const std::optional<Path> file = std::exchange(shared.fileToOpen, std::nullopt);
        const ListedFile listed = std::exchange(shared.listedToOpen, {});
        if (file)
            shared.interrupted = false; // what it interrupted has been given up
        lock.unlock();
        if (file)
            decoder = open(*file, listed, shared.interrupted);
        if (decoder)
            decoder->ReadNext(shared.frame);
        else
            shared.frame = {};
        lock.lock();
        const bool isLate = shared.frame.kind == VideoFrame::Kind::Picture && shared.frame.time < shared.skipTo;
        shared.ready = !isLate && !shared.fileToOpen; // a file that waits makes the frame unwanted too
        if (shared.ready)
            shared.decoding.reset();
        shared.changed.notify_all();
    }
}
