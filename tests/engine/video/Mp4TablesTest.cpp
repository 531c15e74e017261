#include "engine/video/Mp4Tables.h"
#include "Mp4Maker.h"
#include "engine/scene/Scene.h"
#include "engine/video/VideoPlayer.h"
#include "support/Fixtures.h"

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
