/*
 * Works out, from the hips, chest, hands and feet that the clip has set, where elbows and knees
 * must be, and stretches the limb bones between them. Positions are in the figure's own space,
 * apart from the chest's, which is relative to the hips. Face, cape and tail follow, timed by a
 * clock that LateUpdate advances.
 */
#include "content/figures/Puppeteer.h"

#include "engine/core/Time.h"

namespace
{
constexpr float BlinkEvery = 3.7f;
constexpr float BlinkTime = 0.16f;

// Takes out the part of the vector that lies along the axis, which must be of unit length. A
// vector parallel to the axis gives about zero, not a division by zero.
Vec3 UnitAcross(Vec3 vector, Vec3 axis)
{
    const Vec3 across = vector - axis * dot(vector, axis);
    return across / std::max(length(across), 1e-4f);
}

// A limb's mesh hangs down its -y axis.
void Span(GameObject& bone, Vec3 from, Vec3 to, float restLength, Vec3 front)
{
    const float span = distance(from, to);
    const Vec3 up = (from - to) / span;
    bone.SetLocalPosition(from);
    bone.SetLocalRotation(LookRotation(UnitAcross(front, up), up));
    bone.SetLocalScale({1, span / restLength, 1});
}

// Where two bones of one length meet. What is out of reach is reached all the same: these are cartoon limbs.
Vec3 Hinge(Vec3 root, Vec3 end, float bone, Vec3 bend)
{
    // With bones of 0.5 and ends 0.6 apart, half is 0.3 and the joint lies 0.4 to the side. With
    // ends 1.2 apart the offset is 0, and Span stretches each bone 1.2 times.
    const float half = distance(root, end) / 2;
    const float offset = std::sqrt(std::max(bone * bone - half * half, 0.0f));
    return (root + end) / 2.0f + bend * offset;
}

Vec3 Direction(Vec3 from, Vec3 to)
{
    return (to - from) / std::max(distance(from, to), 1e-4f);
}
} // namespace

void Puppeteer::OnEnable()
{
    m_Clock = float(std::fmod(Time::SinceStart() * 7, BlinkEvery)); // so that not everybody blinks together
    LateUpdate();
}

void Puppeteer::LateUpdate()
{
    m_Clock += Time::DeltaTime();
    for (const Side side : BothSides)
    {
        ReachWithArm(side);
        ReachWithLeg(side);
    }
    PullFace();
    SwingLooseEnds();
}

void Puppeteer::ReachWithArm(Side side)
{
    const GameObject &hips = m_Skeleton[Bone::Hips], &chest = m_Skeleton[Bone::Chest];
    GameObject &forearm = m_Skeleton.Get(Bone::Forearm, side), &hand = m_Skeleton.Get(Bone::Hand, side);
    const Quat trunk = hips.LocalRotation() * chest.LocalRotation();
    const Vec3 shoulder = hips.LocalPosition() + hips.LocalRotation() * chest.LocalPosition() +
                          trunk * Vec3(0.33f * m_Physique.girth * Sign(side), 0.45f, 0);
    const Vec3 palm = hand.LocalPosition();
    const Vec3 reach = Direction(shoulder, palm);
    const Vec3 outwards = trunk * Vec3(0.8f * Sign(side), -0.25f, -0.25f);
    // For a hanging arm the cross product points backwards, to -z. For an arm straight out
    // sideways it is zero, and outwards alone bends the elbow down and back.
    const Vec3 bend = UnitAcross(cross(trunk * Vec3(1, 0, 0), reach) + outwards, reach);
    const Vec3 elbow = Hinge(shoulder, palm, Skeleton::ArmBone, bend);
    Span(m_Skeleton.Get(Bone::UpperArm, side), shoulder, elbow, Skeleton::ArmBone, -bend);
    Span(forearm, elbow, palm, Skeleton::ArmBone, -bend);
    hand.SetLocalRotation(forearm.LocalRotation());
}

void Puppeteer::ReachWithLeg(Side side)
{
    const GameObject &hips = m_Skeleton[Bone::Hips], &foot = m_Skeleton.Get(Bone::Foot, side);
    const Vec3 socket =
        hips.LocalPosition() + hips.LocalRotation() * Vec3(0.155f * m_Physique.girth * Sign(side), -0.06f, 0);
    const Vec3 ankle = foot.LocalPosition();
    const Vec3 reach = Direction(socket, ankle);
    // Uses the foot's own x axis, so the knee points where the foot does.
    const Vec3 bend = UnitAcross(cross(reach, foot.LocalRotation() * Vec3(1, 0, 0)), reach);
    const Vec3 knee = Hinge(socket, ankle, Skeleton::LegBone, bend);
    Span(m_Skeleton.Get(Bone::Thigh, side), socket, knee, Skeleton::LegBone, bend);
    Span(m_Skeleton.Get(Bone::Shin, side), knee, ankle, Skeleton::LegBone, bend);
}

void Puppeteer::PullFace()
{
    const Vec3 expression = m_Skeleton.Expression();
    // Counts from Smile, so 0 smiles; a number that meets none of the four mouths hides them all.
    const auto shown = Bone(int(Bone::Smile) + std::lround(expression.x));
    for (const Bone mouth : {Bone::Gasp, Bone::Frown, Bone::Smile, Bone::Shout})
        m_Skeleton[mouth].SetActive(mouth == shown);

    // Stays 1, eyes open, until the last 0.16 seconds of each 3.7. At 3.62 it is 0.5, the sine is
    // 1, and the eyes shrink to 0.15 of their height.
    const float blink = Clamp01((BlinkEvery - std::fmod(m_Clock, BlinkEvery)) / BlinkTime);
    m_Skeleton[Bone::Eyes].SetLocalScale({1, (1 + expression.y) * (1 - 0.85f * std::sin(Pi * blink)), 1});
}

void Puppeteer::SwingLooseEnds()
{
    // Whoever leans forwards is moving, so the lean stands in for the wind.
    const Vec3 spine = m_Skeleton[Bone::Chest].LocalRotation() * Vec3(0, 1, 0);
    // A spine.z of 0.54 aims at 60 degrees, approached by a share of the gap each frame. The hang
    // below stops at 34, but the flutter grows with the full lift, here to 9.6 degrees.
    m_CapeLift = Lerp(m_CapeLift, 5 + 110 * Clamp01(std::abs(spine.z) - 0.04f), 6 * Time::DeltaTime());
    const float flutter = std::sin(13 * m_Clock) * 0.16f * m_CapeLift;
    m_Skeleton[Bone::Cape].SetLocalEuler({std::min(m_CapeLift, 34.0f) + flutter, 0, 3 * std::sin(4 * m_Clock)});
    m_Skeleton[Bone::Tail].SetLocalEuler({6 * std::sin(9 * m_Clock), 20 * std::sin(6 * m_Clock), 0});
}
