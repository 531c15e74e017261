#pragma once

#include "engine/core/LooseThread.h"
#include "engine/storage/Files.h"
#include "engine/storage/RefusedFiles.h"
#include "engine/video/VideoDecoder.h"

#include <functional>

// Decodes a file on a thread of its own, one frame ahead of whoever shows it.
class VideoStream
{
public:
    // Opens a file's decoder, which gives up at its next read once `interrupted` is set; null when it does not open.
    using Opener = std::function<std::unique_ptr<VideoDecoder>(const Path& file, const ListedFile& listed,
                                                               const std::atomic<bool>& interrupted)>;

    VideoStream(); // with the decoder module
    explicit VideoStream(Opener open);
    ~VideoStream(); // interrupts the decoder and waits for no library call

    // From its beginning; an empty path only closes the last one. Either way the last one's decoder gives up. A file
    // from outside names itself as its listing does, for the record of opens.
    void Open(Path file, ListedFile listed = {});

    // The next frame, or null while it is being decoded. A replay waits for it instead, between frames or, for a file
    // opened in this one, here, so that every run shows the same picture in the same frame.
    VideoFrame* Peek();
    void Advance(double skipTo); // hands that frame back, to be filled with the next one from that time on

private:
    struct Shared;

    void Want(); // the next frame, with the lock held
    static void Run(Shared& shared, const Opener& open);

    std::shared_ptr<Shared> m_Shared; // with the thread, which keeps it if it is let go
    LooseThread m_Thread;
};
