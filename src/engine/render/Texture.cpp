#include "engine/render/Texture.h"

#include <spng.h>
#include <stb_image_write.h>
#include <turbojpeg.h>

#include <array>
#include <utility>

namespace
{
constexpr std::size_t PngRoomBesidesPixels = 1 << 20; // text, colour profile and the like, in the file and in memory
constexpr int MostJpegScans = 100;                    // encoders write about ten
constexpr int MostHalvings = 3;                       // TurboJPEG scales by 1/2, 1/4 and 1/8 while it decodes
// A PNG, and the coefficients of a progressive JPEG, are held at their declared size while they decode, whatever they
// come back as: at this side, 4 MiB of pixels, or 6 MiB of coefficients and tens of milliseconds for a hundred scans.
constexpr int LongestSideHeldWhole = 1024;

std::size_t Offset(Size2 size, int x, int y)
{
    return 4 * (std::size_t(y) * std::size_t(size.x) + std::size_t(x));
}

// The longest side that a picture drawn at `drawnSide` may declare: what the halvings bring down to that side, and for
// a picture held whole while it decodes, no more than is drawn or LongestSideHeldWhole.
int LongestDeclaredSide(int drawnSide, bool heldWhole)
{
    const int reach = std::min(Picture::LongestSide, std::min(drawnSide, Picture::LongestSide) << MostHalvings);
    return heldWhole ? std::min(reach, std::max(drawnSide, LongestSideHeldWhole)) : reach;
}

// How often a picture of this size can be halved and still cover `drawnSide`.
int HalvingsFor(Size2 size, int drawnSide)
{
    int halvings = 0;
    while (halvings < MostHalvings && std::max(size.x, size.y) >> (halvings + 1) >= drawnSide)
        ++halvings;
    return halvings;
}

std::array<std::uint8_t, 4> ToBytes(Colour colour)
{
    const auto byte = [](float value) { return std::uint8_t(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0); };
    return {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
}

// The most bytes that a PNG of its size needs: every row stored uncompressed, twice over to cover interlacing and the
// framing of chunks and blocks, and room for the other chunks. Past it, the file holds padding, which would only cost
// the reader time.
std::size_t LongestPng(const spng_ihdr& header)
{
    constexpr std::array<std::size_t, 7> channels = {1, 0, 3, 1, 2, 0, 4}; // by colour type, which the reader checked
    const std::size_t rowBytes = 1 + (header.width * channels[header.color_type] * header.bit_depth + 7) / 8;
    return 2 * header.height * rowBytes + PngRoomBesidesPixels;
}

// Each pixel is the mean of a square of `1 << halvings` pixels on a side, weighted by their opacity, so that the
// colour of a transparent pixel does not tint the opaque ones beside it.
Picture Halved(const Picture& picture, int halvings)
{
    const int side = 1 << halvings;
    const Size2 from = picture.m_Size, to = (from + side - 1) / side;
    Picture half;
    half.m_Size = to;
    half.m_Pixels.resize(Offset(to, 0, to.y));
    for (int y = 0; y < to.y; ++y)
        for (int x = 0; x < to.x; ++x)
        {
            std::array<unsigned, 4> sums{};
            int count = 0;
            for (int fromY = y * side; fromY < std::min((y + 1) * side, from.y); ++fromY)
                for (int fromX = x * side; fromX < std::min((x + 1) * side, from.x); ++fromX, ++count)
                {
                    const std::uint8_t* pixel = &picture.m_Pixels[Offset(from, fromX, fromY)];
                    for (int channel = 0; channel < 3; ++channel)
                        sums[channel] += unsigned(pixel[channel]) * pixel[3];
                    sums[3] += pixel[3];
                }
            std::uint8_t* pixel = &half.m_Pixels[Offset(to, x, y)];
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = std::uint8_t(sums[3] ? (sums[channel] + sums[3] / 2) / sums[3] : 0);
            pixel[3] = std::uint8_t((sums[3] + unsigned(count) / 2) / unsigned(count));
        }
    return half;
}

// Decodes the rows one by one as they are inflated, so it never holds more than the picture that the header declares.
// libspng cannot scale, so the picture is halved once it is whole.
std::optional<Picture> DecodePng(std::string_view bytes, int drawnSide)
{
    const std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> context(spng_ctx_new(0), spng_ctx_free);
    spng_ctx* png = context.get();
    spng_ihdr header{};
    std::size_t length = 0;
    if (!png || spng_set_image_limits(png, Picture::LongestSide, Picture::LongestSide) ||
        spng_set_chunk_limits(png, PngRoomBesidesPixels, PngRoomBesidesPixels) ||
        spng_set_png_buffer(png, bytes.data(), bytes.size()) || spng_get_ihdr(png, &header) ||
        bytes.size() > LongestPng(header) ||
        std::max(header.width, header.height) > unsigned(LongestDeclaredSide(drawnSide, true)) ||
        spng_decoded_image_size(png, SPNG_FMT_RGBA8, &length))
        return std::nullopt;

    Picture picture;
    picture.m_Size = {int(header.width), int(header.height)};
    picture.m_Pixels.resize(length);
    if (spng_decode_image(png, picture.m_Pixels.data(), length, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS))
        return std::nullopt;
    const int halvings = HalvingsFor(picture.m_Size, drawnSide);
    return halvings ? Halved(picture, halvings) : picture;
}

// Each scan passes over every block of the picture however few bytes it holds, so a small file of many scans would keep
// the decoder busy for minutes. Every scan starts with these two bytes, which entropy-coded data never holds, so
// counting them anywhere in the file can only overcount. Counts up to one past the most.
int ScansIn(std::string_view jpeg)
{
    int scans = 0;
    for (std::size_t at = jpeg.find("\xFF\xDA"); at != jpeg.npos && scans <= MostJpegScans;
         at = jpeg.find("\xFF\xDA", at + 2))
        ++scans;
    return scans;
}

// The decoder keeps the coefficients of the whole declared picture, however far it scales, for a progressive frame
// (Huffman or arithmetic coded), for a picture of more than one scan, and for a scan that leaves out some of the
// frame's components, since scans of the others would follow. Markers found anywhere only overcount, so in a file of
// one scan the one found is the decoder's; its fifth byte counts the components in it.
bool IsHeldWhole(std::string_view jpeg, int scans, int colours)
{
    if (scans > 1 || jpeg.find("\xFF\xC2") != jpeg.npos || jpeg.find("\xFF\xCA") != jpeg.npos)
        return true;
    const unsigned components = colours == TJCS_GRAY ? 1 : colours == TJCS_CMYK || colours == TJCS_YCCK ? 4 : 3;
    const std::size_t scan = jpeg.find("\xFF\xDA");
    return scan == jpeg.npos || scan + 4 >= jpeg.size() || std::uint8_t(jpeg[scan + 4]) != components;
}

// Decodes into a buffer of the declared size, scaled down while it still covers `drawnSide`, once the file has few
// enough scans.
std::optional<Picture> DecodeJpeg(std::string_view bytes, int drawnSide)
{
    const int scans = ScansIn(bytes);
    if (scans > MostJpegScans)
        return std::nullopt;
    const std::unique_ptr<void, int (*)(tjhandle)> context(tjInitDecompress(), tjDestroy);
    tjhandle jpeg = context.get();
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    Size2 size;
    int subsampling = 0, colours = 0;
    if (!jpeg || tjDecompressHeader3(jpeg, data, bytes.size(), &size.x, &size.y, &subsampling, &colours) != 0 ||
        std::min(size.x, size.y) < 1 ||
        std::max(size.x, size.y) > LongestDeclaredSide(drawnSide, IsHeldWhole(bytes, scans, colours)))
        return std::nullopt;

    const tjscalingfactor scale{1, 1 << HalvingsFor(size, drawnSide)};
    Picture picture({TJSCALED(size.x, scale), TJSCALED(size.y, scale)});
    if (tjDecompress2(jpeg, data, bytes.size(), picture.m_Pixels.data(), picture.m_Size.x, 0, picture.m_Size.y,
                      TJPF_RGBA, TJFLAG_ACCURATEDCT) != 0 &&
        tjGetErrorCode(jpeg) != TJERR_WARNING) // such as bytes after the end, which encoders leave
        return std::nullopt;
    return picture;
}
} // namespace

Picture::Picture(Size2 size, Colour fill) : m_Size(size), m_Pixels(Offset(size, 0, size.y))
{
    const auto bytes = ToBytes(fill);
    for (auto pixel = m_Pixels.begin(); pixel != m_Pixels.end();)
        pixel = std::ranges::copy(bytes, pixel).out;
}

Colour Picture::Get(int x, int y) const
{
    const std::uint8_t* pixel = &m_Pixels[Offset(m_Size, x, y)];
    return {float(pixel[0]) / 255, float(pixel[1]) / 255, float(pixel[2]) / 255, float(pixel[3]) / 255};
}

void Picture::Set(int x, int y, Colour colour)
{
    std::ranges::copy(ToBytes(colour), &m_Pixels[Offset(m_Size, x, y)]);
}

std::string Picture::EncodePng(bool withAlpha) const
{
    std::vector<std::uint8_t> kept;
    kept.reserve(m_Pixels.size());
    for (std::size_t i = 0; i < m_Pixels.size(); ++i)
        if (withAlpha || i % 4 != 3)
            kept.push_back(m_Pixels[i]);

    std::string png;
    const auto append = [](void* target, void* bytes, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), std::size_t(count));
    };
    stbi_write_png_to_func(append, &png, m_Size.x, m_Size.y, withAlpha ? 4 : 3, kept.data(), 0);
    return png;
}

std::optional<Picture> Picture::Decode(std::string_view bytes, int drawnSide)
{
    if (drawnSide < 1)
        return std::nullopt;
    if (bytes.starts_with("\x89PNG"))
        return DecodePng(bytes, drawnSide);
    if (bytes.starts_with("\xFF\xD8"))
        return DecodeJpeg(bytes, drawnSide);
    return std::nullopt;
}

const Picture& Texture::GetPicture() const
{
    if (m_Paint)
        m_Picture = std::exchange(m_Paint, nullptr)();
    return m_Picture;
}

Picture& Texture::Edit()
{
    GetPicture();
    m_Changed = true;
    return m_Picture;
}
