#pragma once

#include "engine/core/Colour.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// What a picture from outside is fetched and decoded for. A use's limits are kept here alone: its fetch refuses a file
// past them, and the decoders keep to its side and refuse a file that would cost far more than a real picture.
struct PictureUse
{
    int drawnSide;           // pixels: the longest side at which it is drawn; it comes back at about that, covering it
    std::size_t largestFile; // bytes of its file, however it arrives
};

namespace PictureUses
{
inline constexpr PictureUse Avatar{128, 4 << 20}; // a player's picture, at the side at which the lists ask and keep it
// The share sheet's picture: more than the sheet draws it at on a large phone; a phone's photo, or a share picture as
// a PNG, with room.
inline constexpr PictureUse Story{1024, 8 << 20};
} // namespace PictureUses

// Pixels in memory: 8-bit RGBA, rows from the top.
struct Picture
{
    Picture() = default;
    explicit Picture(Size2 size, Colour fill = Transparent);

    Colour Get(int x, int y) const;
    void Set(int x, int y, Colour colour);

    std::string EncodePng(bool withAlpha = false) const;
    // PNG or JPEG: the game's own, trusted with any size up to the longest side, or one from outside, for its use.
    // None for a damaged file, never a part of one. Safe on any thread.
    static std::optional<Picture> Decode(std::string_view bytes);
    static std::optional<Picture> Decode(std::string_view bytes, const PictureUse& use);
    static constexpr int LongestSide = 4096; // a few downloaded bytes can claim gigabytes of pixels

    Size2 m_Size;
    std::vector<std::uint8_t> m_Pixels;
};

// What a graphics back end keeps for a texture, mesh or shader. The owner never looks inside.
struct RenderHandle
{
    virtual ~RenderHandle() = default;
};

// A picture that can be drawn. Texture coordinates run from its top left.
class Texture
{
public:
    explicit Texture(Picture picture = {}) : m_Picture(std::move(picture)) {}
    explicit Texture(std::function<Picture()> paint) : m_Paint(std::move(paint)) {} // painted when it is first needed

    const Picture& GetPicture() const;
    Picture& Edit(); // it is uploaded again before it is next drawn
    Size2 Size() const { return GetPicture().m_Size; }

    bool m_Repeats = false;
    bool m_Mipmaps = false;
    mutable std::unique_ptr<RenderHandle> m_Handle;
    mutable bool m_Changed = true;

private:
    mutable Picture m_Picture;
    mutable std::function<Picture()> m_Paint;
};

using SharedTexture = std::shared_ptr<Texture>;
