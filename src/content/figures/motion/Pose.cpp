/*
 * Builds poses by copying one and replacing some of its controls. Calls in a chain that set the
 * same control overwrite each other, so their order matters. A right control is found as the one
 * after its left, which ties this code to the order of the Control enum.
 */
#include "content/figures/motion/Pose.h"

#include "content/figures/BallModel.h"

namespace
{
constexpr float Grip = BallRadius + 0.06f; // from the ball's centre to a palm on it
constexpr float ToesOut = 9;
} // namespace

Pose::Pose()
{
    *this = Hands({0.52f, 0.8f, 0.08f}).Feet({0.21f, 0, 0}).Ball({0, 1.05f, 0.6f});
}

Pose Pose::With(int control, Vec3 value) const
{
    Pose pose = *this;
    pose[control] = value;
    return pose;
}

Pose Pose::Towards(const Pose& other, float t) const
{
    Pose pose = *this;
    for (int control = 0; control < ControlCount; ++control)
        pose[control] = Lerp(pose[control], other[control], t);
    return pose;
}

// Limbs change sides first and signs flip after: a right palm at x 0.52 becomes a left one at
// -0.52. Pitch keeps its sign.
Pose Pose::Mirrored() const
{
    Pose pose = *this;
    for (const Control left : {LeftPalm, LeftSole, LeftAnkle})
        std::swap(pose[left], pose[left + 1]);
    for (const Control place : {Travel, HipsShift, LeftPalm, RightPalm, LeftSole, RightSole, BallCentre})
        pose[place].x *= -1;
    for (const Control angles : {Tumble, HipsTurn, ChestTurn, HeadTurn, LeftAnkle, RightAnkle, BallSpin})
        pose[angles] *= Vec3(1, -1, -1);
    return pose;
}

// Clears the chest's roll and sets the head's whole turn, so Lean and Look only last if they come
// later in the chain. A sway survives. With a lean of 15 the hips go back 0.09 and the head
// pitches by -16.5.
Pose Pose::Crouch(float depth, float lean) const
{
    return With(HipsShift, {m_Controls[HipsShift].x, -depth, -0.006f * lean}).Lean(lean).Look(-1.1f * lean);
}

Pose Pose::Lean(float pitch, float roll) const
{
    return With(ChestTurn, {pitch, m_Controls[ChestTurn].y, roll});
}

Pose Pose::Twist(float yaw) const
{
    Pose pose = *this;
    pose[HipsTurn].y = 0.4f * yaw;
    pose[ChestTurn].y = 0.6f * yaw;
    return pose;
}

Pose Pose::Sway(float x) const
{
    Pose pose = *this;
    pose[HipsShift].x = x;
    return pose;
}

Pose Pose::Look(float pitch, float yaw, float roll) const
{
    return With(HeadTurn, {pitch, yaw, roll});
}

Pose Pose::Foot(Side side, Vec3 sole, float toesDown) const
{
    return With(LeftSole + int(side), sole).With(LeftAnkle + int(side), {toesDown, ToesOut * Sign(side), 0});
}

Pose Pose::Feet(Vec3 right, float toesDown) const
{
    return RightFoot(right, toesDown).LeftFoot({-right.x, right.y, right.z}, toesDown);
}

Pose Pose::Holding(Vec3 centre) const
{
    return Palming(centre, {-1, 0, -0.3f}, Side::Left).Palming(centre, {1, 0, -0.3f}, Side::Right);
}

// Only the direction of `from` counts, not its length, and it must not be zero.
Pose Pose::Palming(Vec3 centre, Vec3 from, Side side) const
{
    return Ball(centre).Hand(side, centre + Grip * normalize(from));
}

// The tumble turns the ball about the pivot, so travel is added afterwards.
Vec3 Pose::CarriedBall() const
{
    return m_Controls[Travel] + Skeleton::Pivot +
           FromEuler(m_Controls[Tumble]) * (m_Controls[BallCentre] - Skeleton::Pivot);
}
