#pragma once

#include "engine/core/MainThread.h"
#include "engine/storage/Files.h"
#include "engine/storage/RefusedFiles.h"
#include "engine/video/VideoDecoder.h"

#include <condition_variable>
#include <mutex>
#include <thread>

// Decodes a file on a thread of its own, one frame ahead of whoever shows it.
class VideoStream
{
public:
    VideoStream();

    // From its beginning; an empty path only closes the last one. A file from outside names itself as its listing
    // does, for the record of opens.
    void Open(Path file, ListedFile listed = {});

    // The next frame, or null while it is being decoded. A replay waits for it instead, between frames or, for a file
    // opened in this one, here, so that every run shows the same picture in the same frame.
    VideoFrame* Peek();
    void Advance(double skipTo); // hands that frame back, to be filled with the next one from that time on

private:
    void Want(); // the next frame, with the lock held
    void Run(std::stop_token stop);

    std::mutex m_Mutex;
    std::condition_variable_any m_Changed;
    std::optional<Path> m_FileToOpen;
    ListedFile m_ListedToOpen;
    double m_SkipTo = 0;
    VideoFrame m_Frame; // the main thread's while m_Ready, otherwise the decoder's
    bool m_Ready = true;
    std::optional<MainThread::PendingWork> m_Decoding; // while a frame is wanted and not ready
    std::jthread m_Thread;
};
