#pragma once

#include "content/figures/Skeleton.h"

// One moment of a figure, which stands on the origin and faces +z. Each operation gives a changed copy, so that poses
// grow out of each other:
//
//     const Pose ready = Pose().Crouch(0.2f, 15).Feet({0.3f, 0, 0}).Holding({0, 1, 0.55f});
//
// Angles are degrees: pitch tips forwards, yaw turns right, roll leans left. Shoulders are at (0.33, 1.43, 0), the head
// is a ball of radius 0.44 around a height of 1.98, and an arm reaches 0.72 before it stretches.
class Pose
{
public:
    enum Control
    {
        Travel, // of the whole figure
        Tumble, // of the whole figure, about its middle
        HipsShift,
        HipsTurn,
        ChestTurn,
        HeadTurn,
        LeftPalm,
        RightPalm,
        LeftSole,
        RightSole,
        LeftAnkle,
        RightAnkle,
        BallCentre,
        BallSpin,
        Expression, // x: -2 a gasp, -1 a frown, 0 a smile, 1 a shout; y: -1 eyes shut, 0 open, more wide
        ControlCount
    };

    Pose(); // standing at ease

    Vec3& operator[](int control) { return m_Controls[std::size_t(control)]; }
    const Vec3& operator[](int control) const { return m_Controls[std::size_t(control)]; }

    // --- Trunk ---

    Pose Crouch(float depth, float lean = 0) const; // the eyes stay level
    Pose Lean(float pitch, float roll = 0) const;
    Pose Twist(float yaw) const;
    Pose Sway(float x) const;
    Pose Look(float pitch, float yaw = 0, float roll = 0) const;
    Pose Turned(float pitch, float yaw = 0, float roll = 0) const { return With(Tumble, {pitch, yaw, roll}); }

    // --- Limbs. The plural forms take the right one and mirror it. A sole at height 0 is on the floor. ---

    Pose Hand(Side side, Vec3 palm) const { return With(LeftPalm + int(side), palm); }
    Pose Left(Vec3 palm) const { return Hand(Side::Left, palm); }
    Pose Right(Vec3 palm) const { return Hand(Side::Right, palm); }
    Pose Hands(Vec3 right) const { return Right(right).Left({-right.x, right.y, right.z}); }
    Pose Foot(Side side, Vec3 sole, float toesDown = 0) const;
    Pose LeftFoot(Vec3 sole, float toesDown = 0) const { return Foot(Side::Left, sole, toesDown); }
    Pose RightFoot(Vec3 sole, float toesDown = 0) const { return Foot(Side::Right, sole, toesDown); }
    Pose Feet(Vec3 right, float toesDown = 0) const;

    // --- The ball ---

    Pose Ball(Vec3 centre) const { return With(BallCentre, centre); }
    Pose Holding(Vec3 centre) const;                                     // between both hands
    Pose Palming(Vec3 centre, Vec3 from, Side side = Side::Right) const; // the hand lies on it in that direction
    Vec3 CarriedBall() const;                                            // after travel and tumble

    // --- Face ---

    Pose Shouting() const { return With(Expression, {1, 0, 0}); }
    Pose Startled() const { return With(Expression, {-2, 0.25f, 0}); }
    Pose Glum() const { return With(Expression, {-1, -0.35f, 0}); }
    Pose Wincing() const { return With(Expression, {-1, -0.85f, 0}); }

    Pose With(int control, Vec3 value) const;
    Pose Mirrored() const;
    Pose Towards(const Pose& other, float t) const;

private:
    std::array<Vec3, ControlCount> m_Controls;
};
