// A module of its own, because loading these libraries costs more time and memory than all the rest of the game.

#include "../VideoDecoder.h"

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

namespace
{
constexpr std::int64_t MostPixels = 1920 * 1088;
constexpr double ShortestPicture = 1.0 / 120; // seconds; a file's own times are not trusted to move on

template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(&pointer); })>;

// Quarter turns clockwise that the track's display matrix gives its pictures, as a phone that filmed it on its side
// asks; none for a turn that is not a right angle.
int QuarterTurns(const AVStream& stream)
{
    const auto* matrix =
        reinterpret_cast<const std::int32_t*>(av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr));
    if (!matrix)
        return 0;
    const double clockwise = -av_display_rotation_get(matrix); // NaN when the matrix flattens the picture
    const double quarters = std::round(clockwise / 90);
    if (!(std::abs(clockwise - 90 * quarters) < 1))
        return 0;
    return (int(quarters) % 4 + 4) % 4;
}

// Copies RGBA rows into the frame, turned clockwise.
void CopyTurned(const std::uint8_t* rows, int stride, int width, int height, int quarterTurns, VideoFrame& frame)
{
    const bool isSideways = quarterTurns % 2 == 1;
    frame.width = isSideways ? height : width;
    frame.height = isSideways ? width : height;
    frame.pixels.resize(std::size_t(width) * height * 4);
    if (quarterTurns == 0)
    {
        for (int y = 0; y < height; ++y)
            std::copy_n(rows + y * stride, width * 4, &frame.pixels[std::size_t(y) * width * 4]);
        return;
    }
    // Row by row of the frame, each pixel from where the turn brings it: the first of the frame's first row, and how
    // far on in the rows the next pixel of a row and the first of the next row are, in bytes.
    const std::ptrdiff_t row = stride, right = std::ptrdiff_t(width - 1) * 4, bottom = (height - 1) * row;
    const struct
    {
        std::ptrdiff_t first, across, down;
    } turns[] = {{bottom, -row, 4}, {bottom + right, -4, -row}, {right, row, -4}};
    const auto& [first, across, down] = turns[quarterTurns - 1];
    std::uint8_t* out = frame.pixels.data();
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x, out += 4)
            std::memcpy(out, rows + first + x * across + y * down, 4);
}

class Mp4Decoder : public VideoDecoder
{
public:
    bool Open(const std::string& file) { return OpenFile(file) && OpenCodec(); }

    void ReadNext(VideoFrame& frame) override
    {
        const int result = Decode();
        if (result == 0 && Convert(frame))
        {
            frame.kind = VideoFrame::Kind::Picture;
            frame.time = AdvanceTime();
            return;
        }
        frame.kind = result == AVERROR_EOF && m_FirstStamp ? VideoFrame::Kind::End : VideoFrame::Kind::Failure;
        frame.time = m_Time + m_Interval;
    }

private:
    // The format is named, never guessed: some formats are playlists, which would open other files.
    bool OpenFile(const std::string& file)
    {
        AVFormatContext* opened = nullptr;
        const int result = avformat_open_input(&opened, ("file:" + file).c_str(), av_find_input_format("mp4"), nullptr);
        m_File.reset(opened);
        return result == 0;
    }

    bool OpenCodec()
    {
        const AVCodec* codec = nullptr;
        const int index = av_find_best_stream(m_File.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (index < 0)
            return false;
        m_Stream = m_File->streams[index];
        m_QuarterTurns = QuarterTurns(*m_Stream);
        for (unsigned other = 0; other < m_File->nb_streams; ++other)
            if (int(other) != index)
                m_File->streams[other]->discard = AVDISCARD_ALL; // the demuxer skips their samples unread
        m_Codec.reset(avcodec_alloc_context3(codec));
        if (!m_Codec || avcodec_parameters_to_context(m_Codec.get(), m_Stream->codecpar) < 0)
            return false;
        m_Codec->max_pixels = MostPixels;
        return avcodec_open2(m_Codec.get(), codec, nullptr) == 0;
    }

    int Decode()
    {
        int result = 0;
        while ((result = avcodec_receive_frame(m_Codec.get(), m_Picture.get())) == AVERROR(EAGAIN))
            if ((result = Feed()) < 0)
                break;
        return result;
    }

    int Feed()
    {
        av_packet_unref(m_Packet.get());
        if (av_read_frame(m_File.get(), m_Packet.get()) < 0)
            return avcodec_send_packet(m_Codec.get(), nullptr); // asks for the pictures that it still holds
        return m_Packet->stream_index == m_Stream->index ? avcodec_send_packet(m_Codec.get(), m_Packet.get()) : 0;
    }

    bool Convert(VideoFrame& frame)
    {
        const int width = m_Picture->width, height = m_Picture->height;
        m_Scaler.reset(sws_getCachedContext(m_Scaler.release(), width, height, AVPixelFormat(m_Picture->format), width,
                                            height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        // The scaler writes whole vectors, so it gets a padded picture of its own.
        if (m_Converted->width != width || m_Converted->height != height)
            av_frame_unref(m_Converted.get());
        if (!m_Scaler || sws_scale_frame(m_Scaler.get(), m_Converted.get(), m_Picture.get()) < 0)
            return false;

        CopyTurned(m_Converted->data[0], m_Converted->linesize[0], width, height, m_QuarterTurns, frame);
        return true;
    }

    double AdvanceTime()
    {
        const double stamp = double(m_Picture->best_effort_timestamp) * av_q2d(m_Stream->time_base);
        if (!m_FirstStamp)
        {
            m_FirstStamp = stamp;
            return 0;
        }
        m_Interval = std::max(stamp - *m_FirstStamp - m_Time, ShortestPicture);
        return m_Time += m_Interval;
    }

    Owned<AVFormatContext, avformat_close_input> m_File;
    Owned<AVCodecContext, avcodec_free_context> m_Codec;
    Owned<AVPacket, av_packet_free> m_Packet{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> m_Picture{av_frame_alloc()};
    Owned<AVFrame, av_frame_free> m_Converted{av_frame_alloc()};
    std::unique_ptr<SwsContext, decltype(&sws_freeContext)> m_Scaler{nullptr, sws_freeContext};
    AVStream* m_Stream = nullptr;
    int m_QuarterTurns = 0; // clockwise, to show the pictures upright
    std::optional<double> m_FirstStamp;
    double m_Time = 0;
    double m_Interval = 1; // how long the last picture lasts; a lone one gets a second
};
} // namespace

void OpenVideo(const char* file, std::unique_ptr<VideoDecoder>& decoder)
{
    av_log_set_level(AV_LOG_QUIET);
    auto opened = std::make_unique<Mp4Decoder>();
    decoder = opened->Open(file) ? std::move(opened) : nullptr;
}
