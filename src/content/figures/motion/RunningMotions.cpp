/*
 * Composes the clips of a player on the move: dribbling runs, setting off, backing away, passing,
 * and both sides of a steal. Each clip is a few key poses with layers of running, bouncing or
 * jumping over them. Clips are meant to meet, so many first and last keys share a pose, a ball
 * position or a phase of the gait with another clip, and changing one means changing its partner.
 */
#include "content/figures/motion/Repertoire.h"

namespace
{
Pose Running(float lean)
{
    return Pose().Crouch(0.09f, lean).Hands({0.52f, 1.05f, 0.16f});
}

// The single key holds the pose for the whole loop while the layers do the moving. A crossover
// needs two rounds to bring the ball back to the hand it left, so with a round of 0.5 its clip
// lasts 1 second. The gait's round must equal the dribble's, or the steps would be cut off where
// the clip repeats.
Motion Dribbling(std::string name, const Pose& pose, const Gait& gait, const Dribble& dribble)
{
    const float length = dribble.round * (dribble.crossover ? 2.0f : 1.0f);
    return Motion(std::move(name), length).Key(0, pose).Looping().Run(gait).Bounce(dribble);
}

std::vector<Motion> Dribbles()
{
    // Fields left out keep the defaults of Gait and Dribble, so a round other than 0.5 has to be
    // given to both. Calls after Running replace its hands or its crouch.
    return {Dribbling("bball_player_run", Running(16), {}, {}),
            // Low, quick and left-handed.
            Dribbling("bball_player_run_2", Running(0).Crouch(0.17f, 27),
                      {.round = 0.4f, .knees = 0.8f, .bounce = 0.035f}, {.round = 0.4f, .top = {-0.62f, 0.72f, 0.45f}}),
            // From hand to hand.
            Dribbling("bball_player_run_3", Running(20), {.stride = 0.9f, .roll = 6, .arms = 0.5f},
                      {.top = {0.55f, 0.8f, 0.62f}, .crossover = true}),
            // A heavy stomp.
            Dribbling("bball_player_run_4", Running(13).Hands({0.72f, 1, 0.15f}),
                      {.round = 0.6f, .knees = 0.85f, .bounce = 0.085f, .width = 0.3f, .roll = 9},
                      {.round = 0.6f, .top = {0.8f, 0.92f, 0.36f}}),
            // Upright, with the knees high.
            Dribbling("bball_player_run_5", Running(2), {.round = 0.45f, .stride = 0.75f, .knees = 1.4f},
                      {.round = 0.45f, .top = {0.66f, 1, 0.3f}}),
            // A light skip, with the free arm held out.
            Dribbling("bball_player_run_6", Running(7).Left({-0.9f, 1.2f, -0.05f}),
                      {.round = 0.55f, .knees = 0.75f, .bounce = 0.1f, .width = 0.14f, .roll = 5, .arms = 0.35f},
                      {.round = 0.55f, .top = {0.7f, 0.95f, 0.3f}}),
            // Head down, with the free arm trailing.
            Dribbling("bball_player_run_7", Running(34).Left({-0.55f, 1.15f, -0.5f}), {.stride = 1.2f, .arms = 0.2f},
                      {.top = {0.58f, 0.75f, 0.62f}})};
}

// Ends in the pose of the plain run after exactly one default round of 0.5 seconds, so the feet
// and the ball arrive where that loop begins.
Motion SetOff()
{
    return Motion("bball_player_idle_to_run", 0.5f)
        .Key(0, Stance::Athletic())
        .Key(0.12f, Running(0).Crouch(0.28f, 36))
        .Key(0.5f, Running(16))
        .Run({.stride = 1.15f})
        .Bounce({});
}

// Looking up, since the camera is high and these are the faces that it sees.
Motion Backpedal()
{
    // Look comes after Crouch, which would otherwise set the head to -7.7.
    const Pose pose = Pose().Crouch(0.1f, 7).Look(-26).Hands({0.7f, 1.25f, 0.3f});
    // Two rounds of 0.45 fill the clip, and the raised hand changes over between them.
    return Motion("bball_player_run_backwards", 0.9f)
        .Key(0, pose.Right({0.74f, 1.45f, 0.32f}))
        .Key(0.45f, pose.Left({-0.74f, 1.45f, 0.32f}))
        .Looping()
        .Run({.round = 0.45f, .stride = -0.75f, .knees = 0.6f, .bounce = 0.045f, .width = 0.24f, .arms = 0.3f});
}

// The ball is away in the first frame, so the pass is all follow-through: a hop with both arms flung after it.
Motion Pass(std::string name, Side side)
{
    const float x = Sign(side);
    // Both hands go 0.2 to either side of a point that drifts sideways with the reach. At a reach
    // of 0.95 that point is 0.285 to the side, which puts the palms 0.085 and 0.485 out.
    const auto flung = [&](float reach, float height) {
        const Vec3 middle(0.3f * x * reach, height, reach);
        return Pose().Lean(16).Twist(24 * x).Look(-16).Left(middle - Vec3(0.2f, 0, 0)).Right(middle + Vec3(0.2f, 0, 0));
    };
    // The hop is over at 0.38, before the landing pose at 0.46 bends the knees. It moves the whole
    // figure, on top of the feet that the keys already lift.
    return Motion(std::move(name), 0.8f)
        .Key(0, Stance::Athletic().Twist(-10 * x).Holding({0, 1.2f, 0.6f}))
        .Key(0.1f, flung(0.95f, 1.5f).LeftFoot({-0.2f, 0.12f, 0.3f}).RightFoot({0.2f, 0.1f, -0.45f}, 60).Shouting())
        .Key(0.28f, flung(0.85f, 1.6f).LeftFoot({-0.24f, 0.1f, 0.25f}).RightFoot({0.24f, 0.25f, -0.35f}, 70))
        .Key(0.46f, Stance::Landing().Twist(12 * x))
        .Key(0.8f, Stance::Athletic())
        .Follow(Pose::Travel, {{0, {0, 0}}, {0.19f, {0, 0.3f}, Ease::Out}, {0.38f, {0, 0}, Ease::In}});
}

// The ball's marker is where the other side's ball will be when the steal begins.
Pose Charging()
{
    return Running(26).Look(-42).Ball({-0.6f, 0.8f, 1.2f}).Glum();
}

Motion Charge()
{
    return Motion("bball_defender_run_forward", 0.4f)
        .Key(0, Charging())
        .Looping()
        .Run({.round = 0.4f, .stride = 1.15f, .knees = 1.15f, .arms = 1.25f});
}

// The steal comes early, because it puts the runner back where the lunge began.
Motion Snatch()
{
    const Pose lunge = Pose().Crouch(0.26f, 40).LeftFoot({-0.25f, 0, 0.55f}).RightFoot({0.22f, 0, -0.55f}, 50);
    const Pose swipe = lunge.Twist(28).Right({0.75f, 1.2f, -0.35f}).Shouting();
    // The first key has the ball where Charging leaves its marker, so the two must change
    // together. Running starts at 0.2 to fit one whole round of 0.5 before the end, and its arms
    // are 0 because the keys need both hands for the ball. The last key rests the palm on top of
    // the default dribble's highest point, ready for the plain run.
    return Motion("bball_defender_run_forward_grabball", 0.7f)
        .Key(0, swipe.Palming({-0.6f, 0.8f, 1.2f}, {0, 0.5f, -1}, Side::Left))
        .Key(0.18f, swipe.Palming({-0.55f, 0.85f, 1.05f}, {-0.6f, 0.6f, -0.6f}, Side::Left))
        .Key(0.4f, Running(8).Twist(-25).Holding({0.1f, 1.15f, 0.62f}).Shouting())
        .Key(0.7f, Running(16).Palming(Dribble().top, {0, 1, 0}))
        .Run({.arms = 0}, 0.2f)
        .At(0.06f, "StealBall");
}

Motion Dispossessed()
{
    const Pose reeling = Pose().Lean(-18).Look(-10).LeftFoot({-0.25f, 0.25f, 0.4f}, -20).Startled();
    // The yaw climbs from 40 through 220 to 360, so the spin goes one way. The last key repeats
    // 360, which looks like 0, because a plain 0 there would unwind the whole turn. It ends in
    // Charging, since the one who lost the ball is now the chaser.
    return Motion("bball_player_run_dispossessed", 0.9f)
        .Key(0, Running(16).Startled())
        .Key(0.15f, reeling.Hands({0.8f, 1.8f, 0.2f}).Turned(-10, 40))
        .Key(0.4f, reeling.Left({-0.95f, 1.2f, 0}).Right({0.8f, 1.95f, -0.1f}).Turned(-6, 220, 10))
        .Key(0.65f, Stance::Landing().Look(8).Hands({0.35f, 0.85f, 0.75f}).Startled().Turned(0, 360))
        .Key(0.9f, Charging().Turned(0, 360))
        .Follow(Pose::Travel, {{0, {0, 0}}, {0.2f, {-0.95f, 0}, Ease::Out}, {0.9f, {0, 0}}}) // barged aside
        .Jump(0.08f, 0.55f, 0.4f);
}
} // namespace

std::vector<Motion> RunningMotions()
{
    std::vector<Motion> motions = Dribbles();
    motions.insert(motions.end(), {SetOff(), Backpedal(), Pass("bball_player_pass_left", Side::Left),
                                   Pass("bball_player_pass_right", Side::Right), Charge(), Snatch(), Dispossessed()});
    return motions;
}
