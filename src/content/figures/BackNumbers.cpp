/*
 * Draws shirt numbers as ribbons along hand-set strokes and hangs one child per number on a pool
 * object. Each child's name is its number in digits, and NumberMesh builds the mesh from that
 * name. The flat digits are laid side by side, bent to the curve of the shirt's back, and turned
 * so that they come out right once hung.
 */
#include "content/figures/BackNumbers.h"

#include "content/figures/Shirt.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "run/looks/cCharacterColours.h"

#include <glm/ext/quaternion_common.hpp>

namespace
{
constexpr int Numbers[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14,
                           17, 19, 21, 25, 27, 31, 36, 42, 48, 50, 63, 77, 99};
constexpr Vec2 GridStep{0.052f, 0.052f};
constexpr float StrokeWidth = 0.052f;

// One stroke each, on a grid from (-1, -2) to (1, 2), with the corners cut as on a sports shirt.
std::vector<Vec2> Stroke(char digit)
{
    // How far from the middle the straight top and bottom edges run before a corner is cut.
    constexpr float c = 0.5f;
    switch (digit)
    {
    case '0':
        return {{0, 2}, {c, 2}, {1, 1.5f}, {1, -1.5f}, {c, -2}, {-c, -2}, {-1, -1.5f}, {-1, 1.5f}, {-c, 2}, {0, 2}};
    case '1': return {{-0.9f, 1.3f}, {-0.1f, 2}, {0.2f, 2}, {0.2f, 0}, {0.2f, -2.5f}};
    case '2':
        return {{-1, 1}, {-1, 1.5f}, {-c, 2}, {c, 2}, {1, 1.5f}, {1, 0.6f}, {-1, -1.2f}, {-1, -2}, {0, -2}, {1.5f, -2}};
    case '3':
        return {{-1.2f, 2}, {0, 2},     {1, 2},  {1, 1.5f}, {0, 0.3f},     {c, 0.1f},
                {1, -c},    {1, -1.5f}, {c, -2}, {-c, -2},  {-1.2f, -1.4f}};
    case '4': return {{1.5f, -0.9f}, {0, -0.9f}, {-1, -0.9f}, {-1, -0.4f}, {0.3f, 2}, {0.7f, 2}, {0.7f, -2.5f}};
    case '5':
        return {{1.3f, 2},  {0, 2},     {-1, 2}, {-1, 0.2f}, {c, 0.2f},
                {1, -0.3f}, {1, -1.5f}, {c, -2}, {-c, -2},   {-1.2f, -1.4f}};
    case '6':
        return {{1, 2},  {-c, 2},    {-1, 1.5f}, {-1, -1.5f}, {-c, -2},
                {c, -2}, {1, -1.5f}, {1, -0.3f}, {c, 0.2f},   {-1, 0.2f}};
    case '7': return {{-1.4f, 2}, {0, 2}, {1, 2}, {1, 1.4f}, {-0.3f, -2.4f}};
    case '8':
        return {{0, 0},      {-1, 0.7f},  {-1, 1.5f}, {-c, 2}, {c, 2},     {1, 1.5f},  {1, 0.7f},
                {-1, -0.7f}, {-1, -1.5f}, {-c, -2},   {c, -2}, {1, -1.5f}, {1, -0.7f}, {0, 0}};
    default: break;
    }
    // A nine is a six turned half round: (1, 2) becomes (-1, -2). Characters without a case come
    // here too, so the '6' above must stay, or this would call itself without end.
    std::vector<Vec2> nine = Stroke('6');
    for (Vec2& point : nine)
        point = -point;
    return nine;
}

SharedMesh NumberMesh(const std::string& digits)
{
    MeshBuilder mesh;
    // Centres the row: two digits sit at -0.088 and 0.088, three at -0.176, 0 and 0.176.
    float x = -0.088f * float(digits.size() - 1);
    for (const char digit : digits)
    {
        std::vector<Vec3> path;
        for (const Vec2& point : Stroke(digit))
            path.emplace_back(point * GridStep + Vec2(x, 0), 0);
        mesh.Ribbon(path, StrokeWidth, {0, 0, -1});
        x += 0.176f;
    }
    // Wrapped round the back, then turned against the rotation that a number is hung with.
    const Quat unhung = conjugate(FromEuler({270, 180, 180}));
    mesh.Edit(0, [&](Vertex& vertex) {
        // The depth is looked up by x, so this must come before the turn, while x still runs
        // across the back. The extra 0.014 keeps the number clear of the cloth.
        vertex.position.z = -Shirt::DepthAt(vertex.position.x) - 0.014f;
        vertex.position = unhung * vertex.position;
        vertex.normal = unhung * vertex.normal;
    });
    return mesh.Build();
}
} // namespace

void AddBackNumbers(GameObject& pool)
{
    const auto material = std::make_shared<Material>(Shaders::Lit());
    for (const int number : Numbers)
    {
        GameObject& object = pool.AddChild(std::to_string(number));
        object.m_Tag = cCharacterColours::NumberTag;
        Renderer& renderer = object.AddComponent<Renderer>(NumberMesh(object.m_Name), material);
        renderer.m_CastsShadows = renderer.m_ShowsInReflections = false;
    }
}
