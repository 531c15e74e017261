#include "engine/render/JpegLayout.h"

#include <algorithm>

namespace
{
constexpr std::uint8_t Baseline = 0xC0, Extended = 0xC1, Progressive = 0xC2, StartOfScan = 0xDA, EndOfImage = 0xD9,
                       App1 = 0xE1;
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

// Where the next marker's code lies, past the bytes that the decoder passes over before a marker as stray: any that is
// not 0xFF, and 0xFF followed by 0x00. 0xFF may be repeated as fill. None when the file ends first.
std::size_t NextMarker(std::string_view jpeg, std::size_t at)
{
    for (at = jpeg.find('\xFF', at); at != jpeg.npos; at = jpeg.find('\xFF', at))
    {
        while (at < jpeg.size() && Byte(jpeg, at) == 0xFF)
            ++at;
        if (at == jpeg.size() || Byte(jpeg, at) != 0x00)
            return at == jpeg.size() ? jpeg.npos : at;
    }
    return jpeg.npos;
}

// EXIF's orientation, 1 to 8, from the segment's TIFF header and first directory, whose entries of 12 bytes each may
// hold it: tag 0x112, one 16-bit number. 1 for any value out of that range, or a directory that holds none.
int ExifOrientation(std::string_view tiff)
{
    const bool isLittle = tiff.starts_with("II");
    if (tiff.size() < 8 || (!isLittle && !tiff.starts_with("MM")))
        return 1;
    const auto number = [&](std::size_t at, int bytes) {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= std::uint32_t(Byte(tiff, at + std::size_t(i))) << 8 * (isLittle ? i : bytes - 1 - i);
        return value;
    };
    constexpr std::uint32_t OrientationTag = 0x112, Short = 3;
    const std::size_t directory = number(4, 4);
    if (directory > tiff.size() - 2)
        return 1;
    const std::size_t entries = std::min<std::size_t>(number(directory, 2), (tiff.size() - directory - 2) / 12);
    for (std::size_t at = directory + 2; at < directory + 2 + 12 * entries; at += 12)
        if (number(at, 2) == OrientationTag && number(at + 2, 2) == Short && number(at + 4, 4) == 1)
        {
            const std::uint32_t orientation = number(at + 8, 2);
            return orientation >= 1 && orientation <= 8 ? int(orientation) : 1;
        }
    return 1;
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
        at = NextMarker(jpeg, at);
        if (at == jpeg.npos) // the file ends: a whole one only after a scan's data
            return layout.m_Scans > 0 ? std::optional(layout) : std::nullopt;
        const std::uint8_t marker = Byte(jpeg, at++);
        if (marker == EndOfImage)
            return layout;
        if (StandsAlone(marker))
            continue;
        const std::size_t length = at + 2 <= jpeg.size() ? BigEndian16(jpeg, at) : 0;
        if (length < 2 || at + length > jpeg.size())
            return std::nullopt;
        const std::string_view segment = jpeg.substr(at + 2, length - 2);
        at += length;
        if (IsFrame(marker) && !layout.ReadFrame(marker, segment))
            return std::nullopt;
        if (marker == App1)
            layout.ReadApp1(segment);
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

bool JpegLayout::IsWhole() const
{
    return m_ComponentCount > 0 && std::all_of(m_Complete.begin(), m_Complete.begin() + m_ComponentCount,
                                               [](std::uint64_t each) { return each == ~std::uint64_t(0); });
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
// worth of blocks, which cover the picture. A sequential scan brings its components' coefficients whole; a
// progressive one, those from Ss to Se, whole once its lowest bit Al is 0.
bool JpegLayout::ReadScan(std::string_view segment)
{
    const int count = segment.empty() ? 0 : Byte(segment, 0);
    if (count < 1 || count > m_ComponentCount || segment.size() < 4 + 2 * std::size_t(count))
        return false;
    const std::uint64_t brought = CoefficientsCompleted(segment.substr(1 + 2 * std::size_t(count)));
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
        m_Complete[std::size_t(only - begin)] |= brought;
    }
    const Size2 unit = 8 * MostSampling();
    m_BlockVisits += count == 1 ? Times(BlocksOf(*only)) : Times((m_Size + unit - 1) / unit) * blocksInUnit;
    m_ScanLeavesOutComponents |= count < m_ComponentCount;
    ++m_Scans;
    return true;
}

// The coefficients that a scan brings down to their last bit, a bit each, given its Ss, Se and Ah/Al.
std::uint64_t JpegLayout::CoefficientsCompleted(std::string_view bands) const
{
    constexpr std::uint64_t All = ~std::uint64_t(0);
    const int first = std::min<int>(Byte(bands, 0), 63), last = std::min<int>(Byte(bands, 1), 63);
    if (m_Frame != Progressive)
        return All;
    if ((Byte(bands, 2) & 15) != 0 || first > last)
        return 0;
    return (All >> (63 - last)) & (All << first);
}

// The first segment that holds EXIF gives the orientation; later ones, written by other tools, do not.
void JpegLayout::ReadApp1(std::string_view segment)
{
    constexpr std::string_view Exif("Exif\0\0", 6);
    if (!m_Orientation && segment.starts_with(Exif))
        m_Orientation = ExifOrientation(segment.substr(Exif.size()));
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
