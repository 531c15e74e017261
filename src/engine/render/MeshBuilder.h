#pragma once

#include "engine/render/Mesh.h"

#include <functional>

// The kit of shapes that models are made from. Each shape takes the current colour, joint, detail and placement.
//
//     MeshBuilder head;
//     head.Tint(skin).Sphere({0, 0.4f, 0}, 0.4f);
//     head.Tint(Black).Mirrored([&] { head.Ellipsoid({0.15f, 0.45f, 0.36f}, {0.04f, 0.07f, 0.03f}); });
//     SharedMesh mesh = head.Build();
class MeshBuilder
{
public:
    // A point of a tube's path.
    struct Knot
    {
        Vec3 centre;
        float radius;
    };

    // --- The brush ---

    MeshBuilder& Tint(Colour colour);                   // a fixed colour: paint slot 0
    MeshBuilder& Paint(int slot, Colour shade = White); // a slot that the shader colours
    MeshBuilder& Joint(int index);
    MeshBuilder& Detail(int sides); // around a round shape; 12 at first

    // --- Placement: each call works inside those before it ---

    MeshBuilder& Move(Vec3 offset);
    MeshBuilder& Turn(Vec3 eulerDegrees);
    MeshBuilder& Scale(Vec3 factors);
    MeshBuilder& Push(); // remembers the brush and the placement
    MeshBuilder& Pop();
    MeshBuilder& At(Vec3 position, Vec3 eulerDegrees, const std::function<void()>& add); // between a Push and a Pop
    MeshBuilder& Mirrored(const std::function<void()>& add);                             // once, then mirrored in x

    // --- Solids ---

    MeshBuilder& Sphere(Vec3 centre, float radius) { return Ellipsoid(centre, Vec3(radius)); }
    MeshBuilder& Ellipsoid(Vec3 centre, Vec3 radii);
    MeshBuilder& Dome(Vec3 centre, Vec3 radii, float degreesFromTop = 90); // the top of an ellipsoid, open below
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius) { return Limb(from, to, radius, radius); }
    MeshBuilder& Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius); // tapered, with round ends
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius) { return Cone(from, to, radius, radius); }
    MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius = 0); // with flat ends
    MeshBuilder& Box(Vec3 centre, Vec3 size);
    MeshBuilder& RoundedBox(Vec3 centre, Vec3 size, float radius);
    // Spins (radius, y) points, listed from the bottom up, about the y axis. A repeated point makes a sharp edge.
    MeshBuilder& Lathe(const std::vector<Vec2>& profile);
    // Lies flat. Angles run from +z towards +x.
    MeshBuilder& Torus(Vec3 centre, float radius, float thickness, float fromDegrees = 0, float toDegrees = 360);
    MeshBuilder& Tube(const std::vector<Knot>& path); // with round ends
    MeshBuilder& Tube(const std::vector<Vec3>& path, float radius);
    MeshBuilder& Extrude(const std::vector<Vec2>& outline, float depth); // any simple (x, y) outline, centred on z = 0

    // --- Sheets, seen from one side ---

    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);                                 // clockwise
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv = {{0, 0}, {1, 1}}); // clockwise from the top left
    MeshBuilder& Polygon(const std::vector<Vec2>& outline);                        // (x, y), facing -z
    MeshBuilder& Disc(Vec3 centre, float radius, Vec3 normal = {0, 1, 0});
    MeshBuilder& Ribbon(const std::vector<Vec3>& path, float width, Vec3 normal = {0, 1, 0});
    // Any smooth sheet: `point` gives the position, normal and uv at each crossing of a grid.
    MeshBuilder& Sheet(int columns, int rows, const std::function<Vertex(int column, int row)>& point);

    // --- The result ---

    MeshBuilder& Append(const Mesh& mesh); // placed, on the current joint, in its own colours
    std::size_t VertexCount() const { return m_Mesh.m_Vertices.size(); }
    MeshBuilder& Edit(std::size_t firstVertex, const std::function<void(Vertex&)>& edit); // for gradients and dents
    SharedMesh Build();                                                                   // and starts an empty mesh

    // Points along a flat circle (angles as for Torus) and along a spline through `points`, for tubes and ribbons.
    static std::vector<Vec3> Arc(Vec3 centre, float radius, float fromDegrees, float toDegrees, int steps);
    static std::vector<Vec3> Spline(const std::vector<Vec3>& points, int stepsBetween = 4);

private:
    struct Brush
    {
        Mat4 placement;
        Mat4 normalPlacement;
        Colour colour = White;
        std::uint8_t joint = 0;
        std::uint8_t paint = 0;
        int sides = 12;
    };

    // A point of a lathe's profile.
    struct Ring
    {
        Vec2 point;
        Vec2 normal;
    };

    MeshBuilder& Place(const Mat4& matrix);
    MeshBuilder& Spin(const std::vector<Ring>& rings);
    MeshBuilder& Along(Vec3 from, Vec3 to); // pushes a placement whose y axis points that way
    void AddSphereRings(std::vector<Ring>& rings, float y, float radius, float fromDegrees, float toDegrees) const;
    void Sweep(const std::vector<Knot>& path);
    void Face(const std::vector<Vec2>& outline, float z, float facing);
    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv = {});
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    Mesh m_Mesh;
    Brush m_Brush;
    std::vector<Brush> m_Saved;
};
