#pragma once

#include "engine/core/Math.h"

#include <array>
#include <limits>

// A box along the axes. It starts empty.
struct Bounds
{
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Extent() const { return (max - min) * 0.5f; }

    void Include(const Bounds& other);
    Bounds Transformed(const Mat4& matrix) const;
};

// What a camera can see.
class Frustum
{
public:
    explicit Frustum(const Mat4& viewProjection);

    bool Touches(const Bounds& bounds, float margin = 0) const; // may say yes for a box just off a corner

private:
    std::array<Vec4, 6> m_Planes;
};
