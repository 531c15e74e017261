#include "engine/video/VideoPlayer.h"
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
