/*
 * Checks frame by frame that the pieces of floor laid along the court cover what the camera sees,
 * without a gap. LaidChunks reads the active pieces from the field manager, FloorInView works out
 * the stretch of floor in the picture, and CourtFillsThePicture compares the two. Watch makes that
 * comparison before each step it takes. The last two tests look at the halfway line and at odd
 * published speeds instead.
 */
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "run/cRunManager.h"
#include "run/court/cCameraManager.h"
#include "run/court/cFieldChunk.h"
#include "support/CourtTest.h"

#include <utility>

namespace
{
using Span = std::pair<float, float>; // along the court

std::vector<Span> LaidChunks()
{
    std::vector<Span> spans;
    for (const cFieldChunk* chunk : Hub().m_FieldManager->Object().GetComponentsInChildren<cFieldChunk>())
        if (const float z = chunk->Object().Position().z; chunk->IsChunkActive())
            spans.emplace_back(z, z + chunk->m_ChunkSize);
    std::ranges::sort(spans);
    return spans;
}

// Follows two opposite corners of the picture down to the height y = 0. The projection is
// orthographic: its first two diagonal entries are one over the half width and half height, and
// all sight lines are parallel. With a corner at y = 6 and ahead = (0, -0.6, 0.8), the floor is
// met at from.z + 0.8 * 6 / 0.6 = from.z + 8. The camera has to look down, since ahead.y is the
// divisor.
Span FloorInView()
{
    const Camera& camera = *Hub().m_CameraManager->m_RunCamera;
    const Quat rotation = camera.Object().Rotation();
    const Vec2 half = 1.0f / Vec2(camera.ProjectionMatrix()[0][0], camera.ProjectionMatrix()[1][1]);
    const auto floorAt = [&](Vec2 corner) {
        const Vec3 from = camera.Object().Position() + rotation * Vec3(corner, 0);
        const Vec3 ahead = rotation * Vec3(0, 0, 1);
        return from.z - ahead.z * from.y / ahead.y;
    };
    return {floorAt(-half), floorAt(half)};
}

testing::AssertionResult CourtFillsThePicture()
{
    const std::vector<Span> chunks = LaidChunks();
    const Span view = FloorInView();
    // Nothing needs to lie behind the start chunk, so the rear edge only matters once that chunk
    // is inactive.
    const bool reachesBack = Hub().m_FieldManager->m_StartChunk->IsChunkActive() || chunks.front().first < view.first;
    // Catches overlaps as well as gaps: after a span that ends at 20, one starting at 20.005
    // passes, but 19.9 or 20.1 does not. Neighbours can be compared this way because the spans are
    // sorted.
    const auto hasSeam = [](Span before, Span after) { return std::abs(after.first - before.second) > 0.01f; };
    if (reachesBack && chunks.back().second > view.second &&
        std::ranges::adjacent_find(chunks, hasSeam) == chunks.end())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(chunks) << " under " << testing::PrintToString(view);
}

// On the slimmest phone, which sees the most court.
class ScrollingCourt : public CourtTest
{
protected:
    ScrollingCourt() { m_ScreenSize = {360, 840}; }

    // A failed ASSERT leaves only this method, so the calling test still goes on to its next line.
    void Watch(int frames)
    {
        for (int frame = 0; frame < frames; ++frame, Step())
            ASSERT_TRUE(CourtFillsThePicture()) << "frame " << frame;
    }
};
} // namespace

TEST_F(ScrollingCourt, StaysWholeAtAnyPaceAndWhileAWrongPassReversesIt)
{
    const struct
    {
        int passes, framesEach;
    } cases[] = {{0, 2}, {0, 45}, {1, 8}, {12, 4}, {4, 70}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(fmt::format("{} passes, {} frames each", c.passes, c.framesEach));
        StartLevel("14,60,0,0,0");
        for (int pass = 0; pass <= c.passes; ++pass)
        {
            Watch(c.framesEach);
            // With no passes the first ball already goes wrong; with 12, twelve good ones come
            // before it.
            Hub().m_RunManager->PassBall(pass < c.passes);
        }
        Watch(200);
        EXPECT_TRUE(Hub().m_FieldManager->IsReversed());
    }
}

TEST_F(ScrollingCourt, StaysWholeWhileTheCameraSinksToASteal)
{
    for (int frames = 0; frames < 65; frames += 5) // the time that a chunk takes to go by
    {
        StartLevel("3,60,2,1,1");
        Step(frames);
        Hub().m_RunManager->PassBall(true);
        Watch(150);
        ASSERT_TRUE(Hub().m_FieldManager->IsReversed());
    }
}

TEST_F(ScrollingCourt, OnlyAPathOfSixStepsOrMoreCrossesTheHalfwayLineAndOnlyOnce)
{
    for (const int steps : {5, 6, 12})
    {
        StartLevel(fmt::format("{},60,0,0,0", steps));
        int showings = 0;
        bool shown = false;
        for (int frame = 1; Look().run == "RUNNING"; ++frame, Step())
        {
            if (frame % 30 == 0)
                Hub().m_RunManager->PassBall(true);
            // Counts changes from inactive to active: exchange returns the former state and stores
            // the new one, which the right side of && then reads.
            showings += !std::exchange(shown, Hub().m_FieldManager->m_MiddleChunk->IsChunkActive()) && shown;
        }
        // The comparison becomes 0 for 5 steps and 1 for 6 and 12.
        EXPECT_EQ(showings, steps > 5) << steps;
    }
}

TEST_F(ScrollingCourt, TurnsRoundAfterAWrongPassWhateverTheRemoteSpeed)
{
    for (const char* speed : {"-5", "3e38", "inf", "nan"})
    {
        Publish(fmt::format("<MaxRunningSpeed>{}</MaxRunningSpeed>", speed));
        StartLevel("3,60,0,0,0");
        m_Player->Wait(1);
        m_Player->Pass(false);
        m_Player->Wait(1);
        ASSERT_TRUE(Hub().m_FieldManager->IsReversed()) << speed;
    }
}
