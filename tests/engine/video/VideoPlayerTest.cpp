#include "engine/video/VideoPlayer.h"
#include "Mp4Maker.h"
#include "engine/scene/Scene.h"
#include "support/Fixtures.h"

namespace
{
constexpr int TrailerFrames = 192;

Path Trailer()
{
    return Paths::Resource("EmbeddedRemoteData_pancake_peak.mp4");
}

class VideoPlayerTest : public EngineTest
{
protected:
    VideoPlayerTest()
    {
        m_Player.OnLoopPointReached.Subscribe(&m_Player, [this] { ++m_Ends; });
        m_Player.OnError.Subscribe(&m_Player, [this] { ++m_Errors; });
    }

    const Picture& Shown() const { return m_Player.GetTexture()->GetPicture(); }

    VideoPlayer& m_Player = Scene::AddObject("Video").AddComponent<VideoPlayer>();
    int m_Ends = 0;
    int m_Errors = 0;
};

TEST_F(VideoPlayerTest, ShowsPicturesUprightAndInTheirColours)
{
    m_Player.Play(Trailer());
    EXPECT_EQ(m_Player.GetTexture(), nullptr);
    Step();
    ASSERT_EQ(Shown().m_Size, Size2(288, 288));
    const Colour sun = Shown().Get(232, 40);
    EXPECT_LT(glm::distance(sun.ToVec4(), Rgb(0xFFE45C).ToVec4()), 0.06f);
}

// As a phone that films on its side writes them: the pictures themselves lie, and the file says how to turn them.
TEST_F(VideoPlayerTest, TurnsPicturesUprightAsTheirFileSays)
{
    const auto firstPicture = [this](int rotation) {
        EXPECT_TRUE(
            Files::Replace(m_Folder / "turned.mp4", Mp4Maker::Make({.width = 64, .height = 32, .rotation = rotation})));
        m_Player.Play(m_Folder / "turned.mp4");
        Step();
        return Shown();
    };
    const Picture upright = firstPicture(0);
    ASSERT_EQ(upright.m_Size, Size2(64, 32));
    const struct
    {
        int rotation;
        Size2 size;
        Size2 (*whereGoes)(int x, int y); // a pixel of the upright picture
    } cases[] = {{90, {32, 64}, [](int x, int y) { return Size2(31 - y, x); }},
                 {180, {64, 32}, [](int x, int y) { return Size2(63 - x, 31 - y); }},
                 {270, {32, 64}, [](int x, int y) { return Size2(y, 63 - x); }},
                 {360, {64, 32}, [](int x, int y) { return Size2(x, y); }}};
    for (const auto& [rotation, size, whereGoes] : cases)
    {
        const Picture turned = firstPicture(rotation);
        ASSERT_EQ(turned.m_Size, size) << rotation;
        int misplaced = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x)
                misplaced += turned.Get(whereGoes(x, y).x, whereGoes(x, y).y) != upright.Get(x, y);
        EXPECT_EQ(misplaced, 0) << rotation;
    }
}

// Colours as ffmpeg shows them: in the matrix and range that the stream declares, and, when it declares none, in
// BT.601's of limited range at any size. Each file is one picture of green 50,200,50 in H.264, made by
//   ffmpeg -f lavfi -i color=c=0x32C832:s=SIZE:d=1:r=1 -frames:v 1 -vf scale=out_color_matrix=MATRIX:out_range=RANGE,
//          format=yuv420p -c:v libx264 -preset veryslow -crf 1 -profile:v high [-colorspace MATRIX -color_primaries
//          MATRIX -color_trc MATRIX -color_range RANGE] NAME.mp4
// and each colour is the one that ffmpeg gives it back in (-pix_fmt rgb24).
TEST_F(VideoPlayerTest, ShowsColoursInTheMatrixAndRangeThatTheStreamDeclares)
{
    const struct
    {
        std::string_view file;
        int red, green, blue;
    } cases[] = {{"green_bt709_limited.mp4", 48, 197, 48},
                 {"green_bt709_full.mp4", 51, 198, 49},
                 {"green_bt601_limited.mp4", 50, 199, 49},
                 {"green_untagged_hd.mp4", 50, 199, 49}};
    for (const auto& [file, red, green, blue] : cases)
    {
        m_Player.Play(FixtureFile(fmt::format("video/{}", file)));
        Step();
        ASSERT_EQ(m_Errors, 0) << file;
        const std::uint8_t* shown = &Shown().m_Pixels[(Shown().m_Size.x * 8 + 8) * 4];
        const int channels[] = {red, green, blue};
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(shown[channel], channels[channel], 2) << file << ", channel " << channel;
    }
}

// A picture of pixels that are not square is shown in its shape, the stretched side shortened so that a frame holds no
// more than the decoded picture. Made as the colours above, with -vf setsar=4/3 at 96x72 and setsar=8/9 at 72x72.
TEST_F(VideoPlayerTest, ShowsAPictureOfPixelsThatAreNotSquareInItsShape)
{
    const struct
    {
        std::string_view file;
        Size2 shown;
    } cases[] = {{"wide_pixels.mp4", {96, 54}}, {"tall_pixels.mp4", {64, 72}}, {"portrait.mp4", {90, 160}}};
    for (const auto& [file, shown] : cases)
    {
        m_Player.Play(FixtureFile(fmt::format("video/{}", file)));
        Step();
        EXPECT_EQ(Shown().m_Size, shown) << file;
    }
}

TEST_F(VideoPlayerTest, KeepsTimeLoopsPausesAndEnds)
{
    m_Player.m_IsLooping = true;
    m_Player.Play(Trailer());
    Step();
    const std::vector<std::uint8_t> first = Shown().m_Pixels;
    Step(TrailerFrames - 2);
    EXPECT_EQ(m_Ends, 0);
    Step(2);
    EXPECT_EQ(m_Ends, 1);
    Step();
    EXPECT_TRUE(Shown().m_Pixels == first);

    m_Player.Pause();
    Step(5);
    EXPECT_TRUE(Shown().m_Pixels == first);
    m_Player.Resume();
    Step(5);
    EXPECT_FALSE(Shown().m_Pixels == first);

    m_Player.m_IsLooping = false;
    Step(2 * TrailerFrames + 5);
    EXPECT_EQ(m_Ends, 2);
    EXPECT_FALSE(m_Player.IsPlaying());
    EXPECT_EQ(m_Errors, 0);
}

TEST_F(VideoPlayerTest, SlowFramesSkipPicturesAndKeepTime)
{
    for (const int framesPerSecond : {7, 20, 60})
    {
        m_Player.Play(Trailer());
        int frames = 0;
        for (; m_Player.IsPlaying(); ++frames)
            m_Engine->Step(1.0f / float(framesPerSecond));
        EXPECT_NEAR(frames, TrailerFrames * FrameTime * float(framesPerSecond), 2) << framesPerSecond;
    }
}

TEST_F(VideoPlayerTest, AFileThatDoesNotDecodeIsAnErrorAndTheNextOnePlays)
{
    const std::string good = Files::Read(Trailer()).value();
    const std::string bad[] = {"", "<html>Not found</html>", good.substr(0, good.size() / 2),
                               std::string(good).replace(48, 100'000, 100'000, '\xFF')};
    for (const std::string& contents : bad)
    {
        ASSERT_TRUE(Files::Replace(m_Folder / "bad.mp4", contents));
        m_Player.Play(m_Folder / "bad.mp4");
        Step(2);
        EXPECT_EQ(std::exchange(m_Errors, 0), 1) << contents.size();
        EXPECT_FALSE(m_Player.IsPlaying());
    }
    m_Player.Play(Trailer());
    Step();
    EXPECT_NE(m_Player.GetTexture(), nullptr);
}
} // namespace
