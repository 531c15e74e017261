/*
 * Builds the six clips in which the defender answers a dunk, on the dunk's own clock: each lasts
 * until DunkPlan::End, the length of the dunk itself. React() gives a motion its name and opening
 * stance, and the builders add timed poses to it, often as changed copies of one const pose.
 * DunkReactions() keeps the finished list, and Plays() points into it, pairing reactions with
 * dunks by index.
 */
#include "content/figures/motion/Repertoire.h"
#include "content/shooting/ShotMotions.h"

// The defender stands beside the dunker's path, and is passed about 0.8 seconds in.
namespace
{
using DunkPlan::End;

Pose Slumped()
{
    return Pose().Crouch(0.06f, 18).Look(14).Hands({0.44f, 0.68f, 0.22f}).Glum();
}

Motion React(const char* name)
{
    return Motion(std::string("bball_defender_") + name, End).Key(0, Stance::Guarding());
}

// The jump lasts from 0.75 to 1.38, so he leaves the floor just as the dunker passes and his hands
// are highest at 0.95, too late. The landing pose at 1.45 must stay after the end of the jump.
Motion BlockTooLate()
{
    const Pose reaching = Stance::Airborne().Look(-30).Hands({0.5f, 2.35f, 0.25f}).Shouting();
    return React("block_too_late")
        .Key(0.65f, Stance::Landing().Look(-45).Hands({0.55f, 0.75f, -0.3f}).Glum())
        .Key(0.95f, reaching)
        .Key(1.15f, reaching.Lean(18).Hands({0.2f, 1.7f, 0.8f}).Startled())
        .Key(1.45f, Stance::Landing().Wincing())
        .Key(2, Slumped())
        .Key(End, Slumped().Look(20, 15))
        .Jump(0.75f, 1.38f, 1.1f);
}

Motion Cower()
{
    const Pose ducked = Pose().Crouch(0.45f, 38).Look(18).Feet({0.32f, 0, 0}).Hands({0.42f, 1.55f, 0.45f}).Wincing();
    return React("cower")
        .Key(0.45f, Pose().Lean(-14).Look(-12).Feet({0.35f, 0, 0}).Hands({0.7f, 1.7f, 0.3f}).Startled())
        .Key(0.72f, ducked)
        .Key(1.35f, ducked.Sway(0.04f))
        .Key(1.45f, ducked.Crouch(0.52f, 46).Look(22))
        .Key(2, ducked.Crouch(0.32f, 20).Look(-25, 50).Hands({0.55f, 1.35f, 0.4f}).Startled())
        .Key(End, Stance::Athletic().Look(-15, -40).Glum());
}

Motion SpinDizzily()
{
    const Pose whirling = Pose().Hands({1, 1.5f, 0}).LeftFoot({-0.35f, 0.25f, 0}, 30).Startled();
    // Two whole turns. The later poses keep the 720, as a key that went back to 0 would unwind the
    // spin.
    const Pose dizzy = Pose().Crouch(0.12f).Feet({0.34f, 0, 0}).Hands({0.7f, 0.9f, 0.1f}).Wincing().Turned(0, 720);
    return React("spin_dizzily")
        .Key(0.65f, Stance::Guarding().Twist(-25).Startled())
        .Key(1, whirling.Turned(0, 330, 8))
        .Key(1.45f, whirling.Turned(0, 700, -8))
        .Key(1.75f, dizzy.Sway(0.14f).Lean(8, -16).Look(0, 0, -16))
        .Key(2.05f, dizzy.Lean(-14).Look(-16))
        .Key(2.4f, dizzy.Sway(-0.14f).Lean(8, 16).Look(0, 0, 16))
        .Key(End, dizzy.Lean(20).Look(12));
}

// He slides 0.7 backwards between 0.6 and 1.3, while the arms trade heights of 1.9 and 1.2 to
// flail. The sound at 1.2 goes with the key in which he first sits.
Motion FallOver()
{
    const Pose flailing = Pose().Lean(-18).RightFoot({0.25f, 0.35f, 0.45f}, -25).Startled();
    const Pose seated = Pose().Crouch(0.7f).Lean(-14).Feet({0.36f, 0.02f, 0.62f}, -60).Hands({0.55f, 0.14f, -0.3f});
    return React("fall_over")
        .Key(0.55f, Stance::Guarding().Lean(-6).Startled())
        .Key(0.75f, flailing.Left({-0.85f, 1.9f, 0}).Right({0.9f, 1.2f, -0.2f}).Turned(-12))
        .Key(0.95f, flailing.Left({-0.9f, 1.2f, -0.2f}).Right({0.85f, 1.9f, 0}).Turned(-24))
        .Key(1.2f, seated.Lean(-32).Feet({0.36f, 0.4f, 0.55f}, -70).Wincing())
        .Key(1.5f, seated.Wincing())
        .Key(2, seated.Lean(6).Look(8, 0, 12).Right({0.48f, 1.45f, 0.05f}).Glum())
        .Key(End, seated.Lean(10).Look(12, 0, 8).Right({0.5f, 1.3f, 0.1f}).Glum())
        .Follow(Pose::Travel, {{0.6f, {0, 0, 0}}, {1.3f, {0, 0, -0.7f}}})
        .At(1.2f, "FootStepLeft");
}

Motion Gape()
{
    // The turn follows the dunker and stops at 150 degrees. Each later key has to repeat it, or he
    // would turn back again.
    const Pose staring = Pose().Feet({0.28f, 0, 0}).Lean(-12).Look(-30).Startled();
    return React("gape")
        .Key(0.6f, Stance::Guarding().Crouch(0.12f).Look(-15).Startled())
        .Key(1, staring.Hands({0.7f, 1, 0}).Turned(0, 80))
        .Key(1.4f, staring.Hands({0.7f, 1.2f, 0.1f}).Turned(0, 150))
        .Key(1.65f, staring.Hands({0.5f, 1.98f, -0.1f}).Turned(0, 150))
        .Key(End, staring.Lean(8).Look(10).Hands({0.5f, 1.95f, 0.1f}).Glum().Turned(0, 150));
}

Motion SwipeAtAir()
{
    // The twist goes from 35 to -50 as the right hand crosses the body. The step sounds at 0.68,
    // just before the lunge is complete.
    const Pose lunge = Pose().Crouch(0.28f, 36).LeftFoot({-0.25f, 0, 0.45f}).RightFoot({0.25f, 0, -0.45f}, 45);
    const Pose shrug = Pose().Feet({0.27f, 0, 0}).Look(-8, 0, 14).Hands({0.85f, 1.4f, 0.25f}).Glum();
    return React("swipe_at_air")
        .Key(0.45f, Stance::Guarding().Twist(35).Right({0.9f, 1.7f, -0.3f}))
        .Key(0.7f, lunge.Twist(-20).Right({0.2f, 1.1f, 1.1f}).Shouting())
        .Key(0.95f, lunge.Twist(-50).Right({-0.55f, 0.8f, 0.7f}).Left({-0.7f, 1.3f, -0.4f}).Startled())
        .Key(1.5f, Stance::Athletic().Look(18).Hands({0.25f, 1.15f, 0.6f}).Startled())
        .Key(2, shrug)
        .Key(End, Slumped())
        .At(0.68f, "FootStepLeft");
}
} // namespace

const std::vector<Motion>& DunkReactions()
{
    // Built once, on the first call, and never changed, so pointers to the entries stay good. With
    // twelve dunks each reaction serves two: dunks 0 and 6 both get BlockTooLate().
    static const std::vector<Motion> reactions{BlockTooLate(), SpinDizzily(), FallOver(),
                                               Cower(),        SwipeAtAir(),  Gape()};
    return reactions;
}
