/*
 * Merges and transforms boxes, and tests them against the six planes of a view.
 */
#include "engine/render/Bounds.h"

#include <glm/matrix.hpp>

void Bounds::Include(const Bounds& other)
{
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    if (IsEmpty())
        return {};
    const Vec3 centre = matrix * Vec4(Centre(), 1);
    const Vec3 extent = Extent();
    // Absolute values add up the furthest that any corner gets along each axis, so a turned box
    // grows to enclose its old self.
    const Vec3 reach = abs(matrix[0]) * extent.x + abs(matrix[1]) * extent.y + abs(matrix[2]) * extent.z;
    return {centre - reach, centre + reach};
}

Frustum::Frustum(const Mat4& viewProjection)
{
    const Mat4 rows = transpose(viewProjection);
    // Each plane is one side of -w <= x, y, z <= w in clip space, positive inside.
    m_Planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& bounds, float margin) const
{
    const Vec4 centre(bounds.Centre(), 1);
    const Vec3 extent = bounds.Extent() + margin;
    return !bounds.IsEmpty() && std::ranges::all_of(m_Planes, [&](const Vec4& plane) {
        return dot(plane, centre) + dot(abs(Vec3(plane)), extent) >= 0;
    });
}
