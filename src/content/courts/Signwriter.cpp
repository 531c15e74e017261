/*
 * Turns strokes, arcs, stars and words into flat shapes on a MeshBuilder that the caller owns and
 * must keep alive. Colour and position are whatever the caller has set on that mesh, and each call
 * returns the signwriter, so calls chain. Arcs become paths of points first, which are then
 * stroked as ribbons or filled from their centre. Words go the same way: a letter is looked up as
 * a few paths on a small grid, scaled into place and stroked.
 */
#include "content/courts/Signwriter.h"

#include <map>

namespace
{
using Path = std::vector<Vec2>;

// On a grid 4 wide and 6 high.
const std::map<char, std::vector<Path>> Letters{
    {'A', {{{0, 0}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 0}}, {{0, 2.3f}, {4, 2.3f}}}},
    {'N', {{{0, 0}, {0, 6}}, {{0.4f, 5.6f}, {3.6f, 0.4f}}, {{4, 0}, {4, 6}}}},
    {'O', {{{2, 0}, {1, 0}, {0, 1}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 1}, {3, 0}, {2, 0}}}},
    {'R', {{{0, 0}, {0, 6}, {3, 6}, {4, 5}, {4, 3.7f}, {3, 2.7f}, {0, 2.7f}}, {{2.8f, 2.5f}, {4, 1.3f}, {4, 0}}}},
    {'V', {{{0, 6}, {0, 4.4f}, {1.6f, 0}, {2.4f, 0}, {4, 4.4f}, {4, 6}}}},
    {'W', {{{-0.2f, 6}, {-0.2f, 1}, {0.6f, 0}, {3.4f, 0}, {4.2f, 1}, {4.2f, 6}}, {{2, 0}, {2, 3.6f}}}},
    {'Y', {{{0, 6}, {0, 4.6f}, {1.6f, 2.7f}, {2.4f, 2.7f}, {4, 4.6f}, {4, 6}}, {{2, 2.5f}, {2, 0}}}},
    {'Z', {{{0, 6}, {4, 6}, {4, 4.9f}, {0, 1.1f}, {0, 0}, {4, 0}}}},
};

Vec2 Towards(float degrees)
{
    return {std::sin(Radians(degrees)), std::cos(Radians(degrees))};
}

Path ArcPath(Vec2 centre, float radius, float fromDegrees, float toDegrees)
{
    // The error of a straight step grows with the radius and the square of its angle, so the count
    // need only grow with the root of the radius. A quarter turn gives 12 at radius 1 and 21 at
    // radius 4.
    const int steps = 3 + int(std::abs(toDegrees - fromDegrees) * std::sqrt(radius) / 10);
    Path path;
    // The arc lies in x and z, so its z becomes the artwork's y.
    for (const Vec3& point : MeshBuilder::Arc({}, radius, fromDegrees, toDegrees, steps))
        path.push_back(centre + Vec2(point.x, point.z));
    return path;
}
} // namespace

Signwriter& Signwriter::Fill(Vec2 min, Vec2 max)
{
    // This outline, the star's and the chevron's run clockwise with x to the right and y up. Keep
    // that order in new shapes, so that they face the same way.
    m_Mesh.Polygon({min, {min.x, max.y}, max, {max.x, min.y}});
    return *this;
}

Signwriter& Signwriter::Stroke(const Path& path, float width)
{
    std::vector<Vec3> points;
    for (const Vec2& point : path)
        points.emplace_back(point, 0);
    m_Mesh.Ribbon(points, width, {0, 0, -1});
    return *this;
}

Signwriter& Signwriter::Ring(Vec2 centre, float radius, float width, float fromDegrees, float toDegrees)
{
    return Stroke(ArcPath(centre, radius, fromDegrees, toDegrees), width);
}

Signwriter& Signwriter::Disc(Vec2 centre, float radius, float fromDegrees, float toDegrees)
{
    const Path rim = ArcPath(centre, radius, fromDegrees, toDegrees);
    // The inner edge of the sheet is the centre at every step, which makes it a fan.
    m_Mesh.Sheet(int(rim.size()) - 1, 1, [&](int step, int outer) {
        return Vertex{{outer ? rim[std::size_t(step)] : centre, 0}, {0, 0, -1}};
    });
    return *this;
}

Signwriter& Signwriter::Star(Vec2 centre, float radius)
{
    Path outline;
    for (int corner = 0; corner < 10; ++corner)
        outline.push_back(centre + Towards(36 * float(corner)) * (corner % 2 ? radius * 0.46f : radius));
    m_Mesh.Polygon(outline);
    return *this;
}

Signwriter& Signwriter::Chevron(Vec2 tip, float halfWidth, float thickness)
{
    const Vec2 right(halfWidth, -0.7f * halfWidth), left(-right.x, right.y), back(0, -thickness);
    m_Mesh.Polygon({tip, tip + right, tip + right + back, tip + back, tip + left + back, tip + left});
    return *this;
}

Signwriter& Signwriter::Seams(Vec2 centre, float radius, float width)
{
    const Vec2 across(radius, 0), up(0, radius);
    Stroke({centre - across, centre + across}, width).Stroke({centre - up, centre + up}, width);
    // The side arcs are centred 1.4 radii out. They come within 0.4 radii of the middle, and their
    // ends, at about (0.69, 0.71) radii, meet the outer ring.
    Ring(centre - 1.4f * across, radius, width, 45, 135).Ring(centre + 1.4f * across, radius, width, 225, 315);
    return Ring(centre, radius, width);
}

Signwriter& Signwriter::Word(std::string_view word, Vec2 centre, float height, float weight)
{
    // A letter takes 4 units and the gap 2.1. Five letters therefore span 4 * 6.1 + 4 = 28.4
    // units, and the pen starts 14.2 left of the centre.
    const float unit = height / 6, width = weight * height, advance = 6.1f * unit;
    Vec2 pen = centre - Vec2(advance * float(word.size() - 1) / 2 + 2 * unit, height / 2);
    for (const char letter : word)
    {
        // The path is a copy, because the steps below move and lengthen it. A letter that is not
        // in the table makes `at` throw.
        for (Path path : Letters.at(letter))
        {
            for (Vec2& point : path)
                point = pen + point * unit;
            // Level strokes reach half a width beyond the grid, so loose ends are lengthened by as
            // much to finish flush with them. This also closes the joint of the O. The two points
            // at either end must differ, or normalising would divide by zero.
            path.front() += normalize(path.front() - path[1]) * (width / 2);
            path.back() += normalize(path.back() - path[path.size() - 2]) * (width / 2);
            Stroke(path, width);
        }
        pen.x += advance;
    }
    return *this;
}
