/*
 * Turns key poses, gaits, dribbles and jumps into a clip of linear tracks. Key stores the values
 * of each control and rebuilds its curve, while the calls that add movement append layers. Sample
 * reads the curves and then runs the layers in the order they were added, so a later one works on
 * the result of those before it. Bake samples the whole length, raises feet on tiptoe and writes a
 * track per control. Looping has to follow the last Key, which would otherwise put the unrepeated
 * curve back.
 */
#include "content/figures/motion/Motion.h"

#include "content/figures/BallModel.h"

namespace
{
constexpr float SamplesASecond = 40;
constexpr float LayerFade = 0.12f;

struct Binding
{
    const char* object;
    const Channel* channel;
    // Added when baking, because poses give these controls relative to their rest: a sole at
    // height 0 puts the foot object at ankle height, 0.15.
    Vec3 offset;
};

// In the order of Pose::Control.
constexpr Binding Bindings[Pose::ControlCount] = {{"pivot", &Channels::Position, Skeleton::Pivot},
                                                  {"pivot", &Channels::Rotation},
                                                  {"hips", &Channels::Position, Skeleton::HipsAt},
                                                  {"hips", &Channels::Rotation},
                                                  {"chest", &Channels::Rotation},
                                                  {"head", &Channels::Rotation},
                                                  {"hand_left", &Channels::Position},
                                                  {"hand_right", &Channels::Position},
                                                  {"foot_left", &Channels::Position, {0, Skeleton::AnkleHeight, 0}},
                                                  {"foot_right", &Channels::Position, {0, Skeleton::AnkleHeight, 0}},
                                                  {"foot_left", &Channels::Rotation},
                                                  {"foot_right", &Channels::Rotation},
                                                  {"ball_marker", &Channels::Position},
                                                  {"ball_marker", &Channels::Rotation},
                                                  {"expression", &Channels::Position}};

float Wave(float phase)
{
    return std::cos(2 * Pi * phase);
}

// Height, reach and toes-down of a foot that lands at phase 0.
Vec3 Footfall(float phase)
{
    // The entries below 0 and above 1 repeat those a round away, as -0.13 does 0.87, so the curve
    // passes through both ends without a kink.
    static const Curve path{{-0.13f, {0.15f, 0.47f, -18}}, {0, {0, 0.36f, -10}},      {0.14f, {0, -0.02f, 0}},
                            {0.3f, {0, -0.4f, 38}},        {0.5f, {0.3f, -0.5f, 80}}, {0.7f, {0.3f, 0.08f, 35}},
                            {0.87f, {0.15f, 0.47f, -18}},  {1, {0, 0.36f, -10}},      {1.14f, {0, -0.02f, 0}}};
    return path.Sample(glm::fract(phase));
}

void Stride(Pose& pose, const Gait& gait, float phase)
{
    // With a positive bounce the body is lowest at phases 0.14 and 0.64, shortly after each foot
    // has landed.
    const float bob = -gait.bounce * Wave(2 * (phase - 0.14f));
    for (const Side side : BothSides)
    {
        const float own = phase + (side == Side::Left ? 0 : 0.5f);
        // A negative stride plays the path backwards. At the start of its round the foot is then
        // at path phase 0.3, on the floor behind the body, so it still lands on time.
        const Vec3 foot = Footfall(gait.stride < 0 ? 0.3f - own : own);
        const Vec3 sole(gait.width * Sign(side), foot.x * gait.knees, foot.y * std::abs(gait.stride));
        pose = pose.Foot(side, sole, foot.z * std::min(gait.knees, 1.0f));

        // The palm swings back while the foot on its side is forward. The swing is added to the
        // palm that the keys gave.
        const float swing = -Wave(own + 0.08f) * gait.arms;
        pose[Pose::LeftPalm + int(side)] += Vec3(-0.07f * swing * Sign(side), bob + 0.16f * swing, 0.36f * swing);
    }
    const float twist = 11 * Wave(phase + 0.08f), roll = gait.roll * Wave(phase - 0.14f);
    pose[Pose::HipsShift] += Vec3(-0.008f * roll, bob, 0);
    pose[Pose::HipsTurn].y += twist;
    // The chest hangs from the hips and the head from the chest, so turns add up: 11 at the hips,
    // -22 at the chest and 8.8 at the head leave the face only -2.2 off.
    pose[Pose::ChestTurn] += Vec3(0, -2 * twist, roll);
    pose[Pose::HeadTurn] += Vec3(3 * Wave(2 * (phase - 0.24f)), 0.8f * twist, -0.6f * roll);
}

void BounceBall(Pose& pose, const Dribble& dribble, float rounds)
{
    constexpr float HandFollows = 0.3f; // this far down, before it lets the ball go
    // 0 with the ball at the top and 1 on the floor. The drop goes with its square, so halfway
    // down in time the ball has fallen a quarter of the way.
    const float fromTop = 2 * std::abs(rounds - std::round(rounds));
    const float drop = (dribble.top.y - BallRadius) * fromTop * fromTop;
    // A crossover meets the floor at x = 0 and reaches the other side after one round, so a full
    // cycle takes two.
    const float across = dribble.crossover ? std::cos(Pi * rounds) : 1;
    pose[Pose::BallCentre] = {dribble.top.x * across, dribble.top.y - drop, dribble.top.z + 0.1f * fromTop};
    pose[Pose::BallSpin] = {180 * rounds, 0, 0};
    for (const Side side : BothSides)
        if (dribble.crossover || dribble.top.x * Sign(side) > 0)
        {
            const float x = std::abs(dribble.top.x) * Sign(side);
            // 1 with the ball on this hand's side, 0.5 in the middle and 0 on the far side, where
            // the palm is left to the keys.
            const float near = Clamp01(0.5f + 0.5f * pose[Pose::BallCentre].x / x);
            // Follows the ball closely at first, then levels off below 0.3: a drop of 0.3 gives
            // 0.3 * tanh 1, about 0.23.
            const float push = HandFollows * std::tanh(drop / HandFollows);
            const Vec3 onBall(x, dribble.top.y + BallRadius + 0.05f - push, dribble.top.z - 0.06f);
            Vec3& palm = pose[Pose::LeftPalm + int(side)];
            palm = Lerp(palm, onBall, SmoothStep(near));
        }
}

// A sole is given as if it lay flat, so a foot on tiptoe has to rise.
Pose OnTiptoe(Pose pose)
{
    // Toes down by 30 degrees add 0.17 * 0.5 = 0.085, and toes up add nothing.
    for (const Side side : BothSides)
        pose[Pose::LeftSole + int(side)].y +=
            0.17f * std::max(std::sin(Radians(pose[Pose::LeftAnkle + int(side)].x)), 0.0f);
    return pose;
}

// Leaves out the samples in the middle of a rest.
Curve Trace(const std::vector<Pose>& poses, int control, float length)
{
    std::vector<Keyframe> keys;
    const std::size_t last = poses.size() - 1;
    for (std::size_t i = 0; i <= last; ++i)
    {
        const Vec3 value = poses[i][control];
        // A sample stays if it differs from either neighbour, so both ends of a rest survive for
        // the linear steps. Of 5, 5, 5, 8 the second is dropped, and a control that does not move
        // keeps just its first sample.
        if (i == 0 || value != poses[i - 1][control] || (i < last && value != poses[i + 1][control]))
            keys.push_back({length * float(i) / float(last), value + Bindings[control].offset, Ease::Linear});
    }
    keys.shrink_to_fit();
    return keys;
}
} // namespace

Motion& Motion::Key(float time, const Pose& pose)
{
    for (std::size_t control = 0; control < m_Keys.size(); ++control)
    {
        m_Keys[control].push_back({time, pose[int(control)]});
        m_Curves[control] = m_Keys[control];
    }
    return *this;
}

Motion& Motion::Looping()
{
    m_Clip.Looping();
    for (std::size_t control = 0; control < m_Keys.size(); ++control)
    {
        std::vector<Keyframe> rounds; // with one before and one after, the spline has no seam
        // Keys at 0 and 0.35 in a round of 0.75 also land at 0.75 and 1.1, so the first key closes
        // the loop.
        for (const float start : {-Length(), 0.0f, Length(), 2 * Length()})
            for (const Keyframe& key : m_Keys[control])
                rounds.push_back({start + key.time, key.value});
        m_Curves[control] = std::move(rounds);
    }
    return *this;
}

Motion& Motion::At(float time, std::string event)
{
    m_Clip.At(time, std::move(event));
    return *this;
}

Motion& Motion::Blend(float from, float until, Layer layer)
{
    m_Layers.push_back([=](Pose& pose, float time) {
        // A layer that starts at 0 has no fade-in. One from 0.5 until 1 has a weight of 0.5 at
        // 0.56 and again at 0.94.
        const float weight = std::min(from > 0 ? (time - from) / LayerFade : 1, (until - time) / LayerFade);
        if (weight <= 0)
            return;
        Pose layered = pose;
        layer(layered, time - from);
        pose = pose.Towards(layered, SmoothStep(weight));
    });
    return *this;
}

Motion& Motion::Run(const Gait& gait, float from, float until)
{
    // Steps sound 0.05 of a round after each landing, left first as in Stride. They stop with the
    // motion even if the run is given a later end.
    const auto footfall = [&](int step) { return from + gait.round * (0.05f + 0.5f * float(step)); };
    for (int step = 0; footfall(step) < std::min(until, Length()); ++step)
        At(footfall(step), step % 2 == 0 ? "FootStepLeft" : "FootStepRight");
    return Blend(from, until, [gait](Pose& pose, float time) { Stride(pose, gait, time / gait.round); });
}

Motion& Motion::Bounce(const Dribble& dribble, float from, float until)
{
    return Blend(from, until, [dribble](Pose& pose, float time) { BounceBall(pose, dribble, time / dribble.round); });
}

Motion& Motion::Jump(float from, float until, float height)
{
    At(from, "PlayJumpSFX").At(until, "FootStepRight");
    return Follow(Pose::Travel,
                  {{from, {0, 0}}, {(from + until) / 2, {0, height}, Ease::Out}, {until, {0, 0}, Ease::In}});
}

Motion& Motion::Follow(Pose::Control control, Curve curve)
{
    m_Layers.push_back(
        [control, curve = std::move(curve)](Pose& pose, float time) { pose[control] += Vec3(curve.Sample(time)); });
    return *this;
}

// Affects what has been added so far: footsteps and layers that come later keep their sides.
Motion& Motion::Mirror()
{
    for (Clip::TimedMessage& event : m_Clip.m_Events)
        if (std::string& method = event.message.method; method.starts_with("FootStep"))
            method = method == "FootStepLeft" ? "FootStepRight" : "FootStepLeft";
    m_Layers.push_back([](Pose& pose, float) { pose = pose.Mirrored(); });
    return *this;
}

Pose Motion::Sample(float time) const
{
    Pose pose;
    for (int control = 0; control < Pose::ControlCount; ++control)
        pose[control] = m_Curves[std::size_t(control)].Sample(time);
    for (const Layer& layer : m_Layers)
        layer(pose, time);
    return pose;
}

SharedClip Motion::Bake() const
{
    const int steps = int(std::round(Length() * SamplesASecond));
    std::vector<Pose> poses;
    // Both ends are sampled, so 0.9 seconds give 36 steps and 37 poses. OnTiptoe comes after the
    // layers because Stride sets the ankles too.
    for (int step = 0; step <= steps; ++step)
        poses.push_back(OnTiptoe(Sample(Length() * float(step) / float(steps))));

    Clip clip = m_Clip;
    for (int control = 0; control < Pose::ControlCount; ++control)
        clip.Animate(Bindings[control].object, *Bindings[control].channel, Trace(poses, control, Length()));
    return Share(std::move(clip));
}
