/*
 * Smooths values over time and converts between Euler angles, directions, quaternions and
 * matrices. Both SmoothDamp overloads share one template, and the rotation functions agree on one
 * order of axes, so ToEuler can undo FromEuler up to equivalent angles.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <limits>

namespace
{
// Moves the offset from the target like a critically damped spring. It works for float and Vec3
// alike, as glm::dot takes both.
template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float deltaTime)
{
    // The floor keeps omega finite: a smoothTime of 0 gives 20000, which all but jumps to the
    // target.
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x); // close to exp(-x)
    const T offset = current - target;
    const T push = (velocity + omega * offset) * deltaTime;
    const T remaining = (offset + push) * decay;
    velocity = (velocity - omega * push) * decay;

    // A negative dot product means that the step ended on the far side of the target. It then
    // lands on the target and drops its velocity, or the next step would carry it past.
    const bool overshot = glm::dot(offset, remaining) < 0;
    if (overshot)
        velocity = T(0);
    return overshot ? target : target + remaining;
}

// Brings the -180..180 of atan2 to 0..360, so -90 becomes 270. Rounding noise just below zero
// becomes 0 instead of almost 360.
float WrappedDegrees(float radians)
{
    const float degrees = Degrees(radians);
    return degrees < -0.001f ? degrees + 360 : std::max(degrees, 0.0f);
}
} // namespace

bool Approximately(float a, float b)
{
    // The tolerance grows with the numbers, to about 0.001 near 1000. The tiny floor below lets
    // two zeros pass the strict comparison.
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::min());
}

float MoveTowards(float current, float target, float step)
{
    return current < target ? std::min(current + step, target) : std::max(current - step, target);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime)
{
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    return glm::angleAxis(Radians(degrees), axis);
}

Quat FromEuler(Vec3 degrees)
{
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 ToEuler(Quat rotation)
{
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    // The columns are where the rotation takes x, y and z. In the order of FromEuler, forward.y is
    // minus the sine of the pitch: -0.5 with a level of 0.866 gives 30 degrees.
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = WrappedDegrees(std::atan2(-forward.y, level));
    if (level < 1e-4f) // looking straight up or down, yaw and roll are one turn: call it yaw
        return {pitch, WrappedDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, WrappedDegrees(std::atan2(forward.x, forward.z)), WrappedDegrees(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    // A forward of almost no length has no direction and would not normalize, so it answers the
    // identity.
    if (glm::dot(forward, forward) < 1e-12f)
        return {};
    forward = glm::normalize(forward);
    const Vec3 across = glm::cross(up, forward);
    // An axis well away from `forward`; taking off its part along `forward` below leaves a vector
    // at right angles to it.
    const Vec3 spare = std::abs(forward.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 0, 1); // for when `up` is no help
    const Vec3 right =
        glm::normalize(glm::dot(across, across) > 1e-10f ? across : spare - forward * glm::dot(spare, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat Blend(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale)
{
    // The columns scale first, then rotate, then move.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Vec3 TransformPoint(const Mat4& matrix, Vec3 point)
{
    return matrix * Vec4(point, 1);
}
