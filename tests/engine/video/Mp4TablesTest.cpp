#include "engine/video/Mp4Tables.h"
#include "Mp4Maker.h"
#include "engine/scene/Scene.h"
#include "engine/video/VideoPlayer.h"
#include "support/Fixtures.h"

#include <sstream>

namespace
{
using Mp4Maker::Find;
using Mp4Maker::FindAll;
using Mp4Maker::Put32;

constexpr std::uint32_t Millions = 80'000'000;

struct Case
{
    std::string_view name;
    Mp4Maker::Video video;
    void (*lie)(std::string& file) = nullptr;
    std::optional<std::string_view> refusal = std::nullopt; // none: it plays
};

// The offsets are those of each table's first field after its version and flags.
const Case Cases[] = {
    {"a square trailer", {}},
    {"a portrait trailer", {.width = 1080, .height = 1920}},
    {"a landscape trailer", {.width = 1920, .height = 1080}},
    {"HEVC", {.width = 320, .height = 568, .encoder = "libx265"}},
    {"VP9", {.encoder = "libvpx-vp9"}},
    {"AV1", {.encoder = "libaom-av1"}},
    {"MPEG-4", {.encoder = "mpeg4"}},
    {"a second track", {.tracks = 2}},
    {"fragments", {.frames = 30, .isFragmented = true}},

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
     {.frames = 30, .isFragmented = true},
     [](std::string& file) { Put32(file, Find(file, "trun") + 12, Millions); },
     "it declares more samples than a trailer has"},
    {"a sample table under another name, which the demuxer reads as well",
     {},
     [](std::string& file) { file.replace(Find(file, "stbl") + 4, 4, "udta"); },
     "it hides tables in other boxes"},
    {"a movie box nested a hundred thousand deep after the trailer, deeper than a stack could walk",
     {},
     [](std::string& file) {
         constexpr std::uint32_t Levels = 100'000;
         for (std::uint32_t level = 0; level < Levels; ++level)
             file += Mp4Maker::Header(8 * (Levels - level), "moov");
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

    // Whether it shows its first picture, at its own size.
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
    {
        if (!Mp4Maker::HasEncoder(each.video.encoder))
        {
            std::cout << "No encoder " << each.video.encoder << " for " << each.name << "\n";
            continue;
        }
        std::string file = Mp4Maker::Make(each.video);
        if (each.lie)
            each.lie(file);
        std::istringstream stream(file);
        EXPECT_EQ(Mp4Tables::Refusal(stream), each.refusal) << each.name;

        ASSERT_TRUE(Files::Replace(m_Folder / "trailer.mp4", file));
        m_Errors = 0;
        EXPECT_EQ(Plays(m_Folder / "trailer.mp4", {each.video.width, each.video.height}), !each.refusal) << each.name;
    }
    for (const char* shipped : {"EmbeddedRemoteData_pancake_peak.mp4", "EmbeddedRemoteData_comet_hopper.mp4"})
        EXPECT_EQ(Mp4Tables::Refusal(Paths::Resource(shipped)), std::nullopt) << shipped;
}

// Offsets from a steady order of decoding are not in the sample tables, and can hold a picture far longer than the
// lengths that the file declares.
TEST_F(Mp4TablesTest, APictureThatWouldStayForMinutesEndsTheVideo)
{
    std::string file =
        Mp4Maker::Make({.encoder = "mpeg4", .frames = 3, .times = {0, 1, 30 * 200}, .isOutOfOrder = true});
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
