#pragma once

#include "engine/core/Math.h"

// Where a widget's own plane lies on the screen: its origin and its two axes, in pixels.
struct Placement
{
    Vec2 origin;
    Vec2 right{1, 0};
    Vec2 up{0, 1};

    Vec2 ToScreen(Vec2 local) const { return origin + right * local.x + up * local.y; }
    float PixelsPerUnit() const { return std::sqrt(std::abs(Area())); }
    float Area() const { return right.x * up.y - right.y * up.x; }

    // A plane that is scaled to nothing holds no point: the answer is then infinitely far away.
    Vec2 ToLocal(Vec2 screen) const
    {
        if (Area() == 0)
            return Vec2(INFINITY);
        const Vec2 offset = screen - origin;
        return Vec2(offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x) / Area();
    }

    Rect Bounds(const Rect& local) const
    {
        const Vec2 centre = ToScreen(local.Centre());
        const Vec2 reach = (glm::abs(right) * local.Size().x + glm::abs(up) * local.Size().y) * 0.5f;
        return {centre - reach, centre + reach};
    }
};

inline Rect Overlap(const Rect& a, const Rect& b)
{
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

inline Rect Grown(const Rect& rect, float margin)
{
    return {rect.min - margin, rect.max + margin};
}

inline bool IsEmpty(const Rect& rect)
{
    return rect.max.x <= rect.min.x || rect.max.y <= rect.min.y;
}
