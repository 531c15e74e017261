/*
 * Encodes short videos with the FFmpeg libraries and returns them as the bytes of an MP4 file,
 * with helpers to find, build and enlarge the boxes inside. Make runs a Writer in a temporary
 * folder: its constructor opens encoders, adds tracks and writes the header, then Write sends
 * pictures, sound, a subtitle and camera readings before the trailer. An encoder's packets pass
 * through WriteCopies, which gives one to each track fed by that encoder. The box helpers work on
 * the finished string, where sizes are 32-bit and big-endian.
 */
#include "Mp4Maker.h"

#include "support/Fixtures.h"

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/opt.h>
}

namespace
{
// The library's free functions take the address of a pointer and clear it, so the deleter passes
// the address of its own copy. The lambda captures nothing, so the deleter has no state to store.
template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(&pointer); })>;
using Encoder = Owned<AVCodecContext, avcodec_free_context>;

constexpr int SoundRate = 48'000; // samples a second

// What a subtitle encoder needs to know of the styles that its text may name.
constexpr std::string_view SubtitleStyles = "[Script Info]\r\nScriptType: v4.00+\r\n\r\n[V4+ Styles]\r\n"
                                            "Format: Name, Fontname, Fontsize\r\nStyle: Default,Sans,16\r\n\r\n"
                                            "[Events]\r\nFormat: Layer, Start, End, Style, Text\r\n";

// Throws only for negative results, which are the library's error codes. Zero and positive
// results, such as a count of bytes, pass.
void Check(int result, std::string_view what)
{
    char why[AV_ERROR_MAX_STRING_SIZE] = {};
    if (result < 0)
        throw std::runtime_error(fmt::format("cannot {}: {}", what, av_make_error_string(why, sizeof why, result)));
}

// `describe` runs between allocating and opening, because the size, format and time base must be
// set before avcodec_open2 reads them.
Encoder OpenEncoder(const std::string& name, const std::function<void(AVCodecContext&)>& describe)
{
    const AVCodec* codec = avcodec_find_encoder_by_name(name.c_str());
    Encoder encoder(avcodec_alloc_context3(codec));
    describe(*encoder);
    encoder->thread_count = 1;
    // MP4 keeps the codec's setup data in the track's description, so the encoder must hand it
    // over apart from the packets.
    encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(encoder.get(), codec, nullptr), "open " + name);
    return encoder;
}

Encoder OpenPictureEncoder(const Mp4Maker::Video& video)
{
    return OpenEncoder(video.encoder, [&video](AVCodecContext& encoder) {
        encoder.width = video.width;
        encoder.height = video.height;
        // One unit is one picture, so timestamps are simply picture numbers.
        encoder.time_base = {1, video.framesPerSecond};
        encoder.pix_fmt = AV_PIX_FMT_YUV420P;
        encoder.gop_size = video.isOutOfOrder ? 1 : 12; // pictures that come out of order must decode alone
        encoder.max_b_frames = 0;
        // These options belong to different encoders. Their results are not checked, so an encoder
        // that lacks one still opens.
        av_opt_set(encoder.priv_data, "preset", "ultrafast", 0);
        av_opt_set(encoder.priv_data, "x265-params", "log-level=none", 0);
        av_opt_set(encoder.priv_data, "cpu-used", "8", 0);
        av_opt_set(encoder.priv_data, "deadline", "realtime", 0);
    });
}

Encoder OpenSoundEncoder()
{
    return OpenEncoder("aac", [](AVCodecContext& encoder) {
        encoder.sample_rate = SoundRate;
        encoder.time_base = {1, SoundRate};
        encoder.sample_fmt = AV_SAMPLE_FMT_FLTP;
        // One channel, so WriteSound has only the first plane to fill.
        encoder.ch_layout = AV_CHANNEL_LAYOUT_MONO;
        encoder.bit_rate = 32'000;
    });
}

Encoder OpenSubtitleEncoder()
{
    return OpenEncoder("mov_text", [](AVCodecContext& encoder) {
        encoder.time_base = {1, 1000};
        // The context frees this header along with itself, so it needs a copy from the library's
        // own allocator. av_strdup stops at the terminating null, which the view has because it
        // was made from a literal.
        encoder.subtitle_header = reinterpret_cast<std::uint8_t*>(av_strdup(SubtitleStyles.data()));
        encoder.subtitle_header_size = int(SubtitleStyles.size());
    });
}

// Stripes that move, so that every picture differs from the last, and a gradient that shows which way is up.
void Paint(AVFrame& frame, int number)
{
    // The encoder may still hold a reference to the last picture. This gives the frame a buffer of
    // its own, so that painting does not alter what is waiting to be encoded.
    Check(av_frame_make_writable(&frame), "make a frame");
    // Rounding down to a multiple of 4 makes the stripes, and the cast wraps at 256. For x 5, y 1
    // and picture 1 the sum is 5 + 2 + 8 = 15, which becomes 12. Rows are found by linesize, which
    // may be more than the width.
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            frame.data[0][y * frame.linesize[0] + x] = std::uint8_t((x + 2 * y + number * 8) / 4 * 4);
    // In YUV 4:2:0 the two colour planes have half the width and height. They are flat, at 90 and
    // 180.
    for (int plane = 1; plane < 3; ++plane)
        for (int y = 0; y < frame.height / 2; ++y)
            std::fill_n(frame.data[plane] + y * frame.linesize[plane], frame.width / 2, std::uint8_t(90 * plane));
}

// The stream belongs to the file and is freed with it. Its time base is only a wish: the muxer may
// choose another when the header is written, so packets are rescaled to the stream's own value
// later.
AVStream& AddStream(AVFormatContext& file, const AVCodecContext& encoder)
{
    AVStream* stream = avformat_new_stream(&file, nullptr);
    Check(avcodec_parameters_from_context(stream->codecpar, &encoder), "describe a track");
    stream->time_base = encoder.time_base;
    return *stream;
}

// A track of the camera's own readings, in a format that the demuxer passes over.
AVStream& AddCameraData(AVFormatContext& file, int perSecond)
{
    // No encoder stands behind this track, so its parameters are filled in by hand and
    // WriteCameraData feeds it directly.
    AVStream* stream = avformat_new_stream(&file, nullptr);
    stream->codecpar->codec_type = AVMEDIA_TYPE_DATA;
    stream->codecpar->codec_id = AV_CODEC_ID_BIN_DATA;
    stream->codecpar->codec_tag = MKTAG('g', 'p', 'm', 'd');
    stream->time_base = {1, perSecond};
    return *stream;
}

// A phone held upright writes a matrix of {0, 1, 0, -1, 0, 0, ...}, a quarter turn clockwise on the screen, which is
// one anticlockwise to the library: it measures its angles as on a plane whose y runs upwards.
void Turn(AVStream& stream, int degreesClockwise)
{
    // Must come from av_malloc, since the stream takes the memory over and frees it.
    auto* matrix = static_cast<std::int32_t*>(av_malloc(9 * sizeof(std::int32_t)));
    av_display_rotation_set(matrix, degreesClockwise);
    Check(av_stream_add_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, reinterpret_cast<std::uint8_t*>(matrix),
                                  9 * sizeof(std::int32_t)),
          "turn the pictures");
}

// Two chapters, each half of the video.
void AddChapters(AVFormatContext& file, std::int64_t milliseconds)
{
    // The second chapter starts exactly where the first ends, also when the length is odd: 1001
    // milliseconds give 0 to 500 and 500 to 1001.
    for (std::int64_t chapter = 0; chapter < 2; ++chapter)
    {
        auto* added = static_cast<AVChapter*>(av_mallocz(sizeof(AVChapter)));
        added->id = chapter + 1;
        added->time_base = {1, 1000};
        added->start = chapter * milliseconds / 2;
        added->end = (chapter + 1) * milliseconds / 2;
        av_dict_set(&added->metadata, "title", chapter == 0 ? "Play" : "Title card", 0);
        // The file's context frees the chapters and their array, so both come from the library's
        // allocator. The array holds pointers, hence the size of `added` itself.
        file.chapters = static_cast<AVChapter**>(av_realloc_array(file.chapters, file.nb_chapters + 1, sizeof added));
        file.chapters[file.nb_chapters++] = added;
    }
}

// Good for one video: Write drains the encoders and closes the file, so it is called once. It
// keeps a reference to the description, which must outlive it.
class Writer
{
public:
    Writer(const Mp4Maker::Video& video, const Path& file) : m_Video(video), m_Pictures(OpenPictureEncoder(video))
    {
        AVFormatContext* created = nullptr;
        Check(avformat_alloc_output_context2(&created, nullptr, "mp4", file.c_str()), "make an MP4 file");
        // Handed over at once, so that the context is freed if a later step throws.
        m_File.reset(created);
        // Tracks, tags and chapters must be in place before avformat_write_header, which fixes the
        // layout of the file.
        AddTracks();
        for (const auto& [key, value] : video.tags)
            av_dict_set(&created->metadata, key.c_str(), value.c_str(), 0);
        if (video.hasChapters)
            AddChapters(*created, Milliseconds());
        Check(avio_open(&created->pb, file.c_str(), AVIO_FLAG_WRITE), "create the file");
        AVDictionary* options = nullptr;
        if (!video.movieFlags.empty())
            av_dict_set(&options, "movflags", video.movieFlags.c_str(), 0);
        Check(avformat_write_header(created, &options), "begin the video");
        // Writing the header takes out the options it knows and leaves the others here.
        av_dict_free(&options);
    }

    void Write()
    {
        WritePictures();
        if (m_Sound)
            WriteSound();
        if (m_Subtitles)
            WriteSubtitle();
        if (m_CameraData)
            WriteCameraData();
        // Needs the output still open, as it flushes the packets held for interleaving and
        // completes the index of the samples.
        Check(av_write_trailer(m_File.get()), "end the video");
        Check(avio_closep(&m_File->pb), "close the video");
    }

private:
    // Widened before multiplying so that long videos don't overflow. The division drops the rest:
    // 10 pictures at 30 a second give 333.
    std::int64_t Milliseconds() const { return std::int64_t(m_Video.frames) * 1000 / m_Video.framesPerSecond; }

    // The picture tracks share one encoder, as do the sound tracks, so nothing is encoded twice.
    // An encoder that isn't wanted stays null, which is how Write knows to skip it.
    void AddTracks()
    {
        for (int track = 0; track < m_Video.tracks; ++track)
        {
            AVStream& stream = AddStream(*m_File, *m_Pictures);
            stream.avg_frame_rate = {m_Video.framesPerSecond, 1};
            if (m_Video.hasTimecode)
                av_dict_set(&stream.metadata, "timecode", "01:00:00:00", 0);
            if (m_Video.rotation != 0)
                Turn(stream, m_Video.rotation);
            m_Tracks.push_back({&stream, m_Pictures.get()});
        }
        if (m_Video.soundTracks > 0)
            m_Sound = OpenSoundEncoder();
        for (int track = 0; track < m_Video.soundTracks; ++track)
            m_Tracks.push_back({&AddStream(*m_File, *m_Sound), m_Sound.get()});
        if (m_Video.hasSubtitles)
            m_Subtitles = OpenSubtitleEncoder();
        if (m_Subtitles)
            m_Tracks.push_back({&AddStream(*m_File, *m_Subtitles), m_Subtitles.get()});
        if (m_Video.hasCameraData)
            m_CameraData = &AddCameraData(*m_File, m_Video.framesPerSecond);
    }

    void WritePictures()
    {
        Owned<AVFrame, av_frame_free> frame(av_frame_alloc());
        frame->width = m_Video.width;
        frame->height = m_Video.height;
        frame->format = AV_PIX_FMT_YUV420P;
        // Reads the size and format set above, so it must come after them.
        Check(av_frame_get_buffer(frame.get(), 0), "make a frame");
        for (int number = 0; number < m_Video.frames; ++number)
        {
            Paint(*frame, number);
            // Times are in units of one picture, and when given there must be one for each
            // picture.
            frame->pts = m_Video.times.empty() ? number : m_Video.times[std::size_t(number)];
            Encode(*m_Pictures, frame.get());
        }
        // A null frame tells the encoder that no more will come, so it gives up the packets it
        // still holds.
        Encode(*m_Pictures, nullptr);
    }

    void WriteSound()
    {
        Owned<AVFrame, av_frame_free> frame(av_frame_alloc());
        frame->nb_samples = m_Sound->frame_size;
        frame->format = m_Sound->sample_fmt;
        Check(av_channel_layout_copy(&frame->ch_layout, &m_Sound->ch_layout), "describe the sound");
        Check(av_frame_get_buffer(frame.get(), 0), "make a block of sound");
        // 500 milliseconds give 24,000 samples.
        const std::int64_t samples = Milliseconds() * SoundRate / 1000;
        for (std::int64_t at = 0; at < samples; at += frame->nb_samples)
        {
            Check(av_frame_make_writable(frame.get()), "make a block of sound");
            // The last block may be shorter. With blocks of 1,024, 24,000 samples make 23 full
            // ones and one of 448, and the loop then steps by the length just sent.
            frame->nb_samples = int(std::min<std::int64_t>(m_Sound->frame_size, samples - at));
            std::fill_n(reinterpret_cast<float*>(frame->data[0]), frame->nb_samples, 0.0f);
            frame->pts = at;
            Encode(*m_Sound, frame.get());
        }
        Encode(*m_Sound, nullptr);
    }

    // One line for the whole video.
    void WriteSubtitle()
    {
        AVSubtitleRect line{};
        line.type = SUBTITLE_ASS;
        // Names the style "Default", which SubtitleStyles declares.
        line.ass = av_strdup("0,0,Default,,0,0,0,,Shoot for the stars");
        AVSubtitleRect* lines[] = {&line};
        const AVSubtitle subtitle{.end_display_time = std::uint32_t(Milliseconds()), .num_rects = 1, .rects = lines};
        std::vector<std::uint8_t> bytes(1024);
        const int size = avcodec_encode_subtitle(m_Subtitles.get(), bytes.data(), int(bytes.size()), &subtitle);
        // Freed before the check, which may throw.
        av_free(line.ass);
        Check(size, "write a subtitle");
        // The packet only borrows these bytes. Cloning it in WriteCopies makes a real copy, as the
        // data has no reference count.
        m_Packet->data = bytes.data();
        m_Packet->size = size;
        m_Packet->pts = m_Packet->dts = 0;
        m_Packet->duration = Milliseconds();
        WriteCopies(*m_Subtitles);
        // `bytes` is about to go, so the shared packet must not keep pointing to it.
        m_Packet->data = nullptr;
        m_Packet->size = 0;
    }

    // A reading for each picture.
    void WriteCameraData()
    {
        std::uint8_t reading[16] = {};
        for (int number = 0; number < m_Video.frames; ++number)
        {
            // Writing leaves the packet blank, so its fields are set anew for each reading. The
            // muxer copies the data, as it isn't reference-counted, and so one array serves
            // throughout.
            m_Packet->data = reading;
            m_Packet->size = int(sizeof reading);
            m_Packet->pts = m_Packet->dts = number;
            m_Packet->duration = 1;
            m_Packet->stream_index = m_CameraData->index;
            av_packet_rescale_ts(m_Packet.get(), {1, m_Video.framesPerSecond}, m_CameraData->time_base);
            Check(av_interleaved_write_frame(m_File.get(), m_Packet.get()), "write a reading");
        }
    }

    void Encode(AVCodecContext& encoder, const AVFrame* frame)
    {
        Check(avcodec_send_frame(&encoder, frame), "encode");
        // One frame may yield no packet or several. The loop ends when the encoder wants more
        // input or has been drained.
        while (avcodec_receive_packet(&encoder, m_Packet.get()) == 0)
        {
            if (&encoder == m_Pictures.get())
            {
                // The muxer needs decoding times that rise, while the given display times may jump
                // back and forth. Counting packets gives 0, 1, 2 whatever order the pictures are
                // shown in.
                if (m_Video.isOutOfOrder)
                    m_Packet->dts = m_Decoded;
                m_Packet->duration = 1;
                ++m_Decoded;
            }
            WriteCopies(encoder);
            av_packet_unref(m_Packet.get());
        }
    }

    // To every track that the encoder's packets go to.
    void WriteCopies(const AVCodecContext& encoder)
    {
        for (const auto& [stream, source] : m_Tracks)
            if (source == &encoder)
            {
                // Rescaling changes the packet and writing takes it over, so each track gets its
                // own copy and the original stays as it was for the next.
                Owned<AVPacket, av_packet_free> copy(av_packet_clone(m_Packet.get()));
                copy->stream_index = stream->index;
                // If the stream counts in 1/15360 of a second, picture 2 at 30 a second becomes
                // 1024.
                av_packet_rescale_ts(copy.get(), encoder.time_base, stream->time_base);
                Check(av_interleaved_write_frame(m_File.get(), copy.get()), "write a packet");
            }
    }

    const Mp4Maker::Video& m_Video;
    Encoder m_Pictures, m_Sound, m_Subtitles;
    std::unique_ptr<AVFormatContext, decltype(&avformat_free_context)> m_File{nullptr, avformat_free_context};
    std::vector<std::pair<AVStream*, const AVCodecContext*>> m_Tracks;
    AVStream* m_CameraData = nullptr;
    Owned<AVPacket, av_packet_free> m_Packet{av_packet_alloc()};
    std::int64_t m_Decoded = 0;
};

// Boxes that hold boxes, and where in them the first begins.
std::optional<std::size_t> ChildrenAt(std::string_view type)
{
    // Counted from the end of the eight-byte header. In "stsd", for instance, four bytes of
    // version and flags and four of entry count precede the first child. A type not listed is
    // treated as having no children.
    constexpr std::pair<std::string_view, std::size_t> Containers[] = {
        {"moov", 0}, {"trak", 0}, {"mdia", 0}, {"minf", 0}, {"stbl", 0}, {"edts", 0}, {"udta", 0},  {"dinf", 0},
        {"mvex", 0}, {"moof", 0}, {"traf", 0}, {"ilst", 0}, {"meta", 4}, {"stsd", 8}, {"mp4v", 78}, {"mp4a", 28}};
    for (const auto& [container, at] : Containers)
        if (container == type)
            return at;
    return std::nullopt;
}

// Lengthens the box at `box`, and those between `begin` and `end` that hold it.
void Lengthen(std::string& file, std::size_t begin, std::size_t end, std::size_t box, std::size_t bytes)
{
    while (begin + 8 <= end)
    {
        // Walks the boxes side by side by their old sizes, as the new bytes aren't in the file
        // yet. If a "moov" of 100 holds a "trak" of 50 that grows by 12, they become 112 and 62,
        // and their neighbours keep their sizes.
        const std::size_t size = Mp4Maker::Get32(file, begin), contents = begin + 8;
        const bool holds = contents <= box && box < begin + size;
        if (holds || begin == box)
            Mp4Maker::Put32(file, begin, std::uint32_t(size + bytes));
        if (const auto children = ChildrenAt(std::string_view(file).substr(begin + 4, 4)); holds && children)
            Lengthen(file, contents + *children, begin + size, box, bytes);
        // Moves on by at least a header, so that a size below 8 cannot stall the loop.
        begin += std::max<std::size_t>(size, 8);
    }
}
} // namespace

bool Mp4Maker::HasEncoder(const std::string& name)
{
    // Depends on how the linked library was built.
    return avcodec_find_encoder_by_name(name.c_str()) != nullptr;
}

std::string Mp4Maker::Make(const Video& video)
{
    // This setting holds for the whole process, not just for this video.
    av_log_set_level(AV_LOG_QUIET);
    const TemporaryFolder folder;
    const Path file = folder.Get() / "made.mp4";
    // The Writer is a temporary, gone by the end of this statement, and Write has closed the file
    // by then. The folder lives on until the bytes have been read.
    Writer(video, file).Write();
    return Files::Read(file).value();
}

std::vector<std::size_t> Mp4Maker::FindAll(const std::string& file, std::string_view type)
{
    std::vector<std::size_t> boxes;
    // Starts at the last "moov", so bytes in the media data before it that happen to spell the
    // type are not taken for boxes. The type follows the 32-bit size, so a box begins 4 bytes
    // earlier. Without a "moov" the result is empty.
    for (std::size_t at = file.find(type, file.rfind("moov")); at != std::string::npos; at = file.find(type, at + 4))
        boxes.push_back(at - 4);
    return boxes;
}

std::size_t Mp4Maker::Find(const std::string& file, std::string_view type)
{
    const std::vector<std::size_t> boxes = FindAll(file, type);
    // Throws instead of returning a marker, so a caller can use the offset unchecked.
    if (boxes.empty())
        throw std::runtime_error(fmt::format("no {} box", type));
    return boxes.front();
}

void Mp4Maker::Put32(std::string& file, std::size_t at, std::uint32_t value)
{
    // Highest byte first: 300 is written as 0, 0, 1, 44. It overwrites bytes already there, and
    // `at` throws past the end.
    for (int byte = 0; byte < 4; ++byte)
        file.at(at + std::size_t(byte)) = char(value >> (24 - 8 * byte));
}

std::uint32_t Mp4Maker::Get32(const std::string& file, std::size_t at)
{
    std::uint32_t value = 0;
    // The cast keeps a byte of 128 or more from turning negative where char is signed, which would
    // set the higher bits.
    for (int byte = 0; byte < 4; ++byte)
        value = value << 8 | std::uint8_t(file.at(at + std::size_t(byte)));
    return value;
}

// Takes the size as given, so it may differ from what really follows. The type should be four
// characters for the header to be 8 bytes.
std::string Mp4Maker::Header(std::uint32_t size, std::string_view type)
{
    std::string header(4, '\0');
    Put32(header, 0, size);
    return header.append(type);
}

std::string Mp4Maker::Box(std::string_view type, std::string_view contents)
{
    // The size includes the header: 12 bytes of contents give 20.
    return Header(std::uint32_t(8 + contents.size()), type).append(contents);
}

void Mp4Maker::Append(std::string& file, std::size_t box, std::string_view bytes)
{
    // Read before Lengthen changes the size, as the new bytes go where the box ends now. Lengthen
    // in turn must run before the insertion, because it finds its way by the old layout. Offsets
    // at or past this point, found earlier by a caller, are out of date afterwards.
    const std::size_t end = box + Get32(file, box);
    Lengthen(file, 0, file.size(), box, bytes.size());
    file.insert(end, bytes);
}
