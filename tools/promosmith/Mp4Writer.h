/*
 * Declares the video writer, which holds its FFmpeg objects in smart pointers that free them even
 * when the constructor throws halfway.
 */
#pragma once

#include "Painter.h"

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

// Encodes square pictures into an H.264 file, the same bytes every time. Every failure is an exception.
class Mp4Writer
{
public:
    Mp4Writer(const std::filesystem::path& file, int size, int framesPerSecond);

    void Add(const Painter& picture);
    // Call once, after the last Add. The destructor frees memory but doesn't complete the file.
    void Finish();

private:
    // The deleter is a plain function pointer, so each member has to name its own, even while it
    // holds null.
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    void OpenEncoder(int size, int framesPerSecond);
    void OpenFile(const std::filesystem::path& file);
    void Encode(const AVFrame* frame);

    // FFmpeg's function wants the address of a pointer, so the lambda passes that of its own copy.
    Owned<AVCodecContext> m_Encoder{nullptr, [](AVCodecContext* encoder) { avcodec_free_context(&encoder); }};
    Owned<AVFormatContext> m_File{nullptr, avformat_free_context};
    Owned<AVFrame> m_Frame{av_frame_alloc(), [](AVFrame* frame) { av_frame_free(&frame); }};
    Owned<AVPacket> m_Packet{av_packet_alloc(), [](AVPacket* packet) { av_packet_free(&packet); }};
    Owned<SwsContext> m_Scaler{nullptr, sws_freeContext};
};
