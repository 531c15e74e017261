#include "engine/render/JpegLayout.h"

#include <algorithm>

namespace
{
constexpr std::uint8_t Baseline = 0xC0, Extended = 0xC1, Progressive = 0xC2, StartOfScan = 0xDA, EndOfImage = 0xD9;
constexpr std::size_t BlockBytes = 64 * 2; // 64 coefficients of 16 bits

std::uint8_t Byte(std::string_view bytes, std::size_t at)
{
    return std::uint8_t(bytes[at]);
}

std::size_t BigEndian16(std::string_view bytes, std::size_t at)
{
    return std::size_t(Byte(bytes, at)) << 8 | Byte(bytes, at + 1);
}

// SOF0 to SOF15, less DHT (0xC4), JPG (0xC8) and DAC (0xCC), which share their range.
bool IsFrame(std::uint8_t marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that stand alone, with no length after them: the restarts, and TEM.
bool StandsAlone(std::uint8_t marker)
{
    return (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01;
}

// Where the marker after a scan's coded data starts. In coded data, 0xFF is followed by 0x00 (a stuffed byte) or by a
// restart marker, and it may be repeated as fill: anything else ends the data. The end of the file when none is found.
std::size_t AfterCodedData(std::string_view jpeg, std::size_t at)
{
    for (at = jpeg.find('\xFF', at); at != jpeg.npos; at = jpeg.find('\xFF', at))
    {
        std::size_t next = at + 1;
        while (next < jpeg.size() && Byte(jpeg, next) == 0xFF)
            ++next;
        if (next == jpeg.size())
            break;
        if (Byte(jpeg, next) != 0x00 && !StandsAlone(Byte(jpeg, next)))
            return next - 1;
        at = next + 1;
    }
    return jpeg.size();
}

std::int64_t Times(Size2 size)
{
    return std::int64_t(size.x) * size.y;
}

int RoundUp(int value, int multiple)
{
    return (value + multiple - 1) / multiple * multiple;
}
} // namespace

std::optional<JpegLayout> JpegLayout::Read(std::string_view jpeg, int mostScans)
{
    JpegLayout layout;
    std::size_t at = 2; // past the start of the image
    while (layout.m_Scans <= mostScans)
    {
        if (at >= jpeg.size() || Byte(jpeg, at) != 0xFF) // bytes between segments, or the end of a file cut short
            return std::nullopt;
        while (at < jpeg.size() && Byte(jpeg, at) == 0xFF)
            ++at;
        const std::uint8_t marker = at < jpeg.size() ? Byte(jpeg, at++) : 0x00;
        if (marker == EndOfImage)
            return layout;
        if (StandsAlone(marker))
            continue;
        const std::size_t length = at + 2 <= jpeg.size() ? BigEndian16(jpeg, at) : 0;
        if (marker == 0x00 || length < 2 || at + length > jpeg.size())
            return std::nullopt;
        const std::string_view segment = jpeg.substr(at + 2, length - 2);
        at += length;
        if (IsFrame(marker) && !layout.ReadFrame(marker, segment))
            return std::nullopt;
        if (marker == StartOfScan && !layout.ReadScan(segment))
            return std::nullopt;
        if (marker == StartOfScan)
            at = AfterCodedData(jpeg, at);
    }
    return layout;
}

bool JpegLayout::IsHeldWhole() const
{
    return m_Frame == Progressive || m_Scans > 1 || m_ScanLeavesOutComponents;
}

bool JpegLayout::IsOrdinaryFrame() const
{
    return m_Frame == Baseline || m_Frame == Extended || m_Frame == Progressive;
}

// The decoder pads each component's blocks to whole units of its sampling factors.
std::size_t JpegLayout::CoefficientBytes() const
{
    std::size_t bytes = 0;
    for (int i = 0; i < m_ComponentCount; ++i)
    {
        const Component& component = m_Components[std::size_t(i)];
        const Size2 blocks = BlocksOf(component);
        bytes += std::size_t(RoundUp(blocks.x, component.across)) * std::size_t(RoundUp(blocks.y, component.down));
    }
    return bytes * BlockBytes;
}

// Precision, height, width and the components, each with an identifier, its sampling factors and a table.
bool JpegLayout::ReadFrame(std::uint8_t marker, std::string_view segment)
{
    if (m_Frame || segment.size() < 6) // the decoder takes one frame
        return false;
    m_Frame = marker;
    m_Size = {int(BigEndian16(segment, 3)), int(BigEndian16(segment, 1))};
    m_ComponentCount = Byte(segment, 5);
    if (m_Size.x < 1 || m_Size.y < 1 || m_ComponentCount < 1 || m_ComponentCount > 4 ||
        segment.size() < 6 + 3 * std::size_t(m_ComponentCount))
        return false;
    for (int i = 0; i < m_ComponentCount; ++i)
    {
        const std::size_t at = 6 + 3 * std::size_t(i);
        Component& component = m_Components[std::size_t(i)];
        component = {Byte(segment, at), std::uint8_t(Byte(segment, at + 1) >> 4),
                     std::uint8_t(Byte(segment, at + 1) & 15)};
        if (component.across < 1 || component.across > 4 || component.down < 1 || component.down > 4)
            return false;
    }
    return true;
}

// A scan of one component passes over its blocks; one of several, over units holding each one's sampling factors'
// worth of blocks, which cover the picture.
bool JpegLayout::ReadScan(std::string_view segment)
{
    const int count = segment.empty() ? 0 : Byte(segment, 0);
    if (count < 1 || count > m_ComponentCount || segment.size() < 1 + 2 * std::size_t(count))
        return false;
    const auto begin = m_Components.begin(), end = begin + m_ComponentCount;
    auto only = end;
    int blocksInUnit = 0;
    for (int i = 0; i < count; ++i)
    {
        only = std::find_if(begin, end,
                            [id = Byte(segment, 1 + 2 * std::size_t(i))](auto& each) { return each.id == id; });
        if (only == end)
            return false;
        blocksInUnit += only->across * only->down;
    }
    const Size2 unit = 8 * MostSampling();
    m_BlockVisits += count == 1 ? Times(BlocksOf(*only)) : Times((m_Size + unit - 1) / unit) * blocksInUnit;
    m_ScanLeavesOutComponents |= count < m_ComponentCount;
    ++m_Scans;
    return true;
}

Size2 JpegLayout::MostSampling() const
{
    Size2 most(1, 1);
    for (int i = 0; i < m_ComponentCount; ++i)
        most = glm::max(most, Size2(m_Components[std::size_t(i)].across, m_Components[std::size_t(i)].down));
    return most;
}

Size2 JpegLayout::BlocksOf(const Component& component) const
{
    const Size2 most = MostSampling();
    return ((m_Size * Size2(component.across, component.down) + most - 1) / most + 7) / 8;
}
