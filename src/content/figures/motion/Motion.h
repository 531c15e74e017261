#pragma once

#include "content/figures/motion/Pose.h"
#include "engine/animation/Clip.h"

// A way of running on the spot. One round is two steps, the left one first.
struct Gait
{
    float round = 0.5f; // seconds
    float stride = 1;   // below 0 it runs backwards
    float knees = 1;    // how high the feet come
    float bounce = 0.06f;
    float width = 0.19f; // from the middle to a foot
    float roll = 3;      // degrees, from side to side
    float arms = 1;      // how far they pump; 0 leaves them to the keys
};

// A way of bouncing the ball. One round begins and ends with the ball at its highest.
struct Dribble
{
    float round = 0.5f;
    Vec3 top{0.62f, 0.88f, 0.36f}; // its side chooses the hand
    bool crossover = false;        // each bounce goes to the other hand
};

// Composes a figure's clip from key poses and, over them, layers that each last a while.
class Motion
{
public:
    Motion(std::string name, float length) : m_Clip(std::move(name), length) {}

    Motion& Key(float time, const Pose& pose); // in order of time
    Motion& Looping();                         // after the keys, of which the first is at 0 and is also the last
    Motion& At(float time, std::string event);

    // A layer fades in and out, except at the ends of the clip. Each brings its own footsteps and jump sound.
    Motion& Run(const Gait& gait, float from = 0, float until = Forever);
    Motion& Bounce(const Dribble& dribble, float from = 0, float until = Forever);
    Motion& Jump(float from, float until, float height);
    Motion& Follow(Pose::Control control, Curve curve); // added to the keys
    Motion& Mirror();                                   // everything so far, left for right

    Pose Sample(float time) const;
    const std::string& Name() const { return m_Clip.m_Name; }
    float Length() const { return m_Clip.m_Length; }
    SharedClip Bake() const;

private:
    static constexpr float Forever = 1000;

    using Layer = std::function<void(Pose& pose, float time)>;

    Motion& Blend(float from, float until, Layer layer); // its time counts from `from`

    Clip m_Clip; // without its tracks
    std::array<std::vector<Keyframe>, Pose::ControlCount> m_Keys;
    std::array<Curve, Pose::ControlCount> m_Curves;
    std::vector<Layer> m_Layers;
};
