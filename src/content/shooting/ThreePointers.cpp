/*
 * Composes five jump shots as keyed motions. The pose helpers take the legs and add the arms, so a
 * shot can change its leg work and keep the throw. Every motion starts with the ball in the ready
 * stance, ends in Watching, and has a last key that falls on its full length. The release event
 * stands at the same time as the key in which the ball is highest.
 */
#include "content/figures/motion/Repertoire.h"
#include "content/shooting/ShotMotions.h"

namespace
{
// The event shared by all the shots. Its time and that of the releasing key have to be moved
// together, or the ball would leave the hand early or late.
constexpr const char* Release = "ReleaseBallFor3Pointer";

Pose Gathered()
{
    return Stance::Landing().Look(-36).Holding({0.12f, 0.85f, 0.62f});
}

// The shooting hand under the ball and the other at its side.
Pose Aiming(const Pose& legs, Vec3 ball)
{
    // Both hands are set against the same point, so moving the ball moves the two of them with it.
    return legs.Look(-20).Palming(ball, {-1, -0.4f, 0}, Side::Left).Palming(ball, {0.5f, -1, -0.3f});
}

Pose Set(const Pose& legs)
{
    return Aiming(legs, {0.38f, 2.2f, 0.6f});
}

Pose Releasing(const Pose& legs)
{
    // The later Left replaces the palm that Aiming gave that hand, which thus comes off the ball
    // while the other pushes it from 2.2 up to 2.7.
    return Aiming(legs, {0.36f, 2.7f, 0.68f}).Left({-0.32f, 2.05f, 0.55f});
}

Pose FollowingThrough(const Pose& legs)
{
    return legs.Look(-22).Right({0.48f, 2.2f, 0.68f}).Left({-0.55f, 1.65f, 0.4f});
}

Pose Watching()
{
    // Reuses the follow-through on standing legs, then lowers the left hand from 1.65 to 0.9. The
    // right one stays up at 2.2.
    return FollowingThrough(Pose().Feet({0.28f, 0, 0})).Left({-0.55f, 0.9f, 0.15f});
}

Motion JumpShot()
{
    return Motion("bball_player_shoot", 1.45f)
        .Key(0, Stance::WithBall())
        .Key(0.17f, Gathered())
        .Key(0.38f, Set(Stance::Airborne()))
        .Key(0.52f, Releasing(Stance::Airborne()))
        .Key(0.66f, FollowingThrough(Stance::Airborne().Lean(6)))
        .Key(0.92f, FollowingThrough(Stance::Landing()).Right({0.5f, 1.8f, 0.7f}))
        .Key(1.45f, Watching())
        .Jump(0.25f, 0.84f, 0.95f)
        .At(0.52f, Release);
}

Motion Fadeaway()
{
    const Pose kicking = Stance::Airborne().RightFoot({0.2f, 0.38f, 0.42f}, 10);
    // The kicking foot goes on from 0.42 to 0.6 forward after the release. The travel ends at -0.8
    // and is not brought back, so the shooter finishes 0.8 behind his starting place.
    return Motion("bball_player_shoot_2", 1.55f)
        .Key(0, Stance::WithBall())
        .Key(0.2f, Gathered().Twist(25))
        .Key(0.44f, Set(kicking).Turned(-16))
        .Key(0.6f, Releasing(kicking).Turned(-26))
        .Key(0.76f, FollowingThrough(kicking.RightFoot({0.2f, 0.3f, 0.6f}, -10)).Turned(-22))
        .Key(1.02f, Stance::Landing().RightFoot({0.3f, 0, -0.3f}))
        .Key(1.55f, Watching())
        .Jump(0.28f, 0.94f, 1)
        .Follow(Pose::Travel, {{0.24f, {0, 0, 0}}, {1.1f, {0, 0, -0.8f}, Ease::Out}})
        .At(0.6f, Release);
}

Motion SpinningJumper()
{
    // The turn climbs through 190 and 350 to 360 and is held there to the end. A later key with no
    // turn would look the same, but the figure would unwind a whole round on the way to it.
    return Motion("bball_player_shoot_3", 1.65f)
        .Key(0, Stance::WithBall())
        .Key(0.18f, Gathered().Twist(-40).Holding({-0.35f, 0.9f, 0.5f}))
        .Key(0.42f, Stance::Tucked().Holding({0, 1.3f, 0.56f}).Turned(0, 190))
        .Key(0.62f, Set(Stance::Airborne()).Turned(0, 350))
        .Key(0.73f, Releasing(Stance::Airborne()).Turned(0, 360))
        .Key(0.86f, FollowingThrough(Stance::Airborne()).Turned(0, 360))
        .Key(1.12f, Stance::Landing().Turned(0, 360))
        .Key(1.65f, Watching().Turned(0, 360))
        .Jump(0.25f, 1.04f, 1.35f)
        .At(0.73f, Release);
}

Motion Hook()
{
    const Pose sideOn =
        Stance::Airborne().RightFoot({0.22f, 0.42f, 0.25f}, 25).Look(-15, -55).Left({-0.7f, 1.55f, 0.35f});
    // Does without Aiming, as only one hand carries the ball: from 1.2 out at the side and 1.7
    // high to 0.4 out and 2.8 high at the release. The body leans from -8 over to 12 meanwhile,
    // and the turn of 70 runs out by the last key.
    return Motion("bball_player_shoot_4", 1.55f)
        .Key(0, Stance::WithBall())
        .Key(0.2f, Gathered().Holding({0.45f, 0.85f, 0.45f}).Turned(0, 50))
        .Key(0.4f, sideOn.Lean(0, -8).Palming({1.2f, 1.7f, 0.05f}, {-0.3f, -1, 0}).Turned(0, 70))
        .Key(0.6f, sideOn.Lean(0, 12).Palming({0.4f, 2.8f, 0.1f}, {0.7f, -1, 0}).Turned(0, 70))
        .Key(0.74f, sideOn.Lean(0, 18).Right({0.1f, 2.5f, 0.3f}).Turned(0, 55))
        .Key(1.02f, Stance::Landing().Turned(0, 15))
        .Key(1.55f, Watching())
        .Jump(0.28f, 0.94f, 1)
        .At(0.6f, Release);
}

Motion StepBack()
{
    const Pose splits = Pose().Feet({0.62f, 0.22f, 0.12f}, 30);
    // One bounce takes 0.45 s, so its sound is set at half of that, 0.225 s. The dribble ends at
    // 0.52 s, where Gathered takes the ball in both hands. The travel goes 0.4 forward and then
    // back to -0.7, and the footstep sounds as that is reached, at 0.48 s.
    return Motion("bball_player_shoot_5", 1.85f)
        .Key(0, Stance::WithBall())
        .Key(0.16f, Stance::Athletic().Crouch(0.28f, 32).LeftFoot({-0.3f, 0, 0.4f}))
        .Key(0.34f, Stance::Athletic().Lean(4).Feet({0.3f, 0.1f, 0.2f}))
        .Key(0.52f, Gathered())
        .Key(0.74f, Set(Stance::Tucked()))
        .Key(0.88f, Releasing(splits))
        .Key(1.02f, splits.Look(-22).Hands({0.62f, 2.15f, 0.5f}).Shouting())
        .Key(1.3f, Stance::Landing())
        .Key(1.85f, Watching())
        .Bounce({.round = 0.45f, .top = {0.62f, 0.8f, 0.45f}}, 0, 0.52f)
        .Follow(Pose::Travel,
                {{0, {0, 0, 0}}, {0.16f, {0, 0, 0.4f}}, {0.33f, {0, 0.2f, -0.2f}}, {0.48f, {0, 0, -0.7f}}})
        .Jump(0.6f, 1.22f, 1.05f)
        .At(0.225f, "PlayBallBounceSFX")
        .At(0.48f, "FootStepLeft")
        .At(0.88f, Release);
}
} // namespace

std::vector<Motion> ThreePointers()
{
    return {JumpShot(), Fadeaway(), SpinningJumper(), Hook(), StepBack()};
}
