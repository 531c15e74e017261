/*
 * Builds one mesh of soft floor patches, a quad for each visible joint of each caster added since
 * the last Clear. Add finds the joints and their placements; AddPatch flattens each along the
 * slant into an ellipse, and drops those of unsuitable size or height.
 */
#include "engine/render/ShadowPatches.h"

namespace
{
constexpr Vec2 Slant{0.34f, 0.1f}; // along the floor, for each unit of height
constexpr Colour Ink = Rgb(0x1A1030, 0.26f);
constexpr float Lift = 0.03f; // above the floor and its lines
constexpr float SmallestCaster = 0.1f;
constexpr float LargestCaster = 1.7f;
constexpr float FadesOutAt = 9;

SharedShader PatchShader()
{
    return std::make_shared<Shader>(Shader{.m_Name = "Shadow",
                                           .m_Surface = R"(
        vec4 Surface(Fragment f) { return vec4(f.colour.rgb, f.colour.a * smoothstep(1.0, 0.2, dot(f.uv, f.uv))); })",
                                           .m_Blending = Shader::Blending::Alpha,
                                           .m_Lit = false,
                                           .m_TwoSided = true});
}

// A point at height 2 lands 0.68 further along x and 0.2 along z. The mapping is linear, so it
// serves radii as well as points.
Vec2 OnFloor(Vec3 point)
{
    return Vec2(point.x, point.z) + Slant * point.y;
}
} // namespace

ShadowPatches::ShadowPatches() : m_Material(PatchShader()) {}

void ShadowPatches::Clear()
{
    m_Mesh.m_Vertices.clear();
    m_Mesh.m_Indices.clear();
}

void ShadowPatches::Add(const Renderer& caster)
{
    // The caster must have a mesh.
    const std::vector<Bounds>& parts = caster.m_Mesh->JointBounds();
    for (std::size_t joint = 0; joint < parts.size(); ++joint)
        if (const Mat4* placement = caster.Placement(joint); placement && !parts[joint].IsEmpty())
            AddPatch(parts[joint], *placement);
}

void ShadowPatches::AddPatch(const Bounds& bounds, const Mat4& placement)
{
    const Vec3 centre = placement * Vec4(bounds.Centre(), 1);
    const float blur = 0.1f + 0.03f * centre.y;
    // Starting from the blur keeps the ellipse from collapsing when a part projects to a line, and
    // keeps the division by the root of spread.x away from zero.
    Vec3 spread(blur * blur, 0, blur * blur); // xx, xz and zz of the projected radii
    float longest = 0;
    for (int axis = 0; axis < 3; ++axis)
    {
        const Vec3 radius = placement[axis] * bounds.Extent()[axis];
        const Vec2 flat = OnFloor(radius) * 1.15f;
        spread += Vec3(flat.x * flat.x, flat.x * flat.y, flat.y * flat.y);
        longest = std::max(longest, length(radius));
    }
    // The height limits also hold the fade below between 0 and 1: at 4.5, half of FadesOutAt, the
    // ink's alpha of 0.26 becomes 0.13.
    if (longest < SmallestCaster || longest > LargestCaster || centre.y < 0 || centre.y > FadesOutAt)
        return;

    // Two directions that span that ellipse (its Cholesky factor).
    const Vec2 first = Vec2(spread.x, spread.y) / std::sqrt(spread.x);
    // For a spread of (4, 2, 5), first is (2, 1) and second is (0, 2).
    const Vec2 second(0, std::sqrt(spread.z - first.y * first.y));
    for (const Vec2& corner : {Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1)})
    {
        const Vec2 point = OnFloor(centre) + first * corner.x + second * corner.y;
        m_Mesh.m_Vertices.push_back({.position = {point.x, Lift, point.y},
                                     .uv = corner,
                                     .colour = Ink.WithAlpha(Ink.a * (1 - centre.y / FadesOutAt))});
    }
    m_Mesh.CloseQuad();
}
