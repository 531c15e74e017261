/*
 * Describes joy and dismay as eight keyframed motions: three celebrations and three reactions to a
 * miss for a player, and two looping celebrations for a team. Base poses are kept in constants and
 * varied key by key, which leaves the constants as they were. Jumps and footstep events are added
 * by separate calls with times of their own, so they have to be kept in step with the keys.
 */
#include "content/figures/motion/Repertoire.h"

// The shooter has about a second before the level ends, and has the camera behind: so these start at once, and turn.
namespace
{
// In degrees, a little short of the 180 that would face straight back.
constexpr float ToCamera = 165;

Motion PunchTheAir()
{
    // Calls for one hand or foot take x with its sign, so the left foot is at -0.22. Hands and
    // Feet take one positive x for the pair.
    const Pose punch = Stance::Airborne().LeftFoot({-0.22f, 0.35f, 0.2f}, 30).Lean(-8, 10).Look(-22).Shouting();
    const Pose pump =
        Stance::Athletic().Crouch(0.22f, 14).Look(-28).Right({0.42f, 1.1f, 0.3f}).Shouting().Turned(0, ToCamera);
    // The jump peaks halfway, at (0.08 + 0.6) / 2 = 0.34, close to the punch at 0.3, and lands
    // before the pump at 0.66. Most of the turn, 110 of 165 degrees, is done by the punch, while
    // the feet are off the floor.
    return Motion("bball_player_celebrate_1", 1.8f)
        .Key(0, Stance::Landing())
        .Key(0.3f, punch.Right({0.55f, 2.45f, 0.15f}).Turned(0, 110))
        .Key(0.66f, pump)
        .Key(0.9f, pump.Crouch(0.06f, -4).Look(-20).Right({0.62f, 1.9f, 0.35f}))
        .Key(1.1f, pump)
        .Key(1.8f, Stance::Flexing().Turned(0, ToCamera))
        .Jump(0.08f, 0.6f, 0.85f);
}

Motion FlexForTheCamera()
{
    const Pose flex = Stance::Flexing().Look(-24).Turned(0, -ToCamera);
    return Motion("bball_player_celebrate_2", 1.8f)
        .Key(0, Stance::Athletic())
        .Key(0.32f, Stance::Landing().Hands({0.2f, 0.8f, 0.5f}).Turned(0, -ToCamera))
        .Key(0.52f, flex.Hands({0.85f, 1.9f, 0.05f}))
        .Key(0.8f, flex.Sway(0.1f).Lean(-6, 12).Look(-20, 25))
        .Key(1.15f, flex.Sway(-0.1f).Lean(-6, -12).Look(-20, -25))
        .Key(1.8f, flex)
        .Jump(0.02f, 0.3f, 0.25f);
}

Motion Backflip()
{
    const Pose cheer = Pose().Look(-20).Feet({0.3f, 0, 0}).Hands({0.8f, 2.15f, 0.1f}).Shouting();
    // The somersault runs from -45 over -210 to -360, and the flight ends at 0.72, just before the
    // key that completes it. Later keys stay at -360, because a return to 0 would unwind the whole
    // turn.
    return Motion("bball_player_celebrate_3", 1.6f)
        .Key(0, Stance::Landing().Hands({0.55f, 0.8f, -0.35f}))
        .Key(0.2f, Stance::Airborne().Hands({0.6f, 2.2f, 0.2f}).Turned(-45))
        .Key(0.45f, Pose().Lean(25).Feet({0.2f, 0.45f, 0.3f}).Hands({0.4f, 0.9f, 0.45f}).Turned(-210))
        .Key(0.76f, Stance::Landing().Turned(-360))
        .Key(1, cheer.Turned(-360))
        .Key(1.6f, cheer.Crouch(0.06f, -8).Hands({0.9f, 2, 0.1f}).Turned(-360))
        .Jump(0.08f, 0.72f, 1.2f);
}

Motion HeadInHands()
{
    const Pose clutch = Pose().Crouch(0.06f, -10).Look(-18).Feet({0.27f, 0, 0}).Hands({0.5f, 1.98f, -0.05f}).Startled();
    // The hands come down and forward with the bowed head, from 1.98, the resting height of the
    // head's centre, to 1.8.
    const Pose bowed = clutch.Crouch(0.16f, 20).Hands({0.5f, 1.8f, 0.3f}).Wincing();
    return Motion("bball_player_missed_1", 2.4f)
        .Key(0, Stance::Athletic())
        .Key(0.25f, clutch)
        .Key(0.6f, clutch.Lean(-16))
        .Key(1, bowed.Look(14, 20))
        .Key(1.35f, bowed.Look(14, -20))
        .Key(1.7f, bowed.Look(14, 16))
        .Key(2.4f, bowed.Look(20));
}

Motion SinkToTheKnees()
{
    // The soles are given below the floor, but baking raises a foot whose toes point down: 80
    // degrees add 0.17 * sin 80 = 0.167, which brings -0.06 to about 0.11.
    const Pose kneeling = Pose().Crouch(0.42f).Feet({0.22f, -0.06f, -0.42f}, 80);
    return Motion("bball_player_missed_2", 2.4f)
        .Key(0, Stance::Athletic())
        .Key(0.2f, Pose().Lean(-8).Hands({0.75f, 1.4f, 0.25f}).Startled())
        .Key(0.5f, kneeling.Lean(16).Hands({0.55f, 0.5f, 0.25f}).Wincing())
        .Key(0.85f, kneeling.Lean(-20).Look(-30).Hands({0.8f, 1.6f, 0.05f}).Startled())
        .Key(1.4f, kneeling.Lean(-24).Look(-34).Hands({0.85f, 1.65f, 0}).Startled())
        .Key(1.9f, kneeling.Lean(48).Look(20).Hands({0.42f, 0.14f, 0.62f}).Wincing())
        .Key(2.4f, kneeling.Lean(44).Look(26).Hands({0.42f, 0.14f, 0.62f}).Wincing());
}

Motion StampAndSulk()
{
    const Pose cross = Pose().Lean(-6).Hands({0.62f, 1.45f, 0.3f}).RightFoot({0.28f, 0.4f, 0.22f}, -10).Wincing();
    const Pose stamp = Pose().Crouch(0.18f, 22).Look(10).Feet({0.28f, 0, 0}).Hands({0.55f, 0.65f, -0.05f}).Startled();
    const Pose sulk = Pose().Crouch(0.05f, 16).Look(16).Hands({0.42f, 0.68f, 0.22f}).Glum();
    // The footsteps at 0.36 and 0.72 belong to the two stamp keys, so they have to move together.
    return Motion("bball_player_missed_3", 2.4f)
        .Key(0, Stance::Athletic())
        .Key(0.22f, cross)
        .Key(0.36f, stamp)
        .Key(0.58f, cross.Turned(0, 50))
        .Key(0.72f, stamp.Turned(0, 80))
        .Key(1.3f, sulk.Turned(0, 140))
        .Key(1.7f, sulk.Crouch(0, 4).Turned(0, 140))
        .Key(2.4f, sulk.Turned(0, 140))
        .At(0.36f, "FootStepRight")
        .At(0.72f, "FootStepRight");
}

Motion LeapForJoy()
{
    // There is no key at 0.75, since Looping repeats the first one there. The jump begins and ends
    // inside the round, so the seam falls on the ground.
    return Motion("bball_team_celebrate_1", 0.75f)
        .Key(0, Stance::Landing().Hands({0.55f, 1.2f, 0.35f}))
        .Key(0.35f, Stance::Tucked().Lean(-10).Look(-16).Hands({0.8f, 2.2f, 0.1f}).Shouting())
        .Looping()
        .Jump(0.1f, 0.65f, 0.8f);
}

Motion Dance()
{
    const Pose groove = Pose().Feet({0.32f, 0, 0}).Look(-14).Shouting();
    const Pose dip = groove.Crouch(0.22f, 10).Hands({0.4f, 1.25f, 0.45f});
    // The four keys are a quarter of a round apart. The third is the first with the sides swapped
    // and x, sway and sideways lean negated, so a change to one belongs in both.
    return Motion("bball_team_celebrate_2", 0.9f)
        .Key(0, groove.Sway(-0.14f)
                    .Lean(0, -12)
                    .Right({0.95f, 2.1f, 0.15f})
                    .Left({-0.5f, 1, 0})
                    .RightFoot({0.45f, 0.12f, 0.1f}, 30))
        .Key(0.225f, dip)
        .Key(0.45f, groove.Sway(0.14f)
                        .Lean(0, 12)
                        .Left({-0.95f, 2.1f, 0.15f})
                        .Right({0.5f, 1, 0})
                        .LeftFoot({-0.45f, 0.12f, 0.1f}, 30))
        .Key(0.675f, dip)
        .Looping();
}
} // namespace

std::vector<Motion> EmotionalMotions()
{
    return {PunchTheAir(),    FlexForTheCamera(), Backflip(),   HeadInHands(),
            SinkToTheKnees(), StampAndSulk(),     LeapForJoy(), Dance()};
}
