#pragma once

#include "engine/core/Colour.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Pixels in memory: 8-bit RGBA, rows from the top.
struct Picture
{
    Picture() = default;
    explicit Picture(Size2 size, Colour fill = Transparent);

    Colour Get(int x, int y) const;
    void Set(int x, int y, Colour colour);

    std::string EncodePng(bool withAlpha = false) const;
    // PNG or JPEG. A picture from outside gives the longest side at which it is drawn, in pixels: it comes back at
    // about that side, covering it, and one that would cost far more than a real picture to decode is refused. None
    // for a damaged file, never a part of one. Safe on any thread.
    static std::optional<Picture> Decode(std::string_view bytes, int drawnSide = LongestSide);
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
