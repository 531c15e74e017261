#pragma once

// Space is left-handed: x right, y up, z forward. Angles are degrees. Screen y runs upwards.

#define GLM_FORCE_CTOR_INIT // vectors start at zero, quaternions and matrices at identity
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Size2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;

struct Rect
{
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

constexpr float Radians(float degrees)
{
    return degrees * (Pi / 180);
}

constexpr float Degrees(float radians)
{
    return radians * (180 / Pi);
}

constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// Blends from `from` to `to`; `t` is clamped to 0..1, and 1 gives exactly `to`.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return t >= 1 ? to : from + (to - from) * Clamp01(t);
}

constexpr float SmoothStep(float t)
{
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

bool Approximately(float a, float b);                       // equal but for rounding
float MoveTowards(float current, float target, float step); // never overshoots

// One step of critically damped smoothing. `velocity` is state that the caller keeps between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

Quat FromEuler(Vec3 degrees);                         // applied z, then x, then y
Vec3 ToEuler(Quat rotation);                          // each angle in 0..360
Quat AngleAxis(float degrees, Vec3 axis);             // `axis` has length 1
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0}); // turns +z to `forward`
Quat Blend(Quat from, Quat to, float t);              // the shorter way round
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
Vec3 TransformPoint(const Mat4& matrix, Vec3 point);
