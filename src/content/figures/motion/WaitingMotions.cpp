/*
 * Composes the clips of figures that stay in place: idling with the ball, showing off, waiting to
 * shoot or catch, guarding, and calling for a pass. Loops leave their closing key to Looping,
 * while clips that play through spell out their last pose and come back to the one they began
 * with. Where a clip has a dribble or a jump, its key times are worked out by hand from that
 * layer's timing, so the two must be changed together.
 */
#include "content/figures/motion/Repertoire.h"

namespace
{
// AtEase puts the palm on this ball's highest point, where each round begins, so the hand and the
// ball meet there.
constexpr Dribble LazyDribble{.round = 0.7f, .top = {0.66f, 0.9f, 0.3f}};

Pose AtEase()
{
    return Pose()
        .Crouch(0.05f, 6)
        .Feet({0.27f, 0, 0})
        .Left({-0.52f, 0.85f, 0.1f})
        .Palming(LazyDribble.top, {0, 1, -0.2f});
}

Motion Idle()
{
    // Four bounces of 0.7 seconds make 2.8. Keys come every half round: upright at 0, 0.7, 1.4 and
    // 2.1 with the ball at its top, and crouched halfway through each bounce. A different round
    // would need new key times.
    return Motion("bball_player_idle", 4 * LazyDribble.round)
        .Key(0, AtEase())
        .Key(0.35f, AtEase().Crouch(0.11f, 10))
        .Key(0.7f, AtEase().Sway(0.04f).Look(-6, 22))
        .Key(1.05f, AtEase().Crouch(0.11f, 10).Sway(0.05f).Look(-6, 28))
        .Key(1.4f, AtEase())
        .Key(1.75f, AtEase().Crouch(0.11f, 10).Sway(-0.03f).Look(-8, -16))
        .Key(2.1f, AtEase().Sway(-0.04f).Look(-6, -22))
        .Key(2.45f, AtEase().Crouch(0.11f, 10))
        .Looping()
        .Bounce(LazyDribble);
}

Motion SpinBallOnFinger()
{
    // Look has to follow Crouch, which turns the head itself. The key at 1.95 crouches again and
    // so repeats the same Look.
    const Pose showing = AtEase().Crouch(0.02f, -5).Left({-0.42f, 0.98f, 0.02f}).Look(-18, 35);
    const Vec3 below(0, -1, 0);
    // At 2.3 the ball is 1.05 above the palm, tossed up to be caught at 2.7. The spin of 2520
    // degrees is seven whole turns, so the ball ends as it began and the next clip can start
    // without a jump.
    return Motion("bball_player_idle_fidget", 3)
        .Key(0, AtEase())
        .Key(0.3f, Stance::Athletic().Holding({0.2f, 0.95f, 0.58f}))
        .Key(0.6f, showing.Palming({0.8f, 2.2f, 0.35f}, below))
        .Key(1.1f, showing.Sway(0.05f).Palming({0.9f, 2.08f, 0.3f}, below))
        .Key(1.6f, showing.Sway(-0.04f).Palming({0.78f, 2.12f, 0.4f}, below).Shouting())
        .Key(1.95f, showing.Crouch(0.14f).Look(-18, 35).Palming({0.82f, 1.85f, 0.35f}, below))
        .Key(2.3f, showing.Look(-35, 30).Right({0.75f, 1.9f, 0.3f}).Ball({0.78f, 2.95f, 0.35f}))
        .Key(2.7f, AtEase().Crouch(0.16f, 12).Palming({0.7f, 1, 0.35f}, {0.6f, -0.5f, -0.5f}))
        .Key(3, AtEase())
        .Follow(Pose::BallSpin, {{0.4f, {0, 0}}, {2.7f, {0, 2520}, Ease::Out}});
}

// The title screen sees the player from behind.
Motion TurnAndWave()
{
    const Pose turned = AtEase().Palming({0.66f, 1, 0.1f}, {1, -0.2f, 0}).Look(-24, 0, 8).Turned(0, 170);
    // The two ends of the wave, with the arm going out as the chest rolls. Both keep the turn of
    // 170, so only the upper body moves.
    const Pose in = turned.Left({-0.62f, 2.1f, 0.2f}).Shouting(),
               out = turned.Lean(0, 6).Left({-0.98f, 1.9f, 0.15f}).Shouting();
    // The turn goes on from 170 to 360 instead of back to 0, and the last key holds 360, which
    // faces the same way as the start. Each half of the turn happens during a hop, from 0.22 to
    // 0.58 and from 2.1 to 2.46, so that the feet are off the floor while the body swings round.
    return Motion("bball_player_idle_fidget_2", 2.8f)
        .Key(0, AtEase())
        .Key(0.2f, Stance::Landing().Twist(-20).Holding({0.2f, 0.9f, 0.6f}))
        .Key(0.62f, turned.Crouch(0.2f, 12))
        .Key(0.9f, in)
        .Key(1.1f, out)
        .Key(1.3f, in)
        .Key(1.5f, out)
        .Key(1.7f, in)
        .Key(2.05f, turned.Crouch(0.22f, 14))
        .Key(2.5f, AtEase().Crouch(0.2f, 14).Turned(0, 360))
        .Key(2.8f, AtEase().Turned(0, 360))
        .Follow(Pose::Travel, {{0.22f, {0, 0}},
                               {0.4f, {0, 0.3f}, Ease::Out},
                               {0.58f, {0, 0}, Ease::In},
                               {2.1f, {0, 0}},
                               {2.28f, {0, 0.3f}, Ease::Out},
                               {2.46f, {0, 0}, Ease::In}});
}

Motion OnShow()
{
    const Pose proud = Pose().Crouch(0.02f, -2).Feet({0.26f, 0, 0}).Hands({0.6f, 0.86f, 0.1f});
    const Pose dipped = proud.Crouch(0.07f, 2).Hands({0.62f, 0.82f, 0.14f});
    // Lean and Look replace what the crouch in `proud` set, while its depth stays.
    const Pose waving = proud.Sway(-0.03f).Lean(-2, 4).Look(-3, 0, 7).Shouting();
    return Motion("bball_player_character_select_idle", 5)
        .Key(0, proud)
        .Key(0.6f, dipped.Sway(0.03f).Look(0, 8, -3))
        .Key(1.2f, proud.Look(-3, 10))
        .Key(1.8f, dipped.Sway(-0.03f).Look(0, -6, 3))
        .Key(2.4f, proud)
        .Key(2.8f, dipped)
        .Key(3.15f, waving.Right({0.72f, 1.95f, 0.22f}))
        .Key(3.4f, waving.Right({0.95f, 1.75f, 0.2f}))
        .Key(3.65f, waving.Right({0.72f, 1.95f, 0.22f}))
        .Key(3.9f, waving.Right({0.95f, 1.75f, 0.2f}))
        .Key(4.45f, dipped)
        .Looping();
}

// In the shooting section only a loose ball sounds by itself, so this dribble brings its own bounces.
Motion SizeUpTheShot()
{
    const Pose low = Stance::Athletic().Look(-20).Left({-0.62f, 1.05f, 0.4f});
    // The clip is two bounces of 0.55, and the crouches and the sounds share the middle of each,
    // at 0.275 and 0.825. Crouching by 17 sets the head to -18.7, close enough to the -20 of `low`
    // that the gaze hardly moves.
    return Motion("bball_player_shoot_idle", 1.1f)
        .Key(0, low.Sway(0.04f))
        .Key(0.275f, low.Crouch(0.2f, 17))
        .Key(0.55f, low.Sway(-0.03f))
        .Key(0.825f, low.Crouch(0.2f, 17))
        .Looping()
        .Bounce({.round = 0.55f, .top = {0.72f, 0.85f, 0.25f}})
        .At(0.275f, "PlayBallBounceSFX")
        .At(0.825f, "PlayBallBounceSFX");
}

Motion ReadyToCatch()
{
    const Pose ready = Stance::WithBall().Look(-20);
    // The weight goes to one side while the other heel lifts, then the reverse half a loop later.
    // The crouches between put both feet flat again and lower the ball by 0.08.
    return Motion("bball_team_idle", 1.2f)
        .Key(0, ready.Sway(0.07f).LeftFoot({-0.3f, 0.02f, 0}, 22))
        .Key(0.3f, ready.Crouch(0.22f, 16).Holding({0, 0.97f, 0.62f}))
        .Key(0.6f, ready.Sway(-0.07f).RightFoot({0.3f, 0.02f, 0}, 22))
        .Key(0.9f, ready.Crouch(0.22f, 16).Holding({0, 0.97f, 0.62f}))
        .Looping();
}

Motion Guard()
{
    const Pose guard = Stance::Guarding();
    // The keys at 0 and 0.7 are nearly mirror images, with one hand high and the other low. Lean
    // follows Sway without touching the head, so the eyes keep the direction that Guarding gave
    // them.
    return Motion("bball_defender_idle", 1.4f)
        .Key(0, guard.Sway(0.14f).Lean(14, 7).Right({0.85f, 1.65f, 0.25f}).Left({-0.8f, 0.85f, 0.3f}))
        .Key(0.35f, guard.Crouch(0.31f, 20))
        .Key(0.7f, guard.Sway(-0.14f).Lean(14, -7).Left({-0.85f, 1.65f, 0.25f}).Right({0.8f, 0.85f, 0.3f}))
        .Key(1.05f, guard.Crouch(0.31f, 20))
        .Looping();
}

Motion RaiseAHand()
{
    const Pose calling = Pose().Feet({0.28f, 0, 0}, 20).Lean(-4, 9).Look(-14).Shouting();
    const Pose in = calling.Right({0.58f, 2.3f, 0.15f}), out = calling.Right({0.9f, 2.1f, 0.15f});
    return Motion("bball_team_call_for_ball_1", 1.4f)
        .Key(0, Stance::WithBall())
        .Key(0.15f, Stance::Landing())
        .Key(0.38f, in)
        .Key(0.56f, out)
        .Key(0.74f, in)
        .Key(0.92f, out)
        .Key(1.4f, Stance::WithBall());
}

Motion JumpAndWave()
{
    const Pose star = Pose().Feet({0.42f, 0, 0}, 35).Look(-14).Hands({0.8f, 2.1f, 0.1f}).Shouting();
    // Each star comes near the middle of its jump: 0.42 in the one from 0.24 to 0.62, and 0.92 in
    // the one from 0.74 to 1.12. The landing at 0.68 falls in the gap between, where the feet are
    // down.
    return Motion("bball_team_call_for_ball_2", 1.5f)
        .Key(0, Stance::WithBall())
        .Key(0.18f, Stance::Landing())
        .Key(0.42f, star)
        .Key(0.68f, Stance::Landing().Hands({0.85f, 1.3f, 0.2f}))
        .Key(0.92f, star)
        .Key(1.18f, Stance::Landing())
        .Key(1.5f, Stance::WithBall())
        .Jump(0.24f, 0.62f, 0.45f)
        .Jump(0.74f, 1.12f, 0.45f);
}
} // namespace

std::vector<Motion> WaitingMotions()
{
    return {Idle(),  SpinBallOnFinger(), TurnAndWave(), OnShow(), SizeUpTheShot(), ReadyToCatch(),
            Guard(), RaiseAHand(),       JumpAndWave()};
}
