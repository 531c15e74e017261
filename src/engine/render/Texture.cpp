/*
 * Stores pictures as RGBA bytes, writes them as PNG, picks a decoder by a file's first bytes, and
 * paints a texture's picture when it is first asked for.
 */
#include "engine/render/Texture.h"

#include "engine/render/PictureDecoders.h"

#include <stb_image_write.h>

#include <array>
#include <utility>

namespace
{
// Where a pixel's four bytes start: in a picture 10 wide, (3, 2) is at 92. Nothing is checked, so
// callers keep x and y inside the picture.
std::size_t Offset(Size2 size, int x, int y)
{
    return 4 * (std::size_t(y) * std::size_t(size.x) + std::size_t(x));
}

std::array<std::uint8_t, 4> ToBytes(Colour colour)
{
    // Clamps, then rounds: 0.5 gives 128, and a NaN fails the comparison and gives 0.
    const auto byte = [](float value) { return std::uint8_t(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0); };
    return {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
}
} // namespace

// The row just past the last one starts at the total byte count, hence the buffer's size.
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

namespace
{
std::optional<Picture> DecodeEither(std::string_view bytes, const PictureUse& use, bool fromOutside)
{
    if (bytes.starts_with("\x89PNG"))
        return DecodePng(bytes, use, fromOutside);
    if (bytes.starts_with("\xFF\xD8"))
        return DecodeJpeg(bytes, use, fromOutside);
    return std::nullopt;
}
} // namespace

std::optional<Picture> Picture::Decode(std::string_view bytes)
{
    // The file's own size serves as its limit, so only the side is bounded here.
    return DecodeEither(bytes, PictureUse{LongestSide, bytes.size()}, false);
}

std::optional<Picture> Picture::Decode(std::string_view bytes, const PictureUse& use)
{
    // Refused before a single byte is looked at.
    if (use.drawnSide < 1 || bytes.size() > use.largestFile)
        return std::nullopt;
    return DecodeEither(bytes, use, true);
}

const Picture& Texture::GetPicture() const
{
    // The exchange empties m_Paint before the painter runs, so it runs once. This changes the
    // texture although the method is const, so threads must not share the first call.
    if (m_Paint)
        m_Picture = std::exchange(m_Paint, nullptr)();
    return m_Picture;
}

Picture& Texture::Edit()
{
    // Paint first, or a painter still waiting would later overwrite the edits.
    GetPicture();
    m_Changed = true;
    return m_Picture;
}
