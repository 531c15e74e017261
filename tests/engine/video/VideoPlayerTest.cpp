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
