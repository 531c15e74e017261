#include "engine/video/Mp4Tables.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

namespace
{
// Levels of boxes below the top one. The demuxer reads ten and gives up on a file that nests deeper; an ordinary
// trailer's boxes lie at most nine down, in a sample description. The walk goes down a call for each level, so this
// also keeps it far from the end of any thread's stack.
constexpr int DeepestLevel = 10;
// Seconds by which a track may outlast the longest video. Sound comes in blocks, a fiftieth of a second long at 48 kHz
// and a tenth at 11 kHz, and an encoder puts one before the first to start its decoder, so the sound of a trailer of
// two minutes exactly ends a little after its pictures.
constexpr double Overrun = 1;
// Edits in a track's list. A writer makes one that plays the track, perhaps after an empty one that delays it, and an
// editor may leave a few pieces of a cut. For each, the demuxer copies its index of the track from the key picture
// before the edit to the one after it, up to all of the track's samples, so this keeps it within eight such copies.
constexpr std::uint64_t MostEdits = 8;
// Bytes read from the file at once. The walk leaps from box to box, mostly forwards and a few bytes at a time, and
// each leap within the window costs no system call.
constexpr std::size_t WindowBytes = 64 << 10;
constexpr std::uint64_t Unknown = std::numeric_limits<std::uint64_t>::max();

constexpr std::uint32_t Code(const char (&name)[5])
{
    return std::uint32_t(name[0]) << 24 | std::uint32_t(name[1]) << 16 | std::uint32_t(name[2]) << 8 |
           std::uint32_t(name[3]);
}

constexpr std::uint32_t TheFile = 0; // the parent of the boxes at the top

// Where each box lies whose tables the demuxer believes, or that leads to them. The demuxer reads such a box wherever
// it meets one, in user data or among a sample description's boxes too, and gives it to the last track or fragment that
// it has begun; anywhere else, its tables would escape the sums that the walk makes of each track.
struct Place
{
    std::uint32_t type, parent;
};

constexpr Place Places[] = {{Code("moov"), TheFile},      {Code("moof"), TheFile},      {Code("mfra"), TheFile},
                            {Code("sidx"), TheFile},      {Code("trak"), Code("moov")}, {Code("mdia"), Code("trak")},
                            {Code("minf"), Code("mdia")}, {Code("stbl"), Code("minf")}, {Code("edts"), Code("trak")},
                            {Code("elst"), Code("edts")}, {Code("traf"), Code("moof")}, {Code("trun"), Code("traf")},
                            {Code("sbgp"), Code("traf")}, {Code("tfra"), Code("mfra")}, {Code("stsd"), Code("stbl")},
                            {Code("stts"), Code("stbl")}, {Code("ctts"), Code("stbl")}, {Code("stsc"), Code("stbl")},
                            {Code("stsz"), Code("stbl")}, {Code("stz2"), Code("stbl")}, {Code("stco"), Code("stbl")},
                            {Code("co64"), Code("stbl")}, {Code("stss"), Code("stbl")}, {Code("stps"), Code("stbl")},
                            {Code("sbgp"), Code("stbl")}};

// A compressed movie box has no place: its tables cannot be weighed without unpacking them.
bool IsInPlace(std::uint32_t type, std::uint32_t parent)
{
    const auto isOfType = [type](const Place& place) { return place.type == type; };
    const auto isRight = [type, parent](const Place& place) { return place.type == type && place.parent == parent; };
    return type != Code("cmov") && (std::ranges::none_of(Places, isOfType) || std::ranges::any_of(Places, isRight));
}

// Boxes of protected tracks. The game plays no protected trailer, and the demuxer believes what their tables claim: an
// index of the samples' keys that a constant key makes free of bytes, 466 bytes for each sample claimed, and a search
// of every system's header that it has already read before it keeps another.
constexpr std::uint32_t Protected[] = {Code("encv"), Code("enca"), Code("sinf"), Code("senc"),
                                       Code("saiz"), Code("saio"), Code("pssh"), Code("tenc")};

// Formats of sample descriptions that the demuxer keeps whole as the codec's data, or skips, in a track that is neither
// of pictures nor of sound: subtitles, chapters, captions, timecodes, a phone's metadata.
constexpr std::uint32_t KeptWhole[] = {Code("tx3g"), Code("text"), Code("wvtt"), Code("stpp"),
                                       Code("c608"), Code("tmcd"), Code("mebx"), Code("rtp ")};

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

// Reads the file through a window of its bytes.
class Window
{
public:
    explicit Window(Mp4Tables::Source source) : m_Source(std::move(source)), m_Bytes(WindowBytes) {}

    std::uint8_t At(std::uint64_t at)
    {
        if (at - m_Begin >= m_Held)
            Fill(at);
        return std::uint8_t(m_Bytes[std::size_t(at - m_Begin)]);
    }

private:
    // From a little before, as the walk goes back a few bytes at times, to read a box's fields again.
    void Fill(std::uint64_t at)
    {
        m_Begin = at - std::min<std::uint64_t>(at, 4096);
        m_Held = m_Source(m_Begin, m_Bytes.data(), m_Bytes.size());
        Require(at - m_Begin < m_Held, "the file cannot be read");
    }

    Mp4Tables::Source m_Source;
    std::vector<char> m_Bytes;
    std::uint64_t m_Begin = 0;
    std::uint64_t m_Held = 0; // bytes of the window that hold the file's
};

struct Box
{
    std::uint32_t type;
    std::uint64_t begin, end; // of its contents, after the header
};

// What one track's sample tables declare. The table of samples to chunks comes before the chunk offsets, and the edits
// before the track's time scale and samples, so they are read once the whole track has been.
struct Track
{
    std::uint32_t handler = 0;   // what the last handler that named a kind of samples said; 0 for none
    std::uint64_t timescale = 0; // units a second
    std::uint64_t timedLength = 0;
    std::uint64_t timedSamples = 0;
    std::uint64_t sampleCount = 0;
    std::uint64_t sampleSize = 0; // of every sample, or 0 when each has its own
    std::uint64_t chunkCount = 0;
    std::uint64_t chunkedSamples = 0;
    std::optional<Box> samplesToChunks;
    std::vector<Box> edits;
};

class Checker
{
public:
    Checker(std::uint64_t size, Mp4Tables::Source source) : m_Window(std::move(source)), m_Size(size) {}

    void Check() { Walk(0, m_Size, TheFile); }

private:
    // --- Boxes, as the demuxer reads them ---

    void Walk(std::uint64_t at, std::uint64_t end, std::uint32_t parent)
    {
        Require(m_Depth++ <= DeepestLevel, "its boxes nest deeper than a video's");
        while (end - at >= 8) // writers may pad a box with a few bytes
        {
            Box box = ReadHeader(at, end);
            box.type = AsTheDemuxerReads(box);
            Require(IsInPlace(box.type, parent), "it hides tables in other boxes");
            Visit(box);
            at = box.end;
        }
        --m_Depth;
    }

    void WalkInside(const Box& box) { Walk(box.begin, box.end, box.type); }

    Box ReadHeader(std::uint64_t at, std::uint64_t end)
    {
        Require(++m_Boxes <= Mp4Tables::MostBoxes, "it has too many boxes");
        Enter(at, end);
        std::uint64_t size = Read(4);
        const auto type = std::uint32_t(Read(4));
        Require(std::ranges::find(Protected, type) == std::end(Protected), "it has a protected track");
        if (size == 1)
            size = Read(8);
        else if (size == 0)
            size = end - at; // to the end of its parent
        Require(size >= m_At - at && size <= end - at, "a box runs past its parent's end");
        return {type, m_At, at + size};
    }

    // A free box that holds a movie header is a movie box to the demuxer when the file has no other, and so is a
    // 'hoov' box always.
    std::uint32_t AsTheDemuxerReads(const Box& box)
    {
        if ((box.type != Code("free") && box.type != Code("hoov")) || box.end - box.begin < 8)
            return box.type;
        Enter(box.begin + 4, box.end);
        const auto first = std::uint32_t(Read(4));
        return first == Code("mvhd") || first == Code("cmov") ? Code("moov") : box.type;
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
        case Code("moof"): return ReadFragment(box);
        case Code("mfra"):
        case Code("udta"):
        case Code("ilst"):
        case Code("dinf"):
        case Code("tref"):
        case Code("schi"): return WalkInside(box);
        case Code("meta"): return ReadMetadata(box);
        case Code("wave"): return ReadSoundBoxes(box);
        case Code("trak"): return ReadTrack(box);
        case Code("hdlr"): return ReadHandler(box);
        case Code("stbl"): return ReadSampleTable(box);
        case Code("stsd"): return ReadSampleDescriptions(box);
        case Code("mvhd"): return ReadMovieHeader(box);
        case Code("mdhd"): return ReadMediaHeader(box);
        case Code("elst"): m_Track.edits.push_back(box); return;
        case Code("stts"): return ReadTimesToSamples(box);
        case Code("stsz"): return ReadSampleSizes(box);
        case Code("stz2"): return ReadCompactSampleSizes(box);
        case Code("stsc"): m_Track.samplesToChunks = box; return;
        case Code("stco"): m_Track.chunkCount = Entries(box, 0, 4); return;
        case Code("co64"): m_Track.chunkCount = Entries(box, 0, 8); return;
        case Code("traf"): return ReadTrackFragment(box);
        case Code("trun"): return ReadTrackRun(box);
        default: return CheckTable(box);
        }
    }

    // The demuxer looks for the handler a word at a time, and reads boxes from the word before it. It searches each box
    // once, but the walk reads a sound description's boxes from each place where they may begin, and so could search
    // one many times over: the searches may read the file's bytes once in all.
    void ReadMetadata(const Box& box)
    {
        Enter(box.begin, box.end);
        for (std::uint64_t at = box.begin; box.end - at > 8; at += 4)
        {
            Require((m_Searched += 4) <= m_Size, "it has metadata that is read over and over");
            if (Read(4) == Code("hdlr"))
                return Walk(at - 4, box.end, box.type);
        }
    }

    // Older files keep a sound description's boxes in one more. For one codec, the demuxer reads them from the ninth
    // byte on when the first eight are not the header of a box of the original format that fits.
    void ReadSoundBoxes(const Box& box)
    {
        WalkInside(box);
        const std::uint64_t bytes = box.end - box.begin;
        if (bytes < 24)
            return;
        Enter(box.begin, box.end);
        const std::uint64_t size = Read(4);
        if (Read(4) != Code("frma") || size < 8 || size > bytes - 8)
            Walk(box.begin + 8, box.end, box.type);
    }

    // --- Tracks ---

    void ReadTrack(const Box& box)
    {
        Require(++m_Tracks <= Mp4Tables::MostTracks, "it has more tracks than a trailer");
        m_Track = {};
        WalkInside(box);
        const Track& track = m_Track;
        Require(track.timescale > 0 || track.timedLength == 0, "a track has no time scale");
        Require(double(track.timedLength) <= (Mp4Tables::LongestVideo + Overrun) * double(track.timescale),
                "its samples last longer than a trailer");
        Require(track.chunkedSamples * track.sampleSize <= m_Size, "its samples need more bytes than the file has");
        AddSamples(Samples(track));
        for (const Box& edits : track.edits)
            CheckEdits(edits);
    }

    static std::uint64_t Samples(const Track& track)
    {
        return std::max({track.sampleCount, track.timedSamples, track.chunkedSamples});
    }

    // Which kind of samples, and so which fields each sample description has before its boxes.
    void ReadHandler(const Box& box)
    {
        ReadFullHeader(box);
        Skip(4); // the kind of handler
        const auto kind = std::uint32_t(Read(4));
        if (kind == Code("vide") || kind == Code("soun") || kind == Code("subp") || kind == Code("clcp"))
            m_Track.handler = kind;
    }

    void ReadSampleTable(const Box& box)
    {
        WalkInside(box);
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
        const Times times{scale, length == (isLong ? Unknown : 0xFFFF'FFFF) ? 0 : length};
        Require(double(times.length) <= (Mp4Tables::LongestVideo + Overrun) * double(times.scale) || times.scale == 0,
                "it lasts longer than a trailer");
        return times;
    }

    void ReadMovieHeader(const Box& box) { m_MovieScale = ReadTimes(box).scale; }
    void ReadMediaHeader(const Box& box) { m_Track.timescale = ReadTimes(box).scale; }

    // Each edit plays a stretch of the track from a time in the track's own units, or nothing, for a length of the
    // movie's time. The demuxer rebuilds its index of the track for them only from the samples that its tables hold,
    // not those of fragments.
    void CheckEdits(const Box& box)
    {
        const bool isLong = ReadFullHeader(box) >> 24 == 1;
        const std::uint64_t count = ReadCount(4, isLong ? 20 : 12);
        Require(count <= MostEdits, "it has more edits than a trailer");
        Require(m_MovieScale > 0 || count == 0, "its edits have no time scale");
        const bool hasIndex = Samples(m_Track) > 0;
        const double trackEnd = double(m_Track.timedLength) + Overrun * double(m_Track.timescale);
        double seconds = 0;
        for (std::uint64_t edit = 0; edit < count; ++edit)
        {
            const double length = double(Read(isLong ? 8 : 4)) / double(m_MovieScale);
            const std::uint64_t start = Read(isLong ? 8 : 4);
            Skip(4); // its rate
            seconds += length;
            const bool isPause = start == (isLong ? Unknown : 0xFFFF'FFFF);
            Require(isPause || !hasIndex || double(start) + length * double(m_Track.timescale) <= trackEnd,
                    "an edit plays what its track does not hold");
        }
        Require(seconds <= Mp4Tables::LongestVideo + Overrun, "its edits last longer than a trailer");
    }

    // --- Sample descriptions ---

    // The demuxer reads each description's fields as the track's kind says, then its boxes, to the description's end.
    void ReadSampleDescriptions(const Box& box)
    {
        const bool isFirstVersion = ReadFullHeader(box) >> 24 == 0;
        const std::uint64_t count = ReadCount(4, 8);
        for (std::uint64_t at = m_At, entry = 0; entry < count; ++entry)
        {
            const Box description = ReadHeader(at, box.end);
            Require(description.end - description.begin >= 8, "a sample description is cut short");
            for (const std::uint64_t boxes : WhereBoxesBegin(description, isFirstVersion, entry + 1 == count))
            {
                Require(boxes <= description.end, "a sample description is cut short");
                Walk(boxes, description.end, description.type);
            }
            at = description.end;
        }
    }

    // After the fields of pictures or of sound, as the handler says; both when it names neither, unless the format is
    // one that the demuxer keeps whole, or one whose boxes come straight after the data reference. A place past the
    // description's end is of fields that do not fit in it: the demuxer would read them from what follows, and then
    // none of its boxes, which is harmless only when no description follows, as in a camera's track of its own data.
    std::vector<std::uint64_t> WhereBoxesBegin(const Box& description, bool isFirstVersion, bool isLast)
    {
        const std::uint32_t format = description.type;
        if (m_Track.handler == Code("vide"))
            return {AfterPictureFields(description)};
        if (m_Track.handler == Code("soun"))
            return AfterSoundFields(description, isFirstVersion);
        if (std::ranges::find(KeptWhole, format) != std::end(KeptWhole))
            return {};
        if (format == Code("mp4s") || format == Code("dfxp"))
            return {description.begin + 8};
        std::vector<std::uint64_t> both = AfterSoundFields(description, isFirstVersion);
        both.push_back(AfterPictureFields(description));
        if (isLast)
            std::erase_if(both, [&description](std::uint64_t boxes) { return boxes > description.end; });
        return both;
    }

    // Sizes, resolutions, a name and a depth; then a table of colours for a few depths, unless it names a table
    // that the demuxer knows or pictures in shades of grey of one codec.
    std::uint64_t AfterPictureFields(const Box& description)
    {
        constexpr std::uint64_t Depth = 74; // bytes of fields before it
        if (description.end - description.begin < Depth + 4)
            return description.begin + Depth + 4; // past its end
        Enter(description.begin + Depth, description.end);
        const std::uint64_t depth = Read(2), table = Read(2);
        const std::uint64_t bits = depth & 0x1F;
        const bool isGreyCinepak = description.type == Code("cvid") && (depth & 0x20) != 0;
        if (!std::has_single_bit(bits) || bits > 8 || table != 0 || isGreyCinepak)
            return m_At;
        const std::uint64_t first = Read(4);
        Skip(2); // flags
        const std::uint64_t last = Read(2);
        return m_At + (first <= 255 && last <= 255 && last >= first ? 8 * (last - first + 1) : 0);
    }

    // Channels, a size and a rate; then more fields in the first two versions. The demuxer heeds those always when the
    // box of descriptions is of its first version, and otherwise only when the file's brands name QuickTime.
    std::vector<std::uint64_t> AfterSoundFields(const Box& description, bool isFirstVersion)
    {
        const std::uint64_t fields = description.begin + 28;
        if (fields > description.end)
            return {fields};
        Enter(description.begin + 8, description.end);
        const std::uint64_t version = Read(2), more = version == 1 ? 16 : version == 2 ? 36 : 0;
        if (more == 0)
            return {fields};
        if (isFirstVersion)
            return {fields + more};
        return {fields, fields + more};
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

    // Each fragment, each of its tracks and each of their runs, even one of no samples, costs the demuxer a pass.
    void ReadFragment(const Box& box)
    {
        AddPieces(m_Fragments, 1, "it has more fragments than a trailer has samples");
        WalkInside(box);
    }

    void ReadTrackFragment(const Box& box)
    {
        AddPieces(m_TrackFragments, 1, "it has more fragments of tracks than a trailer has samples");
        WalkInside(box);
    }

    // A fragment's samples, with the fields that each of them has.
    void ReadTrackRun(const Box& box)
    {
        AddPieces(m_Runs, 1, "it has more runs of samples than a trailer has samples");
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
        case Code("sbgp"): return ReadSampleGroup(box);
        case Code("sgpd"): return ReadSampleGroupDescriptions(box);
        case Code("sidx"): ReadSegmentIndex(box); return;
        case Code("tfra"): ReadRandomAccess(box); return;
        default: return;
        }
    }

    // The demuxer keeps each reference among those of every index, in the order of the fragments' places in the file:
    // references that come in the opposite order make its work grow with their square.
    void ReadSegmentIndex(const Box& box)
    {
        const bool isLong = ReadFullHeader(box) >> 24 == 1;
        Skip(8 + (isLong ? 16 : 8) + 2); // the stream, its time scale, the first time and offset
        AddPieces(m_References, ReadCount(2, 12),
                  "its segment indexes have more references than a trailer has samples");
    }

    // Which samples belong to which group: an entry for each run of them.
    void ReadSampleGroup(const Box& box)
    {
        const std::uint64_t entries = Entries(box, ReadFullHeader(box) >> 24 == 1 ? 8 : 4, 8);
        AddPieces(m_GroupEntries, entries, "its sample groups have more entries than a trailer has samples");
    }

    // The groups themselves: from the second version on, each of a length that the box gives, or that each entry gives
    // when that is 0; in the first, of a length that only the kind of group knows, a byte at least.
    void ReadSampleGroupDescriptions(const Box& box)
    {
        const std::uint64_t version = ReadFullHeader(box) >> 24;
        Skip(4); // the kind of group
        const std::uint64_t length = version >= 1 ? Read(4) : 1;
        if (version >= 2)
            Skip(4); // the group of samples that belong to none
        const std::uint64_t entries = ReadCount(4, length == 0 ? 4 : length);
        AddPieces(m_GroupEntries, entries, "its sample groups have more entries than a trailer has samples");
    }

    void AddPieces(std::uint64_t& pieces, std::uint64_t count, const char* why)
    {
        Require(count <= Mp4Tables::MostPieces - pieces, why);
        pieces += count;
    }

    void ReadRandomAccess(const Box& box)
    {
        const bool isLong = ReadFullHeader(box) >> 24 == 1;
        Skip(4); // the track
        const std::uint64_t widths = Read(4);
        ReadCount(4, (isLong ? 16 : 8) + (widths >> 4 & 3) + (widths >> 2 & 3) + (widths & 3) + 3);
    }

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
        m_At = at;
        m_End = end;
    }

    std::uint64_t Read(int bytes)
    {
        Require(std::uint64_t(bytes) <= m_End - m_At, "a table is cut short");
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value = value << 8 | m_Window.At(m_At++);
        return value;
    }

    void Skip(int bytes)
    {
        Require(std::uint64_t(bytes) <= m_End - m_At, "a table is cut short");
        m_At += std::uint64_t(bytes);
    }

    Window m_Window;
    std::uint64_t m_Size = 0;
    std::uint64_t m_At = 0, m_End = 0; // of the box being read
    std::uint64_t m_Boxes = 0;
    int m_Depth = 0;                // the level of the boxes that the walk reads, 0 at the top
    std::uint64_t m_MovieScale = 0; // units a second of the movie's times, such as its edits'
    std::uint64_t m_Searched = 0;   // bytes of metadata read in search of its handler
    int m_Tracks = 0;
    std::uint64_t m_Samples = 0; // in all the tracks so far
    std::uint64_t m_References = 0, m_Fragments = 0, m_TrackFragments = 0, m_Runs = 0, m_GroupEntries = 0;
    Track m_Track;
};
} // namespace

std::optional<std::string> Mp4Tables::Refusal(std::uint64_t size, Source source)
try
{
    Checker(size, std::move(source)).Check();
    return std::nullopt;
}
catch (const Refused& refused)
{
    return refused.why;
}

std::optional<std::string> Mp4Tables::Refusal(std::istream& file)
{
    file.seekg(0, std::ios::end);
    const auto size = std::uint64_t(std::max<std::streamoff>(file.tellg(), 0));
    return Refusal(size, [&file](std::uint64_t at, char* into, std::size_t bytes) {
        file.clear();
        file.seekg(std::streamoff(at));
        file.read(into, std::streamsize(bytes));
        return std::size_t(file.gcount());
    });
}

std::optional<std::string> Mp4Tables::CheckedFile::Refusal(const Path& file)
{
    if (IsHeld(file))
        return m_Refusal;
    Forget();
    struct stat held = {};
    Descriptor& opened = m_File.emplace(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!opened || ::fstat(opened.Get(), &held) != 0)
    {
        Forget();
        return "it cannot be read";
    }
    m_Path = file;
    m_Refusal =
        Mp4Tables::Refusal(std::uint64_t(held.st_size), [&opened](std::uint64_t at, char* into, std::size_t bytes) {
            const ssize_t read = ::pread(opened.Get(), into, bytes, off_t(at));
            return read > 0 ? std::size_t(read) : 0;
        });
    return m_Refusal;
}

void Mp4Tables::CheckedFile::Forget()
{
    m_File.reset();
    m_Path.clear();
    m_Refusal.reset();
}

bool Mp4Tables::CheckedFile::IsHeld(const Path& file) const
{
    struct stat named = {}, held = {};
    return m_File && file == m_Path && ::stat(file.c_str(), &named) == 0 && ::fstat(m_File->Get(), &held) == 0 &&
           named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}
