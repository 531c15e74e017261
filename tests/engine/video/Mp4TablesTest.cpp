#include "engine/video/Mp4Tables.h"
#include "Mp4Maker.h"
#include "engine/scene/Scene.h"
#include "engine/video/VideoPlayer.h"
#include "support/Fixtures.h"

#include <fstream>
#include <sstream>

namespace
{
using Mp4Maker::Box;
using Mp4Maker::Find;
using Mp4Maker::FindAll;
using Mp4Maker::Get32;
using Mp4Maker::Put32;

constexpr std::uint32_t Millions = 80'000'000;

struct Case
{
    std::string_view name;
    Mp4Maker::Video video;
    void (*lie)(std::string& file) = nullptr;
    std::optional<std::string_view> refusal = std::nullopt; // none: it plays
};

// A table of sizes for millions of samples of one byte, which needs no entries.
std::string MillionsOfSamples()
{
    std::string fields(12, '\0');
    Put32(fields, 4, 1);
    Put32(fields, 8, Millions);
    return Box("stsz", fields);
}

// Adds edits to the track's list, each playing `length` thousandths of a second from `start` in the track's units.
void AddEdits(std::string& file, std::uint32_t count, std::uint32_t length, std::uint32_t start)
{
    std::string edit(12, '\0');
    Put32(edit, 0, length);
    Put32(edit, 4, start);
    Put32(edit, 8, 1 << 16); // at its own speed
    std::string edits;
    for (std::uint32_t added = 0; added < count; ++added)
        edits += edit;
    const std::size_t list = Find(file, "elst");
    Mp4Maker::Append(file, list, edits);
    Put32(file, list + 12, Get32(file, list + 12) + count);
}

// Metadata with no handler to find, which costs a search of each of its bytes, inside older sound boxes nested as deep
// as the demuxer reads. The walk reads such a box's boxes from each place where they may begin, and so comes to the
// metadata by some ninety ways.
std::string MetadataUnderNestedSoundBoxes()
{
    std::string boxes;
    for (int box = 0; box < 16; ++box)
        boxes += Box("free", std::string(4096 - 8, 'x'));
    boxes = Box("meta", boxes);
    for (int level = 0; level < 10; ++level)
        boxes = Box("wave", boxes);
    return boxes;
}

std::uint32_t TrackScale(const std::string& file)
{
    return Get32(file, Find(file, "mdhd") + 20);
}

std::string Word(std::uint32_t value)
{
    std::string word(4, '\0');
    Put32(word, 0, value);
    return word;
}

// A box with a version and flags before its fields.
std::string FullBox(std::string_view type, std::uint8_t version, std::string_view fields)
{
    return Box(type, Word(std::uint32_t(version) << 24).append(fields));
}

// The pictures made a protected track, as a packager writes one that a constant key opens: the description under
// another name holds the scheme and its key, and the sample table a box of each sample's key, which then needs no
// bytes.
void Protect(std::string& file, std::uint32_t samples)
{
    const std::string key(16, '\x5A');
    const std::string scheme = FullBox("schm", 0, "cbcs" + Word(1 << 16));
    const std::string keys = FullBox("tenc", 1, std::string("\0\0\x01\0", 4) + key + '\x10' + key);
    Mp4Maker::Append(file, Find(file, "mp4v"), Box("sinf", Box("frma", "mp4v") + scheme + Box("schi", keys)));
    file.replace(Find(file, "mp4v") + 4, 4, "encv");
    Mp4Maker::Append(file, Find(file, "stbl"), FullBox("senc", 0, Word(samples)));
}

// Indexes of segments after the movie box, each of `references` that follow each other. Each index's references come
// before the last one's in the file when they are `descending`, after them otherwise.
std::string SegmentIndexes(std::size_t boxes, std::uint32_t references, bool descending)
{
    constexpr std::uint32_t Bytes = 16; // of each segment
    const std::size_t indexBytes = 32 + 12 * std::size_t(references), span = Bytes * std::size_t(references);
    std::string indexes;
    for (std::size_t box = 0; box < boxes; ++box)
    {
        const std::size_t order = descending ? boxes - 1 - box : box;
        // From the end of this index to its first segment: past every index, in the order wanted.
        const std::size_t first = (boxes - box - 1) * indexBytes + order * span;
        std::string fields =
            Word(1) + Word(1000) + Word(std::uint32_t(order * references)) + Word(std::uint32_t(first));
        fields += std::string(2, '\0') + char(references >> 8) + char(references & 0xFF);
        for (std::uint32_t reference = 0; reference < references; ++reference)
            fields += Word(Bytes) + Word(1) + Word(0x9000'0000); // each a segment of one unit, from a key picture
        indexes += FullBox("sidx", 0, fields);
    }
    return indexes;
}

// Groups of `entries` each, of the kind that marks where the sound decoder must start early.
std::string SampleGroups(int boxes, std::uint64_t entries)
{
    std::string groups;
    for (int box = 0; box < boxes; ++box)
    {
        std::string runs;
        for (std::uint64_t entry = 0; entry < entries; ++entry)
            runs += Word(1) + Word(1);
        groups += FullBox("sbgp", 0, "roll" + Word(std::uint32_t(entries)) + runs);
    }
    return groups;
}

// Groups of two bytes each, of which the box holds `held`.
std::string GroupDescriptions(std::uint32_t entries, std::uint32_t held)
{
    return FullBox("sgpd", 1, "roll" + Word(2) + Word(entries) + std::string(2 * std::size_t(held), '\xFF'));
}

// Fragments after the movie box, each of `tracks` track fragments with `runs` runs of no samples.
std::string Fragments(int fragments, int tracks, int runs)
{
    std::string track = FullBox("tfhd", 0, Word(1));
    for (int run = 0; run < runs; ++run)
        track += FullBox("trun", 0, Word(0));
    std::string fragment = FullBox("mfhd", 0, Word(1));
    for (int added = 0; added < tracks; ++added)
        fragment += Box("traf", track);
    std::string all;
    for (int added = 0; added < fragments; ++added)
        all += Box("moof", fragment);
    return all;
}

// Encoded by the library's own encoder, so that every machine makes them. The offsets are those of each table's first
// field after its version and flags.
const Case Cases[] = {
    {"a square trailer", {}},
    {"a portrait trailer", {.width = 1080, .height = 1920}},
    {"a landscape trailer", {.width = 1920, .height = 1080}},
    {"a second track of pictures", {.tracks = 2}},
    {"two tracks of sound", {.soundTracks = 2}},
    {"subtitles", {.hasSubtitles = true}},
    {"chapters", {.hasChapters = true}},
    {"a timecode", {.hasTimecode = true}},
    {"a camera's own readings", {.hasCameraData = true}},
    {"a title, a comment and a description that spell the names of tables",
     {.tags = {{"title", "Traffic Rush"}, {"comment", "stsz and trak"}, {"description", "moov, traf, trun, stbl"}}}},
    {"two minutes exactly, the sound a little longer",
     {.width = 64, .height = 64, .frames = 120, .framesPerSecond = 1, .soundTracks = 1}},
    {"fragments", {.frames = 30, .movieFlags = "frag_keyframe+empty_moov"}},
    {"CMAF, with sound and an index of its segments",
     {.frames = 30, .soundTracks = 1, .movieFlags = "cmaf+frag_keyframe+empty_moov+default_base_moof+global_sidx"}},

    {"millions of one-byte samples in one chunk",
     {},
     [](std::string& file) {
         Put32(file, Find(file, "stsz") + 12, 1);
         Put32(file, Find(file, "stsz") + 16, Millions);
         Put32(file, Find(file, "stsc") + 20, Millions);
     },
     "it declares more samples than a trailer has"},
    {"a chunk that claims millions of samples",
     {},
     [](std::string& file) { Put32(file, Find(file, "stsc") + 20, Millions); },
     "its chunks claim more samples than a trailer has"},
    {"millions of samples in three tracks",
     {.tracks = 3},
     [](std::string& file) {
         for (const std::size_t at : FindAll(file, "stsz"))
         {
             Put32(file, at + 12, 1);
             Put32(file, at + 16, Millions);
         }
     },
     "it declares more samples than a trailer has"},
    {"a sample larger than the file",
     {},
     [](std::string& file) { Put32(file, Find(file, "stsz") + 20, 1 << 30); },
     "its samples need more bytes than the file has"},
    {"samples of one size that need more bytes than the file",
     {},
     [](std::string& file) { Put32(file, Find(file, "stsz") + 12, 1 << 20); },
     "its samples need more bytes than the file has"},
    {"a track of twenty hours",
     {},
     [](std::string& file) {
         Put32(file, Find(file, "mdhd") + 20, 1);
         Put32(file, Find(file, "mdhd") + 24, 20 * 3600);
     },
     "it lasts longer than a trailer"},
    {"a movie of twenty hours",
     {},
     [](std::string& file) {
         Put32(file, Find(file, "mvhd") + 20, 1);
         Put32(file, Find(file, "mvhd") + 24, 20 * 3600);
     },
     "it lasts longer than a trailer"},
    {"pictures of hours each",
     {},
     [](std::string& file) { Put32(file, Find(file, "stts") + 20, 0x7FFF'FFFF); },
     "its samples last longer than a trailer"},
    {"more tracks than a trailer has",
     {.tracks = Mp4Tables::MostTracks + 1},
     nullptr,
     "it has more tracks than a trailer"},
    {"sizes for more samples than the table holds",
     {},
     [](std::string& file) { Put32(file, Find(file, "stsz") + 16, 1000); },
     "a table claims more entries than it holds"},
    {"more chunk offsets than the table holds",
     {},
     [](std::string& file) { Put32(file, Find(file, "stco") + 12, 20'000); },
     "a table claims more entries than it holds"},
    {"a fragment of millions of samples",
     {.frames = 30, .movieFlags = "frag_keyframe+empty_moov"},
     [](std::string& file) { Put32(file, Find(file, "trun") + 12, Millions); },
     "it declares more samples than a trailer has"},

    {"an edit list that plays the track 28,000 times",
     {},
     [](std::string& file) { AddEdits(file, 28'000, 200, 0); },
     "it has more edits than a trailer"},
    {"an edit that plays from past the track's end",
     {},
     [](std::string& file) { AddEdits(file, 1, 200, 10 * TrackScale(file)); },
     "an edit plays what its track does not hold"},
    {"edits that wait longer than a trailer lasts",
     {},
     [](std::string& file) { AddEdits(file, 2, 100'000, 0xFFFF'FFFF); },
     "its edits last longer than a trailer"},

    {"a sample table under another name, which the demuxer reads as well",
     {},
     [](std::string& file) { file.replace(Find(file, "stbl") + 4, 4, "udta"); },
     "it hides tables in other boxes"},
    {"a table in the movie's user data",
     {},
     [](std::string& file) { Mp4Maker::Append(file, Find(file, "moov"), Box("udta", MillionsOfSamples())); },
     "it hides tables in other boxes"},
    {"a table among the boxes of a sample description",
     {},
     [](std::string& file) { Mp4Maker::Append(file, Find(file, "mp4v"), MillionsOfSamples()); },
     "it hides tables in other boxes"},
    {"a table among the boxes of a sound description",
     {.soundTracks = 1},
     [](std::string& file) { Mp4Maker::Append(file, Find(file, "mp4a"), MillionsOfSamples()); },
     "it hides tables in other boxes"},
    {"a table in the older box that holds a sound description's boxes",
     {.soundTracks = 1},
     [](std::string& file) { Mp4Maker::Append(file, Find(file, "mp4a"), Box("wave", MillionsOfSamples())); },
     "it hides tables in other boxes"},
    {"a table where one codec reads that older box's boxes, from its ninth byte",
     {.soundTracks = 1},
     [](std::string& file) {
         const std::string table = MillionsOfSamples();
         const std::string boxes = Mp4Maker::Header(std::uint32_t(8 + table.size()), "alac") + table;
         Mp4Maker::Append(file, Find(file, "mp4a"), Box("wave", boxes));
     },
     "it hides tables in other boxes"},
    {"a table among the items of the metadata",
     {},
     [](std::string& file) { Mp4Maker::Append(file, Find(file, "ilst"), MillionsOfSamples()); },
     "it hides tables in other boxes"},
    {"a movie box under the name of a free one",
     {},
     [](std::string& file) {
         Put32(file, Find(file, "stsz") + 12, 1);
         Put32(file, Find(file, "stsz") + 16, Millions);
         file.replace(Find(file, "moov") + 4, 4, "free");
     },
     "it declares more samples than a trailer has"},
    {"metadata that the walk would search over and over",
     {},
     [](std::string& file) { file += MetadataUnderNestedSoundBoxes(); },
     "it has metadata that is read over and over"},
    {"user data nested a hundred thousand deep, deeper than a stack could walk",
     {},
     [](std::string& file) {
         constexpr std::uint32_t Levels = 100'000;
         for (std::uint32_t level = 0; level < Levels; ++level)
             file += Mp4Maker::Header(8 * (Levels - level), "udta");
     },
     "its boxes nest deeper than a video's"},
    {"tables cut short",
     {},
     [](std::string& file) { file.resize(file.size() - 40); },
     "a box runs past its parent's end"},

    {"a protected track whose constant key makes its samples' keys free of bytes",
     {},
     [](std::string& file) { Protect(file, 50'000'000); },
     "it has a protected track"},
    {"system headers of protection in the movie box",
     {},
     [](std::string& file) {
         std::string headers;
         for (int header = 0; header < 2500; ++header)
             headers += FullBox("pssh", 0, std::string(16, '\x11') + Word(4) + "data");
         Mp4Maker::Append(file, Find(file, "moov"), headers);
     },
     "it has a protected track"},
    {"a fragment's table of its samples' keys",
     {.frames = 30, .movieFlags = "frag_keyframe+empty_moov"},
     [](std::string& file) { Mp4Maker::Append(file, Find(file, "traf"), FullBox("senc", 0, Word(50'000'000))); },
     "it has a protected track"},

    {"an index of a segment for each picture, in two, the later first",
     {},
     [](std::string& file) { file += SegmentIndexes(2, 14'400, true); }},
    {"an index of a segment for each picture, each on its own, the later first",
     {},
     [](std::string& file) { file += SegmentIndexes(Mp4Tables::MostPieces, 1, true); }},
    {"seven indexes of as many segments as a trailer has samples, the later first",
     {},
     [](std::string& file) { file += SegmentIndexes(7, std::uint32_t(Mp4Tables::MostPieces), true); },
     "its segment indexes have more references than a trailer has samples"},
    {"ninety such indexes in order",
     {},
     [](std::string& file) { file += SegmentIndexes(90, std::uint32_t(Mp4Tables::MostPieces), false); },
     "its segment indexes have more references than a trailer has samples"},
    {"a reference more than a trailer has samples, in two indexes",
     {},
     [](std::string& file) { file += SegmentIndexes(2, 14'400, true) + SegmentIndexes(1, 1, false); },
     "its segment indexes have more references than a trailer has samples"},

    {"runs of groups in two tables, one more than a trailer has samples",
     {},
     [](std::string& file) {
         Mp4Maker::Append(file, Find(file, "stbl"), SampleGroups(2, Mp4Tables::MostPieces / 2 + 1));
     },
     "its sample groups have more entries than a trailer has samples"},
    {"more groups than a trailer has samples, in two descriptions",
     {},
     [](std::string& file) {
         constexpr auto Half = std::uint32_t(Mp4Tables::MostPieces / 2 + 1);
         Mp4Maker::Append(file, Find(file, "stbl"), GroupDescriptions(Half, Half) + GroupDescriptions(Half, Half));
     },
     "its sample groups have more entries than a trailer has samples"},
    {"a description of groups that claims more than it holds",
     {},
     [](std::string& file) { Mp4Maker::Append(file, Find(file, "stbl"), GroupDescriptions(10'000, 1)); },
     "a table claims more entries than it holds"},

    {"more fragments than a trailer has samples",
     {},
     [](std::string& file) { file += Fragments(int(Mp4Tables::MostPieces) + 1, 0, 0); },
     "it has more fragments than a trailer has samples"},
    {"a fragment of more tracks than a trailer has samples",
     {},
     [](std::string& file) { file += Fragments(1, int(Mp4Tables::MostPieces) + 1, 0); },
     "it has more fragments of tracks than a trailer has samples"},
    {"a fragment of more runs than a trailer has samples",
     {},
     [](std::string& file) { file += Fragments(1, 1, int(Mp4Tables::MostPieces) + 1); },
     "it has more runs of samples than a trailer has samples"},
    {"more boxes than a fragment for each sample has",
     {},
     [](std::string& file) {
         std::string empty;
         for (std::uint64_t box = 0; box < Mp4Tables::MostBoxes; ++box)
             empty += Mp4Maker::Header(8, "free");
         Mp4Maker::Append(file, Find(file, "moov"), Box("udta", empty));
     },
     "it has too many boxes"},
};

class Mp4TablesTest : public EngineTest
{
protected:
    Mp4TablesTest()
    {
        m_Player.OnError.Subscribe(&m_Player, [this] { ++m_Errors; });
    }

    // Whether the check lets it through as it should, and then whether it shows its first picture, at its own size.
    void ExpectChecked(const Case& each)
    {
        std::string file = Mp4Maker::Make(each.video);
        if (each.lie)
            each.lie(file);
        std::istringstream stream(file);
        EXPECT_EQ(Mp4Tables::Refusal(stream), each.refusal) << each.name;

        ASSERT_TRUE(Files::Replace(m_Folder / "trailer.mp4", file));
        m_Errors = 0;
        EXPECT_EQ(Plays(m_Folder / "trailer.mp4", {each.video.width, each.video.height}), !each.refusal) << each.name;
    }

    bool Plays(const Path& file, Size2 size)
    {
        m_Player.Play(file);
        Step(2);
        return m_Errors == 0 && m_Player.GetTexture() && m_Player.GetTexture()->Size() == size;
    }

    VideoPlayer& m_Player = Scene::AddObject("Video").AddComponent<VideoPlayer>();
    int m_Errors = 0;
};

TEST_F(Mp4TablesTest, OrdinaryTrailersPlayAndTablesThatLieAreRefusedBeforeTheyCostAnything)
{
    for (const Case& each : Cases)
        ExpectChecked(each);
    for (const char* shipped : {"EmbeddedRemoteData_pancake_peak.mp4", "EmbeddedRemoteData_comet_hopper.mp4"})
        EXPECT_EQ(Mp4Tables::CheckedFile().Refusal(Paths::Resource(shipped)), std::nullopt) << shipped;
}

TEST_F(Mp4TablesTest, TrailersOfEveryCodecThatTheDecoderReadsPlay)
{
    const Case codecs[] = {
        {"H.264", {.encoder = "libx264"}},
        {"HEVC", {.width = 320, .height = 568, .encoder = "libx265"}},
        {"VP9", {.encoder = "libvpx-vp9"}},
        {"AV1", {.encoder = "libaom-av1"}},
    };
    std::string missing;
    for (const Case& each : codecs)
        if (Mp4Maker::HasEncoder(each.video.encoder))
            ExpectChecked(each);
        else
            missing += fmt::format(" {} ({})", each.name, each.video.encoder);
    if (!missing.empty())
        GTEST_SKIP() << "No encoder to make" << missing;
}

TEST(Mp4Tables, AFileIsCheckedOnceWhileItLastsAndAFileThatReplacesItIsCheckedAgain)
{
    const TemporaryFolder folder;
    const Path file = folder / "trailer.mp4";
    const std::string good = Mp4Maker::Make({});
    std::string hostile = good;
    Protect(hostile, 50'000'000);
    Mp4Tables::CheckedFile checked;

    ASSERT_TRUE(Files::Replace(file, good));
    EXPECT_EQ(checked.Refusal(file), std::nullopt);
    // Never done to a trailer, which is replaced whole: it shows that the bytes are not read again.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << hostile;
    EXPECT_EQ(checked.Refusal(file), std::nullopt);

    const struct
    {
        const std::string& bytes;
        std::optional<std::string_view> refusal;
    } cases[] = {{hostile, "it has a protected track"},
                 {good, std::nullopt},
                 {good, std::nullopt},
                 {hostile, "it has a protected track"}};
    for (const auto& [bytes, refusal] : cases)
    {
        ASSERT_TRUE(Files::Replace(file, bytes));
        EXPECT_EQ(checked.Refusal(file), refusal);
    }
    EXPECT_EQ(checked.Refusal(folder / "missing.mp4"), "it cannot be read");
    EXPECT_EQ(checked.Refusal(file), "it has a protected track");
}

// The walk leaps from box to box: a hundred thousand of them in a mebibyte of user data take a handful of reads.
TEST(Mp4Tables, ReadsTheFileAWindowAtATime)
{
    std::string file = Mp4Maker::Make({});
    std::string empty;
    for (int box = 0; box < 100'000; ++box)
        empty += Mp4Maker::Header(8, "free");
    Mp4Maker::Append(file, Find(file, "moov"), Box("udta", empty));
    int reads = 0;
    const auto source = [&](std::uint64_t at, char* into, std::size_t bytes) {
        ++reads;
        const std::string_view rest = std::string_view(file).substr(std::min<std::size_t>(at, file.size()));
        return rest.copy(into, bytes);
    };
    EXPECT_EQ(Mp4Tables::Refusal(file.size(), source), std::nullopt);
    EXPECT_LT(reads, 40);
}

// Offsets from a steady order of decoding are not in the sample tables, and can hold a picture far longer than the
// lengths that the file declares.
TEST_F(Mp4TablesTest, APictureThatWouldStayForMinutesEndsTheVideo)
{
    std::string file = Mp4Maker::Make({.frames = 3, .times = {0, 1, 30 * 200}, .isOutOfOrder = true});
    Put32(file, Find(file, "mvhd") + 24, 0);
    Put32(file, Find(file, "mdhd") + 24, 0);
    Put32(file, Find(file, "elst") + 12, 0);
    ASSERT_TRUE(Files::Replace(m_Folder / "stuck.mp4", file));
    int ends = 0;
    m_Player.OnLoopPointReached.Subscribe(&m_Player, [&] { ++ends; });
    ASSERT_TRUE(Plays(m_Folder / "stuck.mp4", {288, 288}));
    float seconds = 0;
    for (; ends == 0 && seconds < 3600; seconds += 1.0f / 3)
        m_Engine->Step(1.0f / 3);
    EXPECT_NEAR(seconds, Mp4Tables::LongestVideo, 1);
    EXPECT_FALSE(m_Player.IsPlaying());
}
} // namespace
