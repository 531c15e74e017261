/*
 * Checks the figures' animation clips as data, without playing them through a player. One test
 * counts the release events in each clip, and the other samples the dribbling loops pose by pose
 * on a real model and measures where the ball goes. Both pick clips by name prefix and finish by
 * comparing how many they found with a fixed number, so a renamed clip cannot slip out of the
 * check unseen.
 */
#include "content/figures/BallModel.h"
#include "content/figures/Rig.h"
#include "content/figures/Roster.h"
#include "content/figures/Skeleton.h"
#include "support/Fixtures.h"

namespace
{
int CountEvents(const Clip& clip, std::string_view method)
{
    return int(std::ranges::count(clip.m_Events, method, [](const auto& event) { return event.message.method; }));
}

TEST(FigureClips, EachShotDunkAndStealLetsGoOfTheBallExactlyOnce)
{
    const struct
    {
        std::string_view prefix, event;
        int clips;
    } kinds[] = {{"bball_player_shoot", "ReleaseBallFor3Pointer", 5},
                 {"bball_dunk_", "DunkBallRelease", 12},
                 {"bball_defender_run_forward_grabball", "StealBall", 1}};
    for (const auto& kind : kinds)
    {
        int raised = 0;
        for (const SharedClip& clip : FigureClips())
        {
            // Looping clips with the same prefix must not raise the event, nor may clips of
            // another kind, so their expected count is 0.
            const bool ofKind = clip->m_Name.starts_with(kind.prefix) && !clip->m_Loops;
            EXPECT_EQ(CountEvents(*clip, kind.event), ofKind ? 1 : 0) << clip->m_Name;
            raised += ofKind;
        }
        EXPECT_EQ(raised, kind.clips) << kind.event;
    }
}

class Dribbles : public EngineTest
{
};

TEST_F(Dribbles, MeetTheHandAndTheFloor)
{
    GameObject& model = Instantiate(LoadRoster().front().m_CharacterModel);
    // Distances below are in court units, so the model is first brought to the size it has on the
    // court.
    model.SetLocalScale(Vec3(Skeleton::CourtScale));
    int dribbles = 0;
    for (const SharedClip& clip : FigureClips())
    {
        if (!clip->m_Loops || !clip->m_Name.starts_with("bball_player_") || clip->m_Name.ends_with("_backwards") ||
            clip->m_Name.ends_with("_select_idle"))
            continue;
        float lowest = 100, nearestPalm = 100;
        // Steps of 5 milliseconds, about 200 poses for a clip of one second, are fine enough to
        // catch the moments when the ball touches the floor and the hand.
        for (float time = 0; time < clip->m_Length; time += 0.005f)
        {
            for (const Clip::Track& track : clip->m_Tracks)
                track.channel->write(*model.Find(track.path), track.curve.Sample(time));
            const Vec3 ball = model.Find("ball_marker")->Position();
            lowest = std::min(lowest, ball.y);
            for (const char* hand : {"hand_left", "hand_right"})
                nearestPalm = std::min(nearestPalm, distance(model.Find(hand)->Position(), ball));
        }
        // The ball's centre is one radius above the floor, at height 0, when it bounces.
        EXPECT_NEAR(lowest, BallRadius, 0.03f) << clip->m_Name;
        // The nearest hand may be between 0.04 less and 0.12 more than one radius from the ball's
        // centre.
        EXPECT_NEAR(nearestPalm, BallRadius + 0.04f, 0.08f) << clip->m_Name;
        ++dribbles;
    }
    EXPECT_EQ(dribbles, 9); // seven runs and two idles
}
} // namespace
