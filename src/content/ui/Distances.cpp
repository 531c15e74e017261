/*
 * Measures how far a point lies from the edge of a figure, in the point's own units. Callers can
 * therefore shape figures by arithmetic: subtracting from a distance widens the figure and rounds
 * its corners.
 */
#include "content/ui/Distances.h"

float Distance::Circle(Vec2 point, Vec2 centre, float radius)
{
    return glm::distance(point, centre) - radius;
}

float Distance::Stroke(Vec2 point, Vec2 from, Vec2 to, float radius)
{
    const Vec2 along = to - from;
    // The nearest place on the segment, clamped to its ends, which gives round caps. The ends must
    // differ, as the squared length is the divisor.
    return Circle(point, from + along * Clamp01(glm::dot(point - from, along) / glm::dot(along, along)), radius);
}

float Distance::Box(Vec2 point, Vec2 centre, Vec2 halfSize, float cornerRadius)
{
    // The box is first shrunk by the corner radius, which the end of the next line adds back as
    // rounding.
    const Vec2 outside = glm::abs(point - centre) - halfSize + cornerRadius;
    return glm::length(glm::max(outside, 0.0f)) + std::min(std::max(outside.x, outside.y), 0.0f) - cornerRadius;
}

float Distance::Polygon(Vec2 point, std::initializer_list<Vec2> corners)
{
    float nearest = INFINITY;
    bool inside = false;
    // Starting from the last corner includes the closing edge. The list must not be empty.
    Vec2 from = corners.end()[-1];
    for (const Vec2& to : corners)
    {
        nearest = std::min(nearest, Stroke(point, from, to, 0));
        // Each edge crossed to the right of the point flips `inside`. The comparison also rules
        // out level edges, which would divide by zero.
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < glm::mix(from.x, to.x, (point.y - from.y) / (to.y - from.y)))
            inside = !inside;
        from = to;
    }
    return inside ? -nearest : nearest;
}

float Distance::BallSeams(Vec2 point)
{
    // Folding the four quarters into one lets a single arc stand for the curved seams on both
    // sides.
    const Vec2 p = glm::abs(Turned(point, -24));
    const float seams = std::min({p.x, p.y, std::abs(Circle(p, {0.64f, 0}, 0.4f))}) - 0.02f;
    return std::max(seams, Circle(p, {}, 0.5f));
}

float Distance::Line(float distance, float width)
{
    return std::abs(distance) - width / 2;
}

float Distance::Without(float figure, float hole)
{
    return std::max(figure, -hole);
}

Vec2 Distance::Turned(Vec2 point, float degrees)
{
    const float cosine = std::cos(Radians(degrees));
    const float sine = std::sin(Radians(degrees));
    return {point.x * cosine + point.y * sine, point.y * cosine - point.x * sine};
}
