#include "engine/video/Mp4Tables.h"

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>
#include <limits>
#include <vector>

namespace
{
constexpr int MostBoxes = 100'000; // a fragmented video has a handful for each fragment
// Levels of boxes below the top one. The demuxer reads ten and gives up on a file that nests deeper; an ordinary
// trailer's boxes lie at most nine down, in a sample description. The walk goes down a call for each level, so this
// also keeps it far from the end of any thread's stack.
constexpr int DeepestLevel = 10;
constexpr std::uint64_t Unknown = std::numeric_limits<std::uint64_t>::max();

constexpr std::uint32_t Code(const char (&name)[5])
{
    return std::uint32_t(name[0]) << 24 | std::uint32_t(name[1]) << 16 | std::uint32_t(name[2]) << 8 |
           std::uint32_t(name[3]);
}

// Boxes that the demuxer reads wherever it meets them, in user data or a sample description too. One that the walk
// below did not meet could claim what it likes.
constexpr auto Guarded = [] {
    std::array codes{Code("moov"), Code("cmov"), Code("trak"), Code("moof"), Code("traf"), Code("stts"), Code("ctts"),
                     Code("stsc"), Code("stsz"), Code("stz2"), Code("stco"), Code("co64"), Code("stss"), Code("stps"),
                     Code("elst"), Code("sbgp"), Code("sidx"), Code("tfra"), Code("trun")};
    std::ranges::sort(codes);
    return codes;
}();

struct Refused
{
    const char* why;
};

void Require(bool holds, const char* why)
{
    if (!holds)
        throw Refused{why};
}

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b)
{
    return b > Unknown - a ? Unknown : a + b;
}

struct Box
{
    std::uint32_t type;
    std::uint64_t begin, end; // of its contents, after the header
};

// What one track's sample tables declare. The table of samples to chunks comes before the chunk offsets, so it is read
// once the whole sample table has been.
struct Track
{
    std::uint64_t timescale = 0; // units a second
    std::uint64_t timedLength = 0;
    std::uint64_t timedSamples = 0;
    std::uint64_t sampleCount = 0;
    std::uint64_t sampleSize = 0; // of every sample, or 0 when each has its own
    std::uint64_t chunkCount = 0;
    std::uint64_t chunkedSamples = 0;
    std::optional<Box> samplesToChunks;
};

class Checker
{
public:
    explicit Checker(std::istream& file) : m_File(file)
    {
        m_File.seekg(0, std::ios::end);
        m_Size = std::uint64_t(std::max<std::streamoff>(m_File.tellg(), 0));
    }

    void Check()
    {
        Walk(0, m_Size);
        for (const Box& box : m_TopLevel)
            if (box.type != Code("mdat")) // the demuxer never looks inside the pictures
                FindHiddenBoxes(box);
    }

private:
    // --- Boxes ---

    void Walk(std::uint64_t at, std::uint64_t end)
    {
        Require(m_Depth <= DeepestLevel, "its boxes nest deeper than a video's");
        const bool isTopLevel = m_Depth++ == 0;
        while (end - at >= 8) // writers may pad a box with a few bytes
        {
            const Box box = ReadHeader(at, end);
            if (isTopLevel)
                m_TopLevel.push_back(box);
            Visit(box);
            at = box.end;
        }
        --m_Depth;
    }

    Box ReadHeader(std::uint64_t at, std::uint64_t end)
    {
        Require(++m_Boxes <= MostBoxes, "it has too many boxes");
        m_Met.push_back(at);
        Enter(at, end);
        std::uint64_t size = Read(4);
        const auto type = std::uint32_t(Read(4));
        if (size == 1)
            size = Read(8);
        else if (size == 0)
            size = end - at; // to the end of its parent
        Require(size >= m_At - at && size <= end - at, "a box runs past its parent's end");
        return {type, m_At, at + size};
    }

    void Visit(const Box& box)
    {
        switch (box.type)
        {
        case Code("moov"):
        case Code("mdia"):
        case Code("minf"):
        case Code("edts"):
        case Code("mvex"):
        case Code("moof"):
        case Code("traf"):
        case Code("mfra"): return Walk(box.begin, box.end);
        case Code("trak"): return ReadTrack(box);
        case Code("stbl"): return ReadSampleTable(box);
        case Code("mvhd"): return CheckLength(ReadTimes(box));
        case Code("mdhd"): return ReadMediaHeader(box);
        case Code("stts"): return ReadTimesToSamples(box);
        case Code("stsz"): return ReadSampleSizes(box);
        case Code("stz2"): return ReadCompactSampleSizes(box);
        case Code("stsc"): m_Track.samplesToChunks = box; return;
        case Code("stco"): m_Track.chunkCount = Entries(box, 0, 4); return;
        case Code("co64"): m_Track.chunkCount = Entries(box, 0, 8); return;
        case Code("trun"): return ReadTrackRun(box);
        default: return CheckTable(box);
        }
    }

    // --- Tracks ---

    void ReadTrack(const Box& box)
    {
        Require(++m_Tracks <= Mp4Tables::MostTracks, "it has more tracks than a trailer");
        m_Track = {};
        Walk(box.begin, box.end);
        const Track& track = m_Track;
        Require(track.timescale > 0 || track.timedLength == 0, "a track has no time scale");
        Require(double(track.timedLength) <= Mp4Tables::LongestVideo * double(track.timescale),
                "its samples last longer than a trailer");
        Require(track.chunkedSamples * track.sampleSize <= m_Size, "its samples need more bytes than the file has");
        AddSamples(std::max({track.sampleCount, track.timedSamples, track.chunkedSamples}));
    }

    void ReadSampleTable(const Box& box)
    {
        Walk(box.begin, box.end);
        if (m_Track.samplesToChunks)
            ReadSamplesToChunks(*m_Track.samplesToChunks);
    }

    void AddSamples(std::uint64_t count)
    {
        Require(count <= Mp4Tables::MostSamples - m_Samples, "it declares more samples than a trailer has");
        m_Samples += count;
    }

    struct Times
    {
        std::uint64_t scale;  // units a second
        std::uint64_t length; // in those units; 0 when it is unknown
    };

    Times ReadTimes(const Box& box)
    {
        const bool isLong = ReadFullHeader(box) >> 24 == 1;
        Skip(isLong ? 16 : 8); // when it was made and changed
        const std::uint64_t scale = Read(4), length = Read(isLong ? 8 : 4);
        return {scale, length == (isLong ? Unknown : 0xFFFF'FFFF) ? 0 : length};
    }

    void ReadMediaHeader(const Box& box)
    {
        const Times times = ReadTimes(box);
        CheckLength(times);
        m_Track.timescale = times.scale;
    }

    static void CheckLength(Times times)
    {
        Require(double(times.length) <= Mp4Tables::LongestVideo * double(times.scale) || times.scale == 0,
                "it lasts longer than a trailer");
    }

    // --- Sample tables ---

    void ReadTimesToSamples(const Box& box)
    {
        for (std::uint64_t entries = Entries(box, 0, 8); entries > 0; --entries)
        {
            const std::uint64_t samples = Read(4), duration = Read(4);
            m_Track.timedSamples = SaturatingAdd(m_Track.timedSamples, samples);
            m_Track.timedLength = SaturatingAdd(m_Track.timedLength, samples * duration);
        }
    }

    void ReadSampleSizes(const Box& box)
    {
        ReadFullHeader(box);
        m_Track.sampleSize = Read(4);
        m_Track.sampleCount = ReadSampleCount(m_Track.sampleSize == 0 ? 32 : 0);
        std::uint64_t bytes = m_Track.sampleSize * m_Track.sampleCount;
        if (m_Track.sampleSize == 0)
            for (std::uint64_t sample = 0; sample < m_Track.sampleCount; ++sample)
                bytes += Read(4);
        Require(bytes <= m_Size, "its samples need more bytes than the file has");
    }

    void ReadCompactSampleSizes(const Box& box)
    {
        ReadFullHeader(box);
        Skip(3);
        const auto bits = int(Read(1));
        Require(bits == 4 || bits == 8 || bits == 16, "a table of sample sizes has an unknown width");
        m_Track.sampleCount = ReadSampleCount(bits);
        std::uint64_t bytes = 0;
        for (std::uint64_t sample = 0; sample < m_Track.sampleCount; sample += bits == 4 ? 2 : 1)
        {
            const std::uint64_t field = Read(bits == 16 ? 2 : 1);
            bytes += bits == 4 ? (field >> 4) + (field & 15) : field;
        }
        Require(bytes <= m_Size, "its samples need more bytes than the file has");
    }

    std::uint64_t ReadSampleCount(int bitsEach)
    {
        const std::uint64_t count = Read(4);
        Require(count <= Mp4Tables::MostSamples, "it declares more samples than a trailer has");
        Require((count * std::uint64_t(bitsEach) + 7) / 8 <= m_End - m_At, "a table claims more entries than it holds");
        return count;
    }

    // Each run of chunks with the same number of samples lasts until the next run's first chunk.
    void ReadSamplesToChunks(const Box& box)
    {
        std::uint64_t runFirst = 0, runSamples = 0, total = 0;
        const auto endRun = [&](std::uint64_t nextFirst) {
            if (runFirst > 0 && nextFirst > runFirst)
                total = SaturatingAdd(total, runSamples * (nextFirst - runFirst));
        };
        for (std::uint64_t entries = Entries(box, 0, 12); entries > 0; --entries)
        {
            const std::uint64_t first = Read(4), samples = Read(4);
            Skip(4); // its description
            endRun(first);
            runFirst = first, runSamples = samples;
        }
        endRun(m_Track.chunkCount + 1);
        m_Track.chunkedSamples = total;
        Require(total <= Mp4Tables::MostSamples, "its chunks claim more samples than a trailer has");
    }

    // A fragment's samples, with the fields that each of them has.
    void ReadTrackRun(const Box& box)
    {
        const std::uint64_t flags = ReadFullHeader(box) & 0xFF'FFFF;
        const std::uint64_t count = Read(4);
        Skip((flags & 0x1 ? 4 : 0) + (flags & 0x4 ? 4 : 0)); // the data's offset, the first sample's flags
        AddSamples(count);
        const auto bytesEach = 4 * std::uint64_t(std::popcount(flags & 0xF00));
        Require(count * bytesEach <= m_End - m_At, "a table claims more entries than it holds");
    }

    // Other tables of which the demuxer makes an array as long as they say.
    void CheckTable(const Box& box)
    {
        switch (box.type)
        {
        case Code("ctts"): Entries(box, 0, 8); return;
        case Code("stss"):
        case Code("stps"): Entries(box, 0, 4); return;
        case Code("elst"): Entries(box, 0, ReadFullHeader(box) >> 24 == 1 ? 20 : 12); return;
        case Code("sbgp"): Entries(box, ReadFullHeader(box) >> 24 == 1 ? 8 : 4, 8); return;
        case Code("sidx"): ReadSegmentIndex(box); return;
        case Code("tfra"): ReadRandomAccess(box); return;
        default: return;
        }
    }

    void ReadSegmentIndex(const Box& box)
    {
        const bool isLong = ReadFullHeader(box) >> 24 == 1;
        Skip(8 + (isLong ? 16 : 8) + 2); // the stream, its time scale, the first time and offset
        ReadCount(2, 12);
    }

    void ReadRandomAccess(const Box& box)
    {
        const bool isLong = ReadFullHeader(box) >> 24 == 1;
        Skip(4); // the track
        const std::uint64_t widths = Read(4);
        ReadCount(4, (isLong ? 16 : 8) + (widths >> 4 & 3) + (widths >> 2 & 3) + (widths & 3) + 3);
    }

    // A guarded type anywhere but in the header of a box that the walk met. The demuxer believes a box's size no
    // further than its parent's end, so the size is no sign of a real box.
    void FindHiddenBoxes(const Box& box)
    {
        constexpr std::uint64_t Block = 1 << 16;
        std::string bytes;
        std::uint32_t code = 0; // the last four bytes
        m_File.seekg(std::streamoff(box.begin));
        for (std::uint64_t at = box.begin; at < box.end; at += bytes.size())
        {
            bytes.resize(std::min(box.end - at, Block));
            Require(bool(m_File.read(bytes.data(), std::streamsize(bytes.size()))), "the file cannot be read");
            for (std::size_t i = 0; i < bytes.size(); ++i)
            {
                code = code << 8 | std::uint8_t(bytes[i]);
                const std::uint64_t header = at + i - 7; // of a box whose type ends here
                Require(at + i < box.begin + 3 || !std::ranges::binary_search(Guarded, code) || WasMet(header),
                        "it hides tables in other boxes");
            }
        }
    }

    bool WasMet(std::uint64_t header) const { return std::ranges::binary_search(m_Met, header); }

    // --- Reading ---

    // After `skip` bytes of a full box's own fields, the count of its entries of `bytesEach` bytes.
    std::uint64_t Entries(const Box& box, int skip, std::uint64_t bytesEach)
    {
        ReadFullHeader(box);
        Skip(skip);
        return ReadCount(4, bytesEach);
    }

    std::uint64_t ReadCount(int bytes, std::uint64_t bytesEach)
    {
        const std::uint64_t count = Read(bytes);
        Require(count <= (m_End - m_At) / bytesEach, "a table claims more entries than it holds");
        Require(count <= Mp4Tables::MostSamples, "a table has more entries than a trailer has samples");
        return count;
    }

    std::uint64_t ReadFullHeader(const Box& box) // its version, in the top byte, and its flags
    {
        Enter(box.begin, box.end);
        return Read(4);
    }

    void Enter(std::uint64_t at, std::uint64_t end)
    {
        m_File.seekg(std::streamoff(at));
        m_At = at;
        m_End = end;
    }

    std::uint64_t Read(int bytes)
    {
        Require(std::uint64_t(bytes) <= m_End - m_At, "a table is cut short");
        m_At += std::uint64_t(bytes);
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value = value << 8 | std::uint8_t(m_File.get());
        Require(m_File.good(), "the file cannot be read");
        return value;
    }

    void Skip(int bytes)
    {
        Require(std::uint64_t(bytes) <= m_End - m_At, "a table is cut short");
        m_At += std::uint64_t(bytes);
        m_File.seekg(bytes, std::ios::cur);
    }

    std::istream& m_File;
    std::uint64_t m_Size = 0;
    std::uint64_t m_At = 0, m_End = 0; // of the box being read
    int m_Boxes = 0;
    int m_Depth = 0;                  // the level of the boxes that the walk reads, 0 at the top
    std::vector<Box> m_TopLevel;      // as the walk met them
    std::vector<std::uint64_t> m_Met; // where each box's header begins, in the order of the file
    int m_Tracks = 0;
    std::uint64_t m_Samples = 0; // in all the tracks so far
    Track m_Track;
};
} // namespace

std::optional<std::string> Mp4Tables::Refusal(std::istream& file)
try
{
    Checker(file).Check();
    return std::nullopt;
}
catch (const Refused& refused)
{
    return refused.why;
}

std::optional<std::string> Mp4Tables::Refusal(const Path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return "it cannot be read";
    return Refusal(stream);
}
