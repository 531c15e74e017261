/*
 * Turns each shape into grids of points for Sheet or, for flat outlines, into ears clipped by
 * Face. Round solids become rings of (radius, y) points with normals, which Spin turns about the y
 * axis; Along first lays that axis from one end to the other. Tubes and tori sweep a circle along
 * a path instead. Along pushes the brush, so its chain must end in a Pop. Normals may come in any
 * length, as AddVertex scales them to one, but they must point outwards, since they settle the
 * winding.
 */
#include "engine/render/MeshBuilder.h"

#include <numeric>

namespace
{
template <class Vector>
Vector Unit(Vector vector)
{
    const float size = length(vector);
    // Zero for a vector too short to have a direction: Heading and Lathe count on it, so that a
    // missing neighbour adds nothing.
    return size > 1e-7f ? vector / size : Vector();
}

Vec2 OnCircle(float degrees)
{
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

Vec3 Perpendicular(Vec3 axis)
{
    // Crosses with z unless the axis lies near it, where the product would shrink to nothing. An
    // axis along y or z gives x.
    return Unit(cross(axis, std::abs(axis.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(0, -1, 0)));
}

Vec2 RightOf(Vec2 direction)
{
    return Unit(Vec2(direction.y, -direction.x));
}

// Positive when a, b, c turn anticlockwise.
float Turning(Vec2 a, Vec2 b, Vec2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

std::vector<Vec2> Anticlockwise(std::vector<Vec2> outline)
{
    float area = 0;
    // The signed areas of the fan cancel outside the outline, so the sign holds for concave shapes
    // too; a clockwise outline comes out negative.
    for (std::size_t i = 2; i < outline.size(); ++i)
        area += Turning(outline[0], outline[i - 1], outline[i]);
    if (area < 0)
        std::ranges::reverse(outline);
    return outline;
}

bool IsEar(const std::vector<Vec2>& outline, const std::vector<std::uint32_t>& left, Vec2 a, Vec2 b, Vec2 c)
{
    return Turning(a, b, c) >= 0 && std::ranges::none_of(left, [&](std::uint32_t index) {
               const Vec2 p = outline[index];
               return p != a && p != b && p != c && Turning(a, b, p) >= 0 && Turning(b, c, p) >= 0 &&
                      Turning(c, a, p) >= 0;
           });
}

// The direction of a path at one of its points. A path that ends where it began has no seam.
Vec3 Heading(const std::vector<Vec3>& path, std::size_t index)
{
    const std::size_t last = path.size() - 1;
    const bool closed = last > 1 && distance(path.front(), path.back()) < 1e-4f;
    // On a closed path of five points the first and last are one place, so both look back to point
    // 3 and on to point 1 and get the same heading. An end of an open path is its own neighbour,
    // which leaves the one leg to decide.
    const Vec3 before = index > 0 ? path[index - 1] : path[closed ? last - 1 : 0];
    const Vec3 after = index < last ? path[index + 1] : path[closed ? 1 : last];
    return Unit(Unit(path[index] - before) + Unit(after - path[index]));
}

std::vector<MeshBuilder::Knot> EvenKnots(const std::vector<Vec3>& path, float radius)
{
    std::vector<MeshBuilder::Knot> knots;
    for (const Vec3& point : path)
        knots.push_back({point, radius});
    return knots;
}
} // namespace

MeshBuilder& MeshBuilder::Spin(const std::vector<Ring>& rings)
{
    const int rows = int(rings.size()) - 1;
    return Sheet(m_Brush.sides, rows, [&](int column, int row) {
        const Vec2 uv(float(column) / float(m_Brush.sides), 1 - float(row) / float(rows));
        const Vec2 around = OnCircle(360 * uv.x - 90); // the seam is at the back
        const auto& [point, normal] = rings[std::size_t(row)];
        return Vertex{{around.x * point.x, point.y, around.y * point.x},
                      {around.x * normal.x, normal.y, around.y * normal.x},
                      uv};
    });
}

// Angles are latitudes: -90 at the bottom, 90 at the top.
void MeshBuilder::AddSphereRings(std::vector<Ring>& rings, float y, float radius, float fromDegrees,
                                 float toDegrees) const
{
    // A step for about each 300 / sides degrees, and at least one: with 12 sides that is 25
    // degrees, so a whole sphere's 180 take 7 steps.
    const int steps = std::max(1, int(std::round((toDegrees - fromDegrees) / 300 * float(m_Brush.sides))));
    for (int step = 0; step <= steps; ++step)
    {
        const Vec2 normal = OnCircle(Lerp(fromDegrees, toDegrees, float(step) / float(steps)));
        rings.push_back({Vec2(0, y) + normal * radius, normal});
    }
}

MeshBuilder& MeshBuilder::Along(Vec3 from, Vec3 to)
{
    const Vec3 y = from == to ? Vec3(0, 1, 0) : Unit(to - from);
    const Vec3 x = Perpendicular(y);
    return Push().Place(Mat4(Vec4(x, 0), Vec4(y, 0), Vec4(cross(x, y), 0), Vec4(from, 1)));
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 centre, Vec3 radii)
{
    return Dome(centre, radii, 180);
}

MeshBuilder& MeshBuilder::Dome(Vec3 centre, Vec3 radii, float degreesFromTop)
{
    std::vector<Ring> rings;
    AddSphereRings(rings, 0, 1, 90 - degreesFromTop, 90);
    return Push().Place(Compose(centre, {}, radii)).Spin(rings).Pop();
}

MeshBuilder& MeshBuilder::Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius)
{
    const float size = distance(from, to);
    // The latitude at which one straight side touches both spheres: radii 2 and 1 at distance 2
    // give asin(0.5), so both arcs meet the side at 30 degrees with the same normal and no crease
    // shows. The clamp covers one sphere inside the other.
    const float slope = Degrees(std::asin(std::clamp((fromRadius - toRadius) / std::max(size, 1e-5f), -1.0f, 1.0f)));
    std::vector<Ring> rings;
    AddSphereRings(rings, 0, fromRadius, -90, slope);
    AddSphereRings(rings, size, toRadius, slope, 90);
    return Along(from, to).Spin(rings).Pop();
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius)
{
    const Vec2 foot(fromRadius, 0);
    const Vec2 head(toRadius, distance(from, to));
    return Along(from, to).Lathe({{0, 0}, foot, foot, head, head, {0, head.y}}).Pop();
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile)
{
    std::vector<Ring> rings;
    for (std::size_t i = 0; i < profile.size(); ++i)
    {
        const Vec2 before = profile[i > 0 ? i - 1 : i];
        const Vec2 after = profile[std::min(i + 1, profile.size() - 1)];
        // A repeated point gets one side's normal: in Cone the first foot faces down with the
        // base, the second outwards with the side.
        rings.push_back({profile[i], RightOf(profile[i] - before) + RightOf(after - profile[i])});
    }
    return Spin(rings);
}

MeshBuilder& MeshBuilder::Box(Vec3 centre, Vec3 size)
{
    return RoundedBox(centre, size, 0);
}

// Six sheets, each of which reaches half-way round its edges.
MeshBuilder& MeshBuilder::RoundedBox(Vec3 centre, Vec3 size, float radius)
{
    // A larger radius would make the core negative and turn the box inside out.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 core = size * 0.5f - radius;
    const int bends = radius > 0 ? std::max(1, m_Brush.sides / 8) : 0;
    const int cells = 2 * bends + 1;
    const auto side = [&](int line) { return line > bends ? 1.0f : -1.0f; };
    const auto lean = [&](int line) {
        // With 12 sides there is one bend and four lines: 1 and 2 bound the flat middle with no
        // lean, while 0 and 3 lean by tan(45) = 1, where the neighbouring sheet leans as far and
        // the two meet.
        return std::tan(Radians(45) * float(line > bends ? line - bends - 1 : line - bends) /
                        float(std::max(bends, 1)));
    };
    for (int axis = 0; axis < 3; ++axis)
        for (const float facing : {-1.0f, 1.0f})
            Sheet(cells, cells, [&](int column, int row) {
                Vec3 corner(facing), normal(facing);
                corner[(axis + 1) % 3] = side(column);
                corner[(axis + 2) % 3] = side(row);
                normal[(axis + 1) % 3] = lean(column);
                normal[(axis + 2) % 3] = lean(row);
                return Vertex{centre + corner * core + Unit(normal) * radius, normal, Vec2(column, row) / float(cells)};
            });
    return *this;
}

MeshBuilder& MeshBuilder::Torus(Vec3 centre, float radius, float thickness, float fromDegrees, float toDegrees)
{
    const float turns = std::abs(toDegrees - fromDegrees) / 360;
    // Counted before Detail is halved: 12 sides give a full ring 24 steps and a quarter 6.
    const int steps = std::max(3, int(turns * 2 * float(m_Brush.sides)));
    const std::vector<Knot> path = EvenKnots(Arc(centre, radius, fromDegrees, toDegrees, steps), thickness);
    Push().Detail(std::max(5, m_Brush.sides / 2));
    if (turns < 1)
        Tube(path);
    else
        Sweep(path);
    return Pop();
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius)
{
    return Tube(EvenKnots(path, radius));
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Knot>& path)
{
    Sweep(path);
    // The path needs at least two knots. Each dome points away from the knot inside it and runs 10
    // degrees past its rim, into the tube, to cover the joint.
    for (const auto& [end, inner] : {std::pair(path.front(), path[1]), std::pair(path.back(), path[path.size() - 2])})
        if (end.radius > 0)
            Along(end.centre, 2.0f * end.centre - inner.centre).Dome({}, Vec3(end.radius), 100).Pop();
    return *this;
}

void MeshBuilder::Sweep(const std::vector<Knot>& path)
{
    std::vector<Vec3> centres;
    for (const Knot& knot : path)
        centres.push_back(knot.centre);
    const int rows = int(path.size()) - 1;
    // Relies on Sheet asking row by row, as each row starts from the direction that the one before
    // it left here.
    Vec3 across = Perpendicular(Heading(centres, 0));
    Sheet(m_Brush.sides, rows, [&](int column, int row) {
        const Vec3 heading = Heading(centres, std::size_t(row));
        across = Unit(across - heading * dot(across, heading)); // carried along, so that the tube never twists
        const Vec2 uv(float(column) / float(m_Brush.sides), float(row) / float(rows));
        const Vec2 around = OnCircle(360 * uv.x);
        const Vec3 normal = across * around.x + cross(heading, across) * around.y;
        const Knot& knot = path[std::size_t(row)];
        return Vertex{knot.centre + normal * knot.radius, normal, uv};
    });
}

MeshBuilder& MeshBuilder::Extrude(const std::vector<Vec2>& outline, float depth)
{
    const std::vector<Vec2> points = Anticlockwise(outline);
    Face(points, -depth / 2, -1);
    Face(points, depth / 2, 1);
    const auto outwards = [&](std::size_t edge) {
        return RightOf(points[(edge + 1) % points.size()] - points[edge % points.size()]);
    };
    for (std::size_t edge = 0; edge < points.size(); ++edge)
        Sheet(1, 1, [&](int end, int row) {
            const Vec2 own = outwards(edge);
            const Vec2 neighbour = outwards(end ? edge + 1 : edge + points.size() - 1);
            // Bends under about 41 degrees are shaded round: a regular 12-sided outline turns 30
            // at a corner (0.87) and looks smooth, a hexagon turns 60 (0.5) and keeps its edges.
            const bool gentleBend = dot(own, neighbour) > 0.75f;
            return Vertex{Vec3(points[(edge + std::size_t(end)) % points.size()], (float(row) - 0.5f) * depth),
                          Vec3(gentleBend ? own + neighbour : own, 0)};
        });
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(const std::vector<Vec2>& outline)
{
    Face(Anticlockwise(outline), 0, -1);
    return *this;
}

// Clips ears off an anticlockwise outline. One that crosses itself runs out of ears and is left with a hole.
void MeshBuilder::Face(const std::vector<Vec2>& outline, float z, float facing)
{
    const auto first = std::uint32_t(VertexCount());
    for (const Vec2& point : outline)
        AddVertex({point, z}, {0, 0, facing}, point);
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0u);
    for (std::size_t i = 0; left.size() >= 3 && i < left.size(); ++i)
    {
        const std::uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        if (!IsEar(outline, left, outline[a], outline[b], outline[c]))
            continue;
        AddTriangle(first + a, first + b, first + c);
        left.erase(left.begin() + std::ptrdiff_t(i));
        // Wraps to 0 at the loop's ++i, as taking an ear may make one of a corner already passed
        // over. The loop ends when two corners are left or a whole round finds no ear.
        i = std::size_t(-1);
    }
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c)
{
    const auto first = std::uint32_t(VertexCount());
    for (const Vec3& corner : {a, b, c})
        AddVertex(corner, cross(b - a, c - a));
    AddTriangle(first, first + 1, first + 2);
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv)
{
    return Sheet(1, 1, [&](int right, int bottom) {
        // The product of the diagonals still gives a normal when two neighbouring corners
        // coincide.
        return Vertex{bottom ? (right ? c : d) : (right ? b : a),
                      cross(c - a, d - b),
                      {right ? uv.max.x : uv.min.x, bottom ? uv.max.y : uv.min.y}};
    });
}

MeshBuilder& MeshBuilder::Disc(Vec3 centre, float radius, Vec3 normal)
{
    // Listed from the rim to the centre, so that the right of the profile is up the axis, the way
    // `normal` points.
    return Along(centre, centre + normal).Lathe({{radius, 0}, {0, 0}}).Pop();
}

MeshBuilder& MeshBuilder::Ribbon(const std::vector<Vec3>& path, float width, Vec3 normal)
{
    const int rows = int(path.size()) - 1;
    return Sheet(1, rows, [&](int right, int row) {
        const auto index = std::size_t(row);
        const Vec3 heading = Heading(path, index);
        const Vec3 leg = Unit(row < rows ? path[index + 1] - path[index] : path[index] - path[index - 1]);
        // Widens a corner so that the legs keep their width: at a right angle the heading lies 45
        // degrees off the leg, which gives 1.41. The floor of 0.4 holds a hairpin to 2.5 times.
        const float mitre = 1 / std::max(dot(heading, leg), 0.4f);
        const Vec3 offset = Unit(cross(normal, heading)) * (width * mitre * (float(right) - 0.5f));
        return Vertex{path[index] + offset, normal, {right, float(row) / float(rows)}};
    });
}
