#pragma once

#include "engine/core/Colour.h"

#include <vector>

// How a value travels from the previous key to this one.
enum class Ease
{
    Smooth, // a spline through the neighbouring keys that never overshoots them, at rest at the ends
    Linear,
    In,  // speeds up, like a falling ball
    Out, // slows down, like a rising one
    InOut,
    OutBack, // overshoots and settles
    InBack,  // winds up first
    Step     // jumps at the key
};

float Eased(Ease ease, float t);

// Up to four numbers: whatever a curve carries.
struct KeyValue : Vec4
{
    KeyValue(float x) : Vec4(x) {} // fills all four, so that one number is a uniform scale
    KeyValue(float x, float y, float z = 0) : Vec4(x, y, z, 0) {}
    KeyValue(Vec2 v) : Vec4(v, 0, 0) {}
    KeyValue(Vec3 v) : Vec4(v, 0) {}
    KeyValue(Vec4 v) : Vec4(v) {}
    KeyValue(Colour c) : Vec4(c.ToVec4()) {}
};

struct Keyframe
{
    float time;
    KeyValue value;
    Ease ease = Ease::Smooth;
};

// Keys in order of time. Before the first and after the last the value holds; an empty curve is 0.
class Curve
{
public:
    Curve() = default;
    Curve(std::initializer_list<Keyframe> keys) : m_Keys(keys) {}
    Curve(std::vector<Keyframe> keys) : m_Keys(std::move(keys)) {}

    Vec4 Sample(float time) const;
    float Evaluate(float time) const { return Sample(time).x; }
    bool IsEmpty() const { return m_Keys.empty(); }

private:
    Vec4 Slope(std::size_t index) const;

    std::vector<Keyframe> m_Keys;
};
