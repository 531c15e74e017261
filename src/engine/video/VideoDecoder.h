#pragma once

// All that the engine and its decoder module know of each other.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

struct VideoFrame
{
    enum class Kind
    {
        Picture,
        End,
        Failure
    };

    Kind kind = Kind::Failure;
    double time = 0; // seconds from the first picture to this one, or to the end
    int width = 0;   // as the picture is shown: upright, and in square pixels
    int height = 0;
    std::vector<std::uint8_t> pixels; // RGBA, rows from the top
};

class VideoDecoder
{
public:
    virtual ~VideoDecoder() = default;
    virtual void ReadNext(VideoFrame& frame) = 0; // reuses the frame's memory
};

// The module's one export. `decoder` becomes null when the file is not an MP4 video. `interrupted` outlives the
// decoder: once it is set, the library gives up at its next read, in this open or in a ReadNext.
extern "C" void OpenVideo(const char* file, const std::atomic<bool>& interrupted,
                          std::unique_ptr<VideoDecoder>& decoder);
