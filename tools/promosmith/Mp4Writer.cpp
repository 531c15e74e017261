/*
 * Turns painted pictures into H.264 video in an MP4 file. The encoder is opened before the file,
 * because the file's stream copies its parameters. Each Add converts a picture's colours and
 * encodes it, and Finish drains the encoder and completes the file. One frame object is reused
 * throughout, and its pts counts the pictures.
 */
#include "Mp4Writer.h"

extern "C"
{
#include <libavutil/opt.h>
}

namespace
{
void Check(int result, const std::string& what)
{
    // FFmpeg reports failure with negative codes; zero and positive results pass.
    if (result < 0)
        throw std::runtime_error("cannot " + what);
}
} // namespace

Mp4Writer::Mp4Writer(const std::filesystem::path& file, int size, int framesPerSecond)
{
    av_log_set_level(AV_LOG_ERROR);
    OpenEncoder(size, framesPerSecond);
    OpenFile(file);
    m_Frame->width = m_Frame->height = size;
    m_Frame->format = m_Encoder->pix_fmt;
    m_Frame->pts = 0;
    Check(av_frame_get_buffer(m_Frame.get(), 0), "make a frame");
    // The size stays the same and just the pixel format changes. 0RGB32 matches cairo's RGB24:
    // 32-bit words with an unused top byte.
    m_Scaler.reset(sws_getContext(size, size, AV_PIX_FMT_0RGB32, size, size, m_Encoder->pix_fmt, SWS_BICUBIC, nullptr,
                                  nullptr, nullptr));
}

void Mp4Writer::OpenEncoder(int size, int framesPerSecond)
{
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    m_Encoder.reset(avcodec_alloc_context3(codec));
    m_Encoder->width = m_Encoder->height = size;
    m_Encoder->time_base = {1, framesPerSecond};
    // Colour is stored at half the width and height, so the picture's size must be even.
    m_Encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    // The encoded bytes can depend on the number of threads, so this must not follow the machine's
    // cores.
    m_Encoder->thread_count = 1;
    // MP4 keeps the codec's headers once for the whole file. The flag has to be set before the
    // encoder opens.
    m_Encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(m_Encoder->priv_data, "profile", "baseline", 0); // every phone plays it, and cheaply
    av_opt_set(m_Encoder->priv_data, "preset", "fast", 0);
    av_opt_set(m_Encoder->priv_data, "crf", "21", 0);
    Check(avcodec_open2(m_Encoder.get(), codec, nullptr), "open an H.264 encoder");
}

void Mp4Writer::OpenFile(const std::filesystem::path& file)
{
    AVFormatContext* created = nullptr;
    Check(avformat_alloc_output_context2(&created, nullptr, "mp4", file.c_str()), "make an MP4 file");
    // Owned at once, so that a failure further down still frees it.
    m_File.reset(created);
    AVStream* stream = avformat_new_stream(created, nullptr);
    Check(avcodec_parameters_from_context(stream->codecpar, m_Encoder.get()), "describe the video");
    Check(avio_open(&created->pb, file.c_str(), AVIO_FLAG_WRITE), "create " + file.string());
    Check(avformat_write_header(created, nullptr), "begin the video");
}

void Mp4Writer::Add(const Painter& picture)
{
    // The encoder may still hold the previous picture's buffer; this gives the frame a new one in
    // that case.
    Check(av_frame_make_writable(m_Frame.get()), "make a frame");
    const std::uint8_t* planes[4] = {picture.Pixels()};
    const int strides[4] = {picture.Stride()};
    sws_scale(m_Scaler.get(), planes, strides, 0, picture.Height(), m_Frame->data, m_Frame->linesize);
    Encode(m_Frame.get());
    ++m_Frame->pts;
}

void Mp4Writer::Finish()
{
    Encode(nullptr); // brings out the frames that the encoder held back
    Check(av_write_trailer(m_File.get()), "end the video");
    Check(avio_closep(&m_File->pb), "close the video");
}

void Mp4Writer::Encode(const AVFrame* frame)
{
    Check(avcodec_send_frame(m_Encoder.get(), frame), "encode a frame");
    // A frame may bring out no packet or several. The loop ends when the encoder wants more input
    // or is drained.
    while (avcodec_receive_packet(m_Encoder.get(), m_Packet.get()) == 0)
    {
        m_Packet->duration = 1;
        // The muxer may choose its own time base when the header is written. From 1/30 to 1/15360,
        // frame 2 moves from pts 2 to 1024; the duration is converted too, so it is set first.
        av_packet_rescale_ts(m_Packet.get(), m_Encoder->time_base, m_File->streams[0]->time_base);
        Check(av_interleaved_write_frame(m_File.get(), m_Packet.get()), "write a frame");
    }
}
