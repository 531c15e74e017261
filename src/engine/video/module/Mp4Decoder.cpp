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

// What a scaler is made for: a picture that differs in any of it needs another.
struct Conversion
{
    int width = 0, height = 0, format = AV_PIX_FMT_NONE; // of the decoded picture
    int shownWidth = 0, shownHeight = 0;                 // in square pixels
    int colourSpace = AVCOL_SPC_UNSPECIFIED;
    int range = AVCOL_RANGE_UNSPECIFIED;

    bool operator==(const Conversion&) const = default;
};

// Shortens the side that the pixels' shape stretches, never lengthening the other, so that a frame of square pixels
// holds no more than the decoded picture (MostPixels). Wide pixels (4:3, a 1440x1080 picture shown at 16:9) shorten
// its height, tall ones its width.
std::pair<int, int> SquarePixels(int width, int height, AVRational pixelShape)
{
    const auto shorten = [](int side, std::int64_t by, std::int64_t to) {
        return int(std::max<std::int64_t>(1, (side * to + by / 2) / by));
    };
    if (pixelShape.num <= 0 || pixelShape.den <= 0) // not given
        return {width, height};
    if (pixelShape.num > pixelShape.den)
        return {width, shorten(height, pixelShape.num, pixelShape.den)};
    return {shorten(width, pixelShape.den, pixelShape.num), height};
}

// As the stream declares its colours. One that declares no matrix is taken as ffmpeg takes it, as BT.601 at any size,
// which is what its encoders write when nobody names one (GStreamer's name theirs); one that declares no range keeps
// the library's, limited for YUV.
Conversion ConversionOf(const AVFrame& picture, AVRational pixelShape)
{
    const auto [shownWidth, shownHeight] = SquarePixels(picture.width, picture.height, pixelShape);
    return {.width = picture.width,
            .height = picture.height,
            .format = picture.format,
            .shownWidth = shownWidth,
            .shownHeight = shownHeight,
            .colourSpace = picture.colorspace,
            .range = picture.color_range};
}

// Only the source's matrix and range change: the rest stays as the library sets it for RGBA.
SwsContext* MakeScaler(const Conversion& conversion)
{
    SwsContext* scaler =
        sws_getContext(conversion.width, conversion.height, AVPixelFormat(conversion.format), conversion.shownWidth,
                       conversion.shownHeight, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    int *sourceTable = nullptr, *table = nullptr;
    int isSourceFull = 0, isFull = 0, brightness = 0, contrast = 0, saturation = 0;
    if (!scaler || sws_getColorspaceDetails(scaler, &sourceTable, &isSourceFull, &table, &isFull, &brightness,
                                            &contrast, &saturation) < 0)
        return scaler;
    if (conversion.range != AVCOL_RANGE_UNSPECIFIED)
        isSourceFull = conversion.range == AVCOL_RANGE_JPEG;
    sws_setColorspaceDetails(scaler, sws_getCoefficients(conversion.colourSpace), isSourceFull, table, isFull,
                             brightness, contrast, saturation);
    return scaler;
}

// The library's question at each read: whether to give up.
int IsInterrupted(void* interrupted)
{
    return static_cast<const std::atomic<bool>*>(interrupted)->load();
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
    bool Open(const std::string& file, const std::atomic<bool>& interrupted)
    {
        return OpenFile(file, interrupted) && OpenCodec();
    }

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
    bool OpenFile(const std::string& file, const std::atomic<bool>& interrupted)
    {
        AVFormatContext* opened = avformat_alloc_context();
        if (!opened)
            return false;
        opened->interrupt_callback = {IsInterrupted, const_cast<std::atomic<bool>*>(&interrupted)};
        const int result = avformat_open_input(&opened, ("file:" + file).c_str(), av_find_input_format("mp4"), nullptr);
        m_File.reset(opened); // null when the open has failed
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
        const Conversion wanted =
            ConversionOf(*m_Picture, av_guess_sample_aspect_ratio(m_File.get(), m_Stream, m_Picture.get()));
        if (!m_Scaler || wanted != m_Conversion)
        {
            m_Scaler.reset(MakeScaler(wanted));
            m_Conversion = wanted;
            // The scaler writes whole vectors, so it gets a padded picture of its own.
            av_frame_unref(m_Converted.get());
        }
        if (!m_Scaler || sws_scale_frame(m_Scaler.get(), m_Converted.get(), m_Picture.get()) < 0)
            return false;

        CopyTurned(m_Converted->data[0], m_Converted->linesize[0], wanted.shownWidth, wanted.shownHeight,
                   m_QuarterTurns, frame);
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
    Conversion m_Conversion; // what the scaler was made for
    AVStream* m_Stream = nullptr;
    int m_QuarterTurns = 0; // clockwise, to show the pictures upright
    std::optional<double> m_FirstStamp;
    double m_Time = 0;
    double m_Interval = 1; // how long the last picture lasts; a lone one gets a second
};
} // namespace

void OpenVideo(const char* file, const std::atomic<bool>& interrupted, std::unique_ptr<VideoDecoder>& decoder)
{
    av_log_set_level(AV_LOG_QUIET);
    auto opened = std::make_unique<Mp4Decoder>();
    decoder = opened->Open(file, interrupted) ? std::move(opened) : nullptr;
}
