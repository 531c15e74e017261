/*
 * Composes the twelve dunks as motions in the team-mate's own space, with the start at the origin
 * and the hoop ahead along +z. Each builder lists its poses in the air and a slam pose, and
 * Choreograph() sets them between the shared run-up of Approach() and the way down of Descend().
 * The path of the body is worked out backwards from where the slam pose holds the ball, so poses
 * can be altered without retiming the flight. Dunks() keeps the results, and its order decides who
 * plays them.
 */
#include "content/figures/motion/Repertoire.h"
#include "content/shooting/Hoop.h"
#include "content/shooting/ShotMotions.h"

namespace
{
using namespace DunkPlan;

constexpr float OverRim = Slam - 0.05f; // a frame early, so that the ball is seen there before it drops
// The rim is at a height of 4.2, so the ball is at 4.35 when it is slammed, just above the ring.
constexpr Vec3 BallAtSlam{0, Hoop::Centre.y + 0.15f, RunUp};
constexpr Vec3 Behind{0, 0.3f, -1}, Above{0, 1, -0.5f}, Below{0, -1, -0.2f}; // where a hand lies on the ball

// A pose on the way up: 0 is the take-off and 1 the slam.
struct Beat
{
    // A share of the time from TakeOff to OverRim. Beats go in rising order and stay below 1,
    // where Choreograph() sets a key of its own.
    float progress;
    Pose pose;
};

// Hang keeps the hands on the rim until LetGo, and is passed on as hangsOnRim, for which the
// camera takes a flatter angle. Drop falls straight after the slam.
enum class Finish
{
    Drop,
    Hang
};

// This pose, Arched() and Piked() place the free left arm. The caller adds the ball and the hand
// or hands that carry it.
Pose Striding()
{
    return Pose()
        .LeftFoot({-0.2f, 0.4f, 0.32f}, 15)
        .RightFoot({0.2f, 0.1f, -0.45f}, 65)
        .Left({-0.85f, 1.5f, 0.25f})
        .Look(-15);
}

Pose Arched()
{
    return Stance::Tucked().Feet({0.3f, 0.32f, -0.5f}, 85).Lean(-20).Left({-0.7f, 1.7f, 0.45f}).Shouting();
}

Pose Piked()
{
    return Pose().Lean(22).Look(-20).Feet({0.36f, 0.2f, 0.28f}, 10).Left({-0.85f, 1.25f, -0.15f}).Shouting();
}

Pose OneHandSlam()
{
    return Piked().Twist(-20).Palming({0.22f, 1.6f, 1.15f}, Above);
}

Pose TwoHandSlam()
{
    // Both calls need the same point, or the hands would part from the one ball.
    const Vec3 ball(0, 1.6f, 1.15f);
    return Piked().Palming(ball, {-0.8f, 0.6f, -0.5f}, Side::Left).Palming(ball, {0.8f, 0.6f, -0.5f});
}

// A positive z has the ball in front of the head and a negative one behind it. TwoHander() goes
// from 0 to -0.5 to 0.65 to wind up and swing through.
Pose Overhead(const Pose& pose, float z)
{
    const Vec3 ball(0, 2.62f, z);
    return pose.Palming(ball, {-1, -0.6f, 0}, Side::Left).Palming(ball, {1, -0.6f, 0});
}

// The bounce ends at TakeOff - 0.07, at the very key that holds the ball, so it passes from the
// dribble to the hands without a gap. The sound at 0.235 is half a round after the start: 0.01 +
// 0.45 / 2.
Motion Approach(std::string name)
{
    return Motion(std::move(name), End)
        .Key(0, Stance::WithBall())
        .Key(0.2f, Stance::Athletic().Crouch(0.16f, 28))
        .Key(TakeOff - 0.07f, Stance::Landing().Look(-40).Holding({0.15f, 0.85f, 0.65f}))
        .Run({.round = 0.4f, .arms = 0.6f}, 0.01f, TakeOff - 0.05f)
        .Bounce({.round = 0.45f, .top = {0.6f, 0.8f, 0.5f}}, 0.01f, TakeOff - 0.07f)
        .At(0.235f, "PlayBallBounceSFX")
        .At(TakeOff, "PlayJumpSFX")
        .At(TakeOff, "DunkBallEffect")
        .At(Slam, "DunkBallRelease");
}

// Adds the way down from `slamAt`, and gives the keys of its path.
std::vector<Keyframe> Descend(Motion& motion, Vec3 slamAt, Vec3 tumble, Finish finish)
{
    // Takes `tumble` by reference, so the keys set after it is changed below get the new turn, and
    // those before it keep the old one.
    const auto key = [&](float time, const Pose& pose) { motion.Key(time, pose.With(Pose::Tumble, tumble)); };
    const float touchDown = finish == Finish::Hang ? LetGo + 0.35f : Slam + 0.58f;
    std::vector<Keyframe> path;
    if (finish == Finish::Hang)
    {
        const Vec3 grip(0.3f, 2.3f, 0.5f);
        // Puts the hands on the near side of the ring, 0.15 below its resting height, as it is
        // bent down by the weight. The feet are then at 4.2 - 0.15 - 2.3 = 1.75.
        const Vec3 hangAt(0, Hoop::Centre.y - 0.15f - grip.y, RunUp - 0.85f * Hoop::Radius - grip.z);
        key(Slam + 0.2f, Pose().Look(-25).Hands(grip).Feet({0.34f, 0.3f, 0.45f}, -10).Shouting());
        key(LetGo, Stance::Airborne().Look(-10).Hands(grip).Feet({0.24f, 0, -0.25f}, 55).Shouting());
        // The same place twice, which keeps the body still until it lets go.
        path = {{Slam + 0.2f, hangAt, Ease::InOut}, {LetGo, hangAt}};
    }
    else
        key(Slam + 0.2f, Stance::Tucked().Lean(14).Hands({0.8f, 1.3f, 0.3f}).Shouting());
    // Whole turns are kept, so that nothing unwinds: after a full turn, 360 becomes 540 -
    // FilmedFrom, while both 0 and 180 become 180 - FilmedFrom.
    tumble.y = 360 * std::floor(tumble.y / 360) + 180 - FilmedFrom; // turns as it drops, to flex for the camera
    key(touchDown - 0.08f, Stance::Airborne().Hands({0.8f, 1.7f, 0.15f}));
    key(touchDown + 0.08f, Stance::Landing());
    key(touchDown + 0.35f, Stance::Flexing());
    key(End, Stance::Flexing().Crouch(0.16f, -4).Hands({0.68f, 1.7f, 0.1f}));
    motion.At(touchDown, "FootStepLeft");
    path.push_back({touchDown, {slamAt.x, 0, slamAt.z + 0.15f}, Ease::In});
    return path;
}

// The flight is whatever brings the ball of the last pose to the rim.
Dunk Choreograph(const char* name, const std::vector<Beat>& beats, const Pose& slam, Finish finish)
{
    Motion motion = Approach(std::string("bball_dunk_") + name);
    for (const Beat& beat : beats)
        motion.Key(Lerp(TakeOff, OverRim, beat.progress), beat.pose);
    // The chest starts 8 degrees further back and snaps forward in the last moment: a lean of 22
    // is 14 at OverRim.
    motion.Key(OverRim, slam.Lean(slam[Pose::ChestTurn].x - 8)).Key(Slam, slam);

    // The body goes where the target less the ball's offset from the body puts it. A slam pose
    // that holds the ball higher therefore makes a lower jump.
    const Vec3 slamAt = BallAtSlam - slam.CarriedBall();
    // Rounds to half turns for the way down. The -12 and 180 of Reverse() become 0 and 180: the
    // tilt goes and the turn stays.
    const Vec3 upright = glm::round(slam[Pose::Tumble] / 180.0f) * 180.0f;
    // Rises to 0.3 above the slam and comes down on the rim in the last 0.1 seconds.
    std::vector<Keyframe> height{
        {TakeOff, {0, 0}}, {Slam - 0.1f, {0, slamAt.y + 0.3f}, Ease::Out}, {Slam, {0, slamAt.y}, Ease::In}};
    // Height and ground have paths of their own because their keys and easing differ. Each leaves
    // the other's axes at zero. The ground path arrives by OverRim, so the ball is over the ring
    // before it is let go.
    std::vector<Keyframe> ground{{0, {0, 0}}, {TakeOff, {0, 0, 1.5f}}, {OverRim, {slamAt.x, 0, slamAt.z}}};
    for (const Keyframe& key : Descend(motion, slamAt, upright, finish))
    {
        height.push_back({key.time, {0, key.value.y}, key.ease});
        ground.push_back({key.time, {key.value.x, 0, key.value.z}});
    }
    return {motion.Follow(Pose::Travel, height).Follow(Pose::Travel, ground), finish == Finish::Hang};
}

Dunk TwoHander()
{
    return Choreograph("two_hander",
                       {{0.25f, Striding().Holding({0, 1.75f, 0.72f})},
                        {0.55f, Overhead(Arched(), 0)},
                        {0.76f, Overhead(Arched(), -0.5f)},
                        {0.9f, Overhead(Stance::Tucked().Shouting(), 0.65f)}},
                       TwoHandSlam(), Finish::Hang);
}

Dunk Tomahawk()
{
    return Choreograph("tomahawk",
                       {{0.2f, Striding().Palming({0.6f, 1.8f, 0.6f}, Below)},
                        {0.5f, Striding().Twist(25).Palming({0.75f, 2.45f, -0.3f}, Below)},
                        {0.74f, Arched().Twist(35).Palming({0.7f, 2.05f, -0.85f}, {0, -1, 0.4f})},
                        {0.89f, Striding().Shouting().Palming({0.6f, 2.6f, 0.4f}, {0, -0.6f, -1})}},
                       OneHandSlam(), Finish::Drop);
}

Dunk Windmill()
{
    std::vector<Beat> beats;
    // Seven beats 48 degrees apart, from 100 to 388, carry the ball down, back and over on a
    // circle of radius 1 round the shoulder. Progress runs from 0.16 to 0.88, and the legs reach
    // the arch at step 4.
    for (int step = 0; step < 7; ++step)
    {
        const float angle = Radians(100 + 48 * float(step)); // from straight up, forwards first
        const Vec3 outwards(0, std::cos(angle), std::sin(angle));
        const Pose legs = Striding().Towards(Arched(), float(step) / 4);
        beats.push_back({0.16f + 0.12f * float(step), legs.Palming(Vec3(0.72f, 1.45f, 0) + outwards, -outwards)});
    }
    // The circle would leave the hand under the ball at the end. Here it moves behind, ready to
    // throw down.
    beats.back().pose = beats.back().pose.Palming({0.6f, 2.45f, 0.55f}, Behind);
    return Choreograph("windmill", beats, OneHandSlam(), Finish::Hang);
}

Dunk FullTurn()
{
    // The slam keeps 360 rather than 0, which would spin the body back from 335. Somersault() and
    // Cartwheel() do the same about their own axes.
    return Choreograph("full_turn",
                       {{0.15f, Stance::Airborne().Holding({0, 1.2f, 0.6f}).Turned(0, 40)},
                        {0.5f, Stance::Tucked().Holding({0, 1.4f, 0.65f}).Turned(0, 200)},
                        {0.82f, Arched().Palming({0.65f, 2.5f, 0}, Below).Turned(0, 335)}},
                       OneHandSlam().Turned(0, 360), Finish::Drop);
}

Dunk Reverse()
{
    // The ball is held behind the body, which has made a half turn, and so lies towards the hoop.
    const Pose slam = Arched().Look(-30).Feet({0.3f, 0.25f, 0.3f}).Holding({0, 2.15f, -1}).Turned(-12, 180);
    return Choreograph("reverse",
                       {{0.2f, Striding().Holding({0, 1.6f, 0.7f}).Turned(0, 50)},
                        {0.55f, Piked().Feet({0.5f, 0.3f, 0.3f}).Holding({0, 0.8f, 0.7f}).Turned(0, 170)},
                        {0.74f, Stance::Tucked().Holding({0, 2, 0.8f}).Turned(0, 180)},
                        {0.88f, Overhead(Arched(), -0.2f).Turned(-5, 180)}},
                       slam, Finish::Drop);
}

Dunk ThroughTheLegs()
{
    const Pose scissors =
        Pose().Lean(24).Look(12).LeftFoot({-0.2f, 0.65f, 0.62f}, -10).RightFoot({0.2f, 0.25f, -0.6f}, 75);
    const Pose open = scissors.Hands({0.8f, 1.2f, 0});
    return Choreograph("through_the_legs",
                       {{0.18f, open.Palming({-0.75f, 0.95f, 0.35f}, {-0.3f, 1, 0}, Side::Left)},
                        {0.4f, scissors.Holding({0, 0.36f, 0.1f})},
                        {0.58f, open.Palming({0.9f, 0.9f, 0}, {-0.3f, 1, 0})},
                        {0.72f, Striding().Palming({1.1f, 1.9f, -0.1f}, {-0.6f, -1, 0})},
                        {0.86f, Arched().Palming({0.6f, 2.55f, 0.25f}, Below)}},
                       OneHandSlam(), Finish::Hang);
}

Dunk Somersault()
{
    const Pose curled = Pose().Lean(28).Look(12).Feet({0.24f, 0.45f, 0.2f}, 30).Holding({0, 1.1f, 0.7f});
    return Choreograph("somersault",
                       {{0.12f, Stance::Airborne().Holding({0, 1.7f, 0.72f}).Turned(20)},
                        {0.35f, curled.Turned(140)},
                        {0.6f, curled.Turned(275)},
                        {0.85f, Overhead(Arched(), 0.1f).Turned(350)}},
                       TwoHandSlam().Turned(360), Finish::Drop);
}

Dunk Glider()
{
    const Pose flying = Stance::Airborne().Look(-50).Left({-0.7f, 0.95f, -0.2f}).Palming({0.5f, 2.55f, 0.45f}, Below);
    return Choreograph("glider",
                       {{0.2f, flying.Turned(30)},
                        {0.5f, flying.Shouting().Turned(66, 0, -8)},
                        {0.72f, flying.Shouting().Turned(52)},
                        {0.88f, Arched().Palming({0.6f, 2.5f, 0.1f}, Below).Turned(12)}},
                       OneHandSlam(), Finish::Drop);
}

Dunk OwnAlleyOop()
{
    // Between 0.1 and 0.8 no hand has the ball. Its points are given relative to the body, so it
    // travels along with the flight.
    const Pose reaching = Striding().Look(-38);
    return Choreograph("own_alley_oop",
                       {{0.1f, reaching.Holding({0, 1.9f, 0.75f})},
                        {0.32f, reaching.Hands({0.75f, 1.1f, -0.3f}).Ball({0.1f, 3.7f, 1})},
                        {0.56f, Arched().Look(-25).Hands({0.9f, 1.7f, 0}).Ball({0.3f, 3.35f, 0.7f})},
                        {0.8f, Arched().Palming({0.55f, 2.55f, 0.2f}, Below)}},
                       OneHandSlam(), Finish::Hang);
}

Dunk DoublePump()
{
    return Choreograph("double_pump",
                       {{0.14f, Stance::Airborne().Holding({0, 1.8f, 0.75f})},
                        {0.3f, Overhead(Stance::Airborne(), 0.35f)},
                        {0.58f, Piked().Lean(36).Feet({0.6f, 0.4f, 0.4f}).Holding({0, 0.7f, 0.7f})},
                        {0.72f, Stance::Tucked().Holding({0, 1.9f, 0.8f})},
                        {0.86f, Overhead(Arched(), 0.1f)}},
                       TwoHandSlam(), Finish::Hang);
}

Dunk Cartwheel()
{
    const Pose star =
        Pose().Feet({0.58f, 0.12f, 0}, 30).Left({-0.95f, 1.9f, 0}).Palming({1.1f, 2.1f, 0.1f}, {-1, -1, 0}).Shouting();
    return Choreograph("cartwheel",
                       {{0.14f, star.Turned(0, 0, 25)},
                        {0.48f, star.Turned(0, 0, 190)},
                        {0.84f, Arched().Palming({0.65f, 2.5f, 0.1f}, Below).Turned(0, 0, 345)}},
                       OneHandSlam().Turned(0, 0, 360), Finish::Drop);
}

Dunk BehindTheBack()
{
    const Pose legs = Stance::Tucked().Hands({0.85f, 1.3f, 0.1f});
    return Choreograph("behind_the_back",
                       {{0.16f, legs.Twist(-25).Palming({-0.85f, 1.05f, 0.1f}, {-0.3f, 1, 0.3f}, Side::Left)},
                        {0.38f, legs.Lean(-12).Holding({0, 1, -0.62f})},
                        {0.56f, legs.Twist(30).Palming({0.95f, 1.15f, -0.25f}, {-0.3f, 1, 0.3f})},
                        {0.82f, Arched().Palming({0.75f, 2.5f, -0.1f}, Below)}},
                       OneHandSlam(), Finish::Drop);
}

// Mirrors its own copy. The name stays, so clips that are named after the dunk are still found.
Dunk LeftHanded(Dunk dunk)
{
    dunk.motion.Mirror();
    return dunk;
}
} // namespace

const std::vector<Dunk>& Dunks()
{
    // Plays() takes these in pairs, for the left and the right side by turns, so the left-handed
    // ones are at 2, 3, 6, 7, 10 and 11, for the right. It reads up to index 11 with at(), which
    // throws if the list is shorter.
    static const std::vector<Dunk> dunks{
        TwoHander(),   FullTurn(),  LeftHanded(Tomahawk()),   LeftHanded(Somersault()),
        Windmill(),    Reverse(),   LeftHanded(Glider()),     LeftHanded(ThroughTheLegs()),
        OwnAlleyOop(), Cartwheel(), LeftHanded(DoublePump()), LeftHanded(BehindTheBack())};
    return dunks;
}
