#include "engine/render/BoxAverage.h"
#include "engine/render/JpegLayout.h"
#include "engine/render/PictureDecoders.h"

#include <turbojpeg.h>

namespace
{
constexpr int MostJpegScans = 100; // encoders write about ten
// A picture held whole while it decodes: 16 MiB of coefficients holds one of 2048 by 2048 at 4:2:0.
constexpr std::size_t MostCoefficientBytes = 16 << 20;
// A scan costs a decoding step for every block that it covers, even with next to no bytes, so a small file of many
// scans could keep the decoder busy for far longer than a real picture does. The usual scans of a progressive picture
// of 2048 by 2048 at 4:2:0 visit half this; all of it takes about 20 ms with next to no bytes.
constexpr std::int64_t MostBlockVisits = 1 << 20;

// Whether the file could cost far more to decode than a real picture of its size. The game's own pictures are trusted
// with more: arithmetic coding, which spends next to no bytes on a block, and any size that fits the side.
bool CostsTooMuch(const JpegLayout& layout, bool fromOutside)
{
    if (layout.m_Scans > MostJpegScans || std::max(layout.m_Size.x, layout.m_Size.y) > Picture::LongestSide)
        return true;
    if (!fromOutside)
        return false;
    if (!layout.IsOrdinaryFrame())
        return true;
    return layout.IsHeldWhole() &&
           (layout.CoefficientBytes() > MostCoefficientBytes || layout.BlockVisits() > MostBlockVisits);
}

// The smallest of the decoder's scales, none past one, at which the picture still covers `drawnSide`.
tjscalingfactor ScaleFor(Size2 size, int drawnSide)
{
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    tjscalingfactor smallest{1, 1};
    for (int i = 0; factors && i < count; ++i)
    {
        const tjscalingfactor factor = factors[i];
        if (factor.num * smallest.denom < smallest.num * factor.denom &&
            TJSCALED(std::max(size.x, size.y), factor) >= drawnSide)
            smallest = factor;
    }
    return smallest;
}
} // namespace

// The decoder scales while it decodes, by eighths, and what it still leaves far larger than drawn is averaged down.
std::optional<Picture> DecodeJpeg(std::string_view bytes, int drawnSide, bool fromOutside)
{
    const std::optional<JpegLayout> layout = JpegLayout::Read(bytes, MostJpegScans);
    const std::unique_ptr<void, int (*)(tjhandle)> context(tjInitDecompress(), tjDestroy);
    if (!layout || CostsTooMuch(*layout, fromOutside) || !context)
        return std::nullopt;

    const tjscalingfactor scale = ScaleFor(layout->m_Size, drawnSide);
    Picture picture({TJSCALED(layout->m_Size.x, scale), TJSCALED(layout->m_Size.y, scale)});
    // A warning stops it too: it means damaged data, which would be shown half decoded.
    if (tjDecompress2(context.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      picture.m_Pixels.data(), picture.m_Size.x, 0, picture.m_Size.y, TJPF_RGBA,
                      TJFLAG_ACCURATEDCT | TJFLAG_STOPONWARNING) != 0)
        return std::nullopt;
    if (const int halvings = HalvingsFor(picture.m_Size, drawnSide))
        return BoxAverage::Of(picture, halvings);
    return picture;
}
