#pragma once

#include "engine/core/Colour.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// What a picture from outside is fetched and decoded for. A use's limits are kept here alone: its fetch refuses a file
// past them, and the decoders keep to its side, to the room and the work that it allows, and refuse a file that would
// take more.
struct PictureUse
{
    int drawnSide;           // pixels: the longest side at which it is drawn; it comes back at about that, covering it
    std::size_t largestFile; // bytes of its file, however it arrives
    // Bytes that a JPEG held whole while it decodes may keep: its coefficients, 128 bytes a block of 8 by 8 pixels.
    // 24 MiB holds a picture of 2048 by 2048 at full chroma, or of 3840 by 2160 at 4:2:0. Held-whole decodes run one
    // at a time, so this is the most that outside pictures hold at once.
    std::size_t heldWhole = 24 << 20;
    // The work that a PNG's decode may take, in the units in which the PNG reader weighs its rows and reads (about a
    // tenth of a nanosecond of a desktop core each): what the costliest ordinary PNG that the use's file limit admits
    // counts, and a tenth more. For a player's picture that is flat art of 2048 by 2048 in RGBA as PIL writes it, 680
    // million (62 ms), beside a photo of 1600 by 1600 that fills 4 MiB, 520 million (48 ms), and a phone's screenshot
    // of 1284 by 2778, 490 million; timed on one core of the desktop that build/bench runs on, on files that
    // ImageMagick, PIL, ffmpeg, optipng and zopflipng wrote.
    std::int64_t pngWork = 750'000'000;
    // Whether a decode from outside also gives up once its thread has spent more processor time than its budget
    // stands for, which bounds what the count cannot see. Off where the same bytes must always show the same: in a
    // replay, as DecodeTexture.h weighs every decode from outside, and in a test that weighs the count alone.
    bool isTimed = true;
};

namespace PictureUses
{
inline constexpr PictureUse Avatar{128, 4 << 20}; // a player's picture, at the side at which the lists ask and keep it
// The share sheet's picture: more than the sheet draws it at on a large phone; a phone's photo, or a share picture as
// a PNG, with room. One is decoded at a time, and the sheet waits for it, so a PNG may take what the costliest
// ordinary share picture does: a progressive JPEG of 3840 by 2160 that fills 8 MiB, 245 ms, beside a photo PNG that
// fills it, 1,060 million (97 ms), and flat RGBA art of 2896 as PIL writes it, 1,600 million (131 ms).
inline constexpr PictureUse Story{1024, 8 << 20, 24 << 20, 2'500'000'000};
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
    // Set by the fetch that decoded it from outside bytes, whatever its corners hold: a round frame shows it within
    // its oval, its middle covering the frame. The game's own pictures are drawn whole, so a round one keeps its edge.
    bool m_FromOutside = false;
    mutable std::unique_ptr<RenderHandle> m_Handle;
    mutable bool m_Changed = true;

private:
    mutable Picture m_Picture;
    mutable std::function<Picture()> m_Paint;
};

using SharedTexture = std::shared_ptr<Texture>;
