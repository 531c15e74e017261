/*
 * Adds shapes that suit heads to the mesh builder: points and strokes on the skull's ellipsoid,
 * rings of copies, tapering horns and stars. FacePoint is the base of both OnFace and FaceLine.
 */
#include "content/figures/wardrobe/Tailor.h"

namespace
{
Vec3 SkullNormal(Vec3 point)
{
    // An ellipsoid's normal is the point over the squared radii, not the point itself.
    return normalize(point / (Tailor::Skull * Tailor::Skull));
}
} // namespace

Vec3 Tailor::FacePoint(Vec2 at, float lift)
{
    const Vec2 unit = at / Vec2(Skull);
    // An `at` beyond the outline gets z 0 instead of the root of a negative. At {0.27, 0}, unit.x
    // is 0.6 and z is 0.42 * 0.8 = 0.336.
    const Vec3 point(at, Skull.z * std::sqrt(std::max(1 - dot(unit, unit), 0.0f)));
    return point + lift * SkullNormal(point);
}

void Tailor::OnFace(Vec2 at, const Work& add)
{
    const Vec3 point = FacePoint(at);
    At(point, ToEuler(LookRotation(SkullNormal(point))), add);
}

void Tailor::FaceLine(const std::vector<Vec2>& points, float radius, float lift)
{
    std::vector<Vec3> path;
    for (const Vec2& point : points)
        path.push_back(FacePoint(point, lift));
    Push().Detail(5).Tube(Spline(path, 2), radius).Pop();
}

void Tailor::Around(int count, const Work& add, Vec3 axis)
{
    for (int i = 0; i < count; ++i)
        At({}, axis * (360 * float(i) / float(count)), add);
}

void Tailor::Taper(const std::vector<Vec3>& points, float fromRadius, float toRadius)
{
    const std::vector<Vec3> curve = Spline(points, points.size() > 2 ? 3 : 1);
    std::vector<Knot> knots;
    // The size is read before the push, so the share runs from 0 to exactly 1. This needs a curve
    // of two points or more.
    for (const Vec3& point : curve)
        knots.push_back({point, Lerp(fromRadius, toRadius, float(knots.size()) / float(curve.size() - 1))});
    Push().Detail(7).Tube(knots).Pop();
}

void Tailor::Star(float radius, float depth, int points, float waist)
{
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 2 * points; ++corner)
    {
        // Five points make ten corners 36 degrees apart, starting at the top; the odd ones are
        // drawn in to `waist`.
        const float angle = Pi * float(corner) / float(points);
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * radius * (corner % 2 == 0 ? 1 : waist));
    }
    Extrude(outline, depth);
}
