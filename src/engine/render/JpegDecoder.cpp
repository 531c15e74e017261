#include "engine/core/Worker.h"
#include "engine/render/BoxAverage.h"
#include "engine/render/JpegLayout.h"
#include "engine/render/PictureDecoders.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs it first
#include <cstring>
#include <mutex>

#include <jerror.h>
#include <jpeglib.h>

namespace
{
constexpr int MostJpegScans = 100; // encoders write about ten
// A scan costs a decoding step for every block that it covers, even with next to no bytes, so a small file of many
// scans could keep the decoder busy for far longer than a real picture does. The usual scans of a progressive picture
// of 2048 by 2048 at 4:2:0 visit half this, and of 3840 by 2160 at 4:2:0 just under it; all of it takes about 20 ms
// with next to no bytes.
constexpr std::int64_t MostBlockVisits = 1 << 20;

// Whether the file could cost far more to decode than a real picture of its size. The game's own pictures are trusted
// with more: arithmetic coding, which spends next to no bytes on a block, and any size that fits the side.
bool CostsTooMuch(const JpegLayout& layout, const PictureUse& use, bool fromOutside)
{
    if (layout.m_Scans > MostJpegScans || std::max(layout.m_Size.x, layout.m_Size.y) > Picture::LongestSide)
        return true;
    if (!fromOutside)
        return false;
    if (!layout.IsOrdinaryFrame())
        return true;
    return layout.IsHeldWhole() &&
           (layout.CoefficientBytes() > use.heldWhole || layout.BlockVisits() > MostBlockVisits);
}

// The smallest of the decoder's scales, in eighths and none past one, at which the picture still covers `drawnSide`.
int EighthsFor(Size2 size, int drawnSide)
{
    int eighths = 1;
    while (eighths < 8 && (std::max(size.x, size.y) * eighths + 7) / 8 < drawnSide)
        ++eighths;
    return eighths;
}

// What the decoder reports, and where it leaves to when it stops: libjpeg's errors cannot return.
struct Reports : jpeg_error_mgr
{
    std::jmp_buf stop;
    bool mayEndEarly = false; // the file's scans are whole, so an end marker that never comes loses nothing
};

[[noreturn]] void Stop(j_common_ptr decoder)
{
    std::longjmp(static_cast<Reports*>(decoder->err)->stop, 1);
}

// A warning that says the picture is damaged stops the decode: it would be shown half decoded. Stray bytes between
// markers, an unknown JFIF revision or a damaged colour profile leave it whole, as does a missing end marker once
// every scan has come; a file cut short in a scan warns that its data ended early too, and is refused for that.
void Warn(j_common_ptr decoder, int level)
{
    const Reports& reports = *static_cast<Reports*>(decoder->err);
    const int code = reports.msg_code;
    const bool leavesItWhole = code == JWRN_EXTRANEOUS_DATA || code == JWRN_JFIF_MAJOR || code == JWRN_BOGUS_ICC ||
                               (code == JWRN_JPEG_EOF && reports.mayEndEarly);
    if (level < 0 && !leavesItWhole)
        Stop(decoder);
}

// Between the steps of a decode (a row of blocks of a scan, a row of output): a quit does not wait for the rest.
void GiveUpWhenEnding(j_common_ptr decoder)
{
    if (Worker::IsStopping())
        Stop(decoder);
}

// The decoder and what it reports to, destroyed whether or not it stopped.
struct Decoder
{
    Decoder()
    {
        info.err = jpeg_std_error(&reports);
        reports.error_exit = Stop;
        reports.emit_message = Warn;
        progress.progress_monitor = GiveUpWhenEnding;
    }
    ~Decoder() { jpeg_destroy_decompress(&info); } // safe on one never created: its memory is still null

    jpeg_decompress_struct info{};
    Reports reports{};
    jpeg_progress_mgr progress{};
};

// CMYK and YCCK come out as CMYK, stored inverted as Adobe's software writes it and as browsers read it: 255 is no ink.
void CmykToRgba(std::uint8_t* row, std::size_t pixels)
{
    for (std::uint8_t* pixel = row; pixel != row + 4 * pixels; pixel += 4)
    {
        const unsigned black = pixel[3];
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = std::uint8_t((pixel[channel] * black + 127) / 255);
        pixel[3] = 255;
    }
}

// Everything that libjpeg may leave by its jump, with nothing between the jump's two ends that has a destructor: what
// outlives a stop is the caller's. Each row goes to `average` as it is decoded.
bool Decompress(Decoder& decoder, std::string_view bytes, int eighths, std::vector<std::uint8_t>& row,
                BoxAverage& average)
{
    jpeg_decompress_struct& info = decoder.info;
    if (setjmp(decoder.reports.stop))
        return false;
    jpeg_create_decompress(&info);
    info.progress = &decoder.progress;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    const bool isCmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = isCmyk ? JCS_CMYK : JCS_EXT_RGBA;
    info.scale_num = unsigned(eighths);
    info.scale_denom = 8;
    info.dct_method = JDCT_ISLOW;
    jpeg_start_decompress(&info); // a picture held whole reads every scan here
    if (Size2(int(info.output_width), int(info.output_height)) != average.From())
        return false;
    while (info.output_scanline < info.output_height)
    {
        JSAMPROW rows[] = {row.data()};
        const int y = int(info.output_scanline);
        if (jpeg_read_scanlines(&info, rows, 1) != 1)
            return false;
        if (isCmyk)
            CmykToRgba(row.data(), info.output_width);
        average.Add(y, row.data());
    }
    jpeg_finish_decompress(&info); // reads to the end marker, so that a warning there is heard
    return true;
}

// EXIF's orientation says where the stored picture's first row and column lie as it is shown; each of the eight is
// a swap of rows and columns, or none, followed by mirroring either way or both.
Picture Upright(Picture stored, int orientation)
{
    constexpr struct
    {
        bool swaps, mirrorsX, mirrorsY;
    } turns[] = {{false, false, false}, {false, true, false}, {false, true, true}, {false, false, true},
                 {true, false, false},  {true, false, true},  {true, true, true},  {true, true, false}};
    if (orientation <= 1 || orientation > 8)
        return stored;
    const auto turn = turns[orientation - 1];
    const Size2 from = stored.m_Size;
    Picture shown(turn.swaps ? Size2(from.y, from.x) : from);
    for (int y = 0; y < shown.m_Size.y; ++y)
        for (int x = 0; x < shown.m_Size.x; ++x)
        {
            const int u = turn.swaps ? y : x, v = turn.swaps ? x : y;
            const std::size_t at = std::size_t(turn.mirrorsY ? from.y - 1 - v : v) * std::size_t(from.x) +
                                   std::size_t(turn.mirrorsX ? from.x - 1 - u : u);
            std::memcpy(&shown.m_Pixels[4 * (std::size_t(y) * std::size_t(shown.m_Size.x) + std::size_t(x))],
                        &stored.m_Pixels[4 * at], 4);
        }
    return shown;
}

// Held-whole decodes from outside run one at a time, so that the room they hold is never held twice over. The game
// decodes them on its one worker, one after another already; the lock keeps the bound for any other caller, since
// Picture::Decode is safe on any thread. The game's own, on the main thread, never wait for it.
std::mutex g_HeldWhole;

// The decoder scales while it decodes, by eighths, and what it still leaves far larger than drawn is averaged down as
// its rows come; the decoder is gone before the picture is turned upright.
std::optional<Picture> DecodeJpegAsStored(std::string_view bytes, const JpegLayout& layout, const PictureUse& use,
                                          bool fromOutside)
{
    const int eighths = EighthsFor(layout.m_Size, use.drawnSide);
    const Size2 size = (layout.m_Size * eighths + 7) / 8;
    BoxAverage average(size, HalvingsFor(size, use.drawnSide), true);
    std::vector<std::uint8_t> row(4 * std::size_t(size.x));
    std::unique_lock heldWhole(g_HeldWhole, std::defer_lock); // before the decoder, so that its room goes first
    if (fromOutside && layout.IsHeldWhole())
        heldWhole.lock();
    Decoder decoder;
    decoder.reports.mayEndEarly = layout.IsWhole();
    if (!Decompress(decoder, bytes, eighths, row, average))
        return std::nullopt;
    return average.Finish();
}
} // namespace

std::optional<Picture> DecodeJpeg(std::string_view bytes, const PictureUse& use, bool fromOutside)
{
    const std::optional<JpegLayout> layout = JpegLayout::Read(bytes, MostJpegScans);
    if (!layout || CostsTooMuch(*layout, use, fromOutside))
        return std::nullopt;
    std::optional<Picture> stored = DecodeJpegAsStored(bytes, *layout, use, fromOutside);
    return stored ? std::optional(Upright(std::move(*stored), layout->m_Orientation)) : std::nullopt;
}
