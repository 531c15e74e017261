/*
 * Gives a ball its sphere and a shader that darkens the leather near the seams, worked out from
 * each point's direction from the centre instead of a texture.
 */
#include "content/figures/BallModel.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"

namespace
{
// Two great circles, and a curved seam round each end of the x axis.
constexpr const char* Leather = R"(
    vec4 Surface(Fragment f)
    {
        vec3 p = normalize(f.local);
        float seam = min(min(abs(p.y), abs(p.z)), abs(abs(p.x) - 0.5 - 0.55 * p.y * p.y) * 0.9);
        float blur = length(fwidth(p)) * 0.5;
        return vec4(mix(vec3(0.24, 0.1, 0.07), f.colour.rgb, smoothstep(0.04 - blur, 0.04 + blur, seam)), 1);
    })";
} // namespace

void AddBallModel(GameObject& ball)
{
    // Static, so that the first call makes the mesh and the material and later balls share them.
    static const SharedMesh mesh = MeshBuilder().Tint(Rgb(0xFF7A1A)).Detail(20).Sphere({}, BallRadius).Build();
    static const SharedMaterial material =
        std::make_shared<Material>(std::make_shared<Shader>(Shader{.m_Name = "Ball", .m_Surface = Leather}));
    ball.AddComponent<Renderer>(mesh, material);
}
