#include "Mp4Maker.h"

#include "support/Fixtures.h"

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace
{
template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(&pointer); })>;

void Check(int result, std::string_view what)
{
    char why[AV_ERROR_MAX_STRING_SIZE] = {};
    if (result < 0)
        throw std::runtime_error(fmt::format("cannot {}: {}", what, av_make_error_string(why, sizeof why, result)));
}

Owned<AVCodecContext, avcodec_free_context> OpenEncoder(const Mp4Maker::Video& video)
{
    const AVCodec* codec = avcodec_find_encoder_by_name(video.encoder.c_str());
    Owned<AVCodecContext, avcodec_free_context> encoder(avcodec_alloc_context3(codec));
    encoder->width = video.width;
    encoder->height = video.height;
    encoder->time_base = {1, 30};
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->gop_size = video.isOutOfOrder ? 1 : 12; // pictures that come out of order must decode alone
    encoder->max_b_frames = 0;
    encoder->thread_count = 1;
    encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(encoder->priv_data, "preset", "ultrafast", 0);
    av_opt_set(encoder->priv_data, "x265-params", "log-level=none", 0);
    av_opt_set(encoder->priv_data, "cpu-used", "8", 0);
    av_opt_set(encoder->priv_data, "deadline", "realtime", 0);
    Check(avcodec_open2(encoder.get(), codec, nullptr), "open " + video.encoder);
    return encoder;
}

// Stripes that move, so that every picture differs from the last.
void Paint(AVFrame& frame, int number)
{
    Check(av_frame_make_writable(&frame), "make a frame");
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            frame.data[0][y * frame.linesize[0] + x] = std::uint8_t((x + y + number * 8) / 4 * 4);
    for (int plane = 1; plane < 3; ++plane)
        for (int y = 0; y < frame.height / 2; ++y)
            std::fill_n(frame.data[plane] + y * frame.linesize[plane], frame.width / 2, std::uint8_t(90 * plane));
}

class Writer
{
public:
    Writer(const Mp4Maker::Video& video, const Path& file) : m_Video(video), m_Encoder(OpenEncoder(video))
    {
        AVFormatContext* created = nullptr;
        Check(avformat_alloc_output_context2(&created, nullptr, "mp4", file.c_str()), "make an MP4 file");
        m_File.reset(created);
        for (int track = 0; track < video.tracks; ++track)
            Check(avcodec_parameters_from_context(avformat_new_stream(created, nullptr)->codecpar, m_Encoder.get()),
                  "describe the video");
        Check(avio_open(&created->pb, file.c_str(), AVIO_FLAG_WRITE), "create the file");
        AVDictionary* options = nullptr;
        if (video.isFragmented)
            av_dict_set(&options, "movflags", "frag_keyframe+empty_moov", 0);
        Check(avformat_write_header(created, &options), "begin the video");
        av_dict_free(&options);
    }

    void Write()
    {
        m_Frame->width = m_Video.width;
        m_Frame->height = m_Video.height;
        m_Frame->format = AV_PIX_FMT_YUV420P;
        Check(av_frame_get_buffer(m_Frame.get(), 0), "make a frame");
        for (int number = 0; number < m_Video.frames; ++number)
        {
            Paint(*m_Frame, number);
            m_Frame->pts = m_Video.times.empty() ? number : m_Video.times[std::size_t(number)];
            Encode(m_Frame.get());
        }
        Encode(nullptr);
        Check(av_write_trailer(m_File.get()), "end the video");
        Check(avio_closep(&m_File->pb), "close the video");
    }

private:
    void Encode(const AVFrame* frame)
    {
        Check(avcodec_send_frame(m_Encoder.get(), frame), "encode a picture");
        while (avcodec_receive_packet(m_Encoder.get(), m_Packet.get()) == 0)
        {
            if (m_Video.isOutOfOrder)
                m_Packet->dts = m_Decoded;
            m_Packet->duration = 1;
            ++m_Decoded;
            for (unsigned track = 0; track < m_File->nb_streams; ++track)
                WriteCopy(int(track));
            av_packet_unref(m_Packet.get());
        }
    }

    void WriteCopy(int track)
    {
        Owned<AVPacket, av_packet_free> copy(av_packet_clone(m_Packet.get()));
        copy->stream_index = track;
        av_packet_rescale_ts(copy.get(), m_Encoder->time_base, m_File->streams[track]->time_base);
        Check(av_interleaved_write_frame(m_File.get(), copy.get()), "write a picture");
    }

    const Mp4Maker::Video& m_Video;
    Owned<AVCodecContext, avcodec_free_context> m_Encoder;
    std::unique_ptr<AVFormatContext, decltype(&avformat_free_context)> m_File{nullptr, avformat_free_context};
    Owned<AVFrame, av_frame_free> m_Frame{av_frame_alloc()};
    Owned<AVPacket, av_packet_free> m_Packet{av_packet_alloc()};
    std::int64_t m_Decoded = 0;
};
} // namespace

bool Mp4Maker::HasEncoder(const std::string& name)
{
    return avcodec_find_encoder_by_name(name.c_str()) != nullptr;
}

std::string Mp4Maker::Make(const Video& video)
{
    av_log_set_level(AV_LOG_QUIET);
    const TemporaryFolder folder;
    const Path file = folder.Get() / "made.mp4";
    Writer(video, file).Write();
    return Files::Read(file).value();
}

std::vector<std::size_t> Mp4Maker::FindAll(const std::string& file, std::string_view type)
{
    std::vector<std::size_t> boxes;
    for (std::size_t at = file.find(type, file.rfind("moov")); at != std::string::npos; at = file.find(type, at + 4))
        boxes.push_back(at - 4);
    return boxes;
}

std::size_t Mp4Maker::Find(const std::string& file, std::string_view type)
{
    const std::vector<std::size_t> boxes = FindAll(file, type);
    if (boxes.empty())
        throw std::runtime_error(fmt::format("no {} box", type));
    return boxes.front();
}

void Mp4Maker::Put32(std::string& file, std::size_t at, std::uint32_t value)
{
    for (int byte = 0; byte < 4; ++byte)
        file.at(at + std::size_t(byte)) = char(value >> (24 - 8 * byte));
}

std::string Mp4Maker::Header(std::uint32_t size, std::string_view type)
{
    std::string header(4, '\0');
    Put32(header, 0, size);
    return header.append(type);
}
