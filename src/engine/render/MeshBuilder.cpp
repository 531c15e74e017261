/*
 * Grows one mesh through a brush: the colour, paint slot, joint, detail and placement that stand
 * when a vertex is added. Placement calls multiply into the brush, and Push and Pop save and bring
 * back the whole of it. AddVertex places a point and its normal, and AddTriangle then compares
 * placed positions with placed normals, so a triangle's vertices must be added before it. Build
 * hands the mesh over and leaves the brush as it stands.
 */
#include "engine/render/MeshBuilder.h"

#include <glm/matrix.hpp>

#include <utility>

MeshBuilder& MeshBuilder::Tint(Colour colour)
{
    return Paint(0, colour);
}

MeshBuilder& MeshBuilder::Paint(int slot, Colour shade)
{
    m_Brush.paint = std::uint8_t(slot);
    m_Brush.colour = shade;
    return *this;
}

MeshBuilder& MeshBuilder::Joint(int index)
{
    m_Brush.joint = std::uint8_t(index);
    return *this;
}

MeshBuilder& MeshBuilder::Detail(int sides)
{
    m_Brush.sides = std::max(sides, 3);
    return *this;
}

MeshBuilder& MeshBuilder::Move(Vec3 offset)
{
    return Place(Compose(offset, {}, Vec3(1)));
}

MeshBuilder& MeshBuilder::Turn(Vec3 eulerDegrees)
{
    return Place(Compose({}, FromEuler(eulerDegrees), Vec3(1)));
}

MeshBuilder& MeshBuilder::Scale(Vec3 factors)
{
    return Place(Compose({}, {}, factors));
}

MeshBuilder& MeshBuilder::Place(const Mat4& matrix)
{
    // Multiplied on the right, so the newest call acts on a point first: after Move and then Turn,
    // a shape turns about its own origin and is then moved.
    m_Brush.placement *= matrix;
    // Normals take the inverse transpose, or uneven scaling would tilt them off the surface:
    // factors of (1, 2, 1) turn (1, 1, 0) into (1, 0.5, 0). A factor of zero has no inverse.
    m_Brush.normalPlacement = Mat4(transpose(inverse(glm::mat3(m_Brush.placement))));
    return *this;
}

MeshBuilder& MeshBuilder::Push()
{
    m_Saved.push_back(m_Brush);
    return *this;
}

MeshBuilder& MeshBuilder::Pop()
{
    m_Brush = m_Saved.back();
    m_Saved.pop_back();
    return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 position, Vec3 eulerDegrees, const std::function<void()>& add)
{
    Push().Place(Compose(position, FromEuler(eulerDegrees), Vec3(1)));
    add();
    return Pop();
}

MeshBuilder& MeshBuilder::Mirrored(const std::function<void()>& add)
{
    for (const float side : {1.0f, -1.0f})
    {
        Push().Scale({side, 1, 1});
        add();
        Pop();
    }
    return *this;
}

MeshBuilder& MeshBuilder::Sheet(int columns, int rows, const std::function<Vertex(int, int)>& point)
{
    const auto stride = std::uint32_t(columns + 1);
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column)
        {
            const Vertex vertex = point(column, row);
            const std::uint32_t index = AddVertex(vertex.position, vertex.normal, vertex.uv);
            if (row == 0 || column == 0)
                continue;
            // The indices count back from the newest vertex, so `point` must add none itself. With
            // 2 columns the stride is 3, and vertex 4 closes its cell with (0, 1, 4) and (0, 4,
            // 3).
            AddTriangle(index - stride - 1, index - stride, index);
            AddTriangle(index - stride - 1, index, index - 1);
        }
    return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh)
{
    const auto first = std::uint32_t(VertexCount());
    for (const Vertex& source : mesh.m_Vertices)
    {
        Vertex& copy = m_Mesh.m_Vertices[AddVertex(source.position, source.normal, source.uv)];
        copy.colour = source.colour;
        copy.paint = source.paint;
    }
    for (std::size_t i = 0; i + 2 < mesh.m_Indices.size(); i += 3)
        AddTriangle(first + mesh.m_Indices[i], first + mesh.m_Indices[i + 1], first + mesh.m_Indices[i + 2]);
    return *this;
}

MeshBuilder& MeshBuilder::Edit(std::size_t firstVertex, const std::function<void(Vertex&)>& edit)
{
    for (std::size_t i = firstVertex; i < VertexCount(); ++i)
        edit(m_Mesh.m_Vertices[i]);
    return *this;
}

SharedMesh MeshBuilder::Build()
{
    m_Mesh.m_Vertices.shrink_to_fit();
    m_Mesh.m_Indices.shrink_to_fit();
    return std::make_shared<Mesh>(std::exchange(m_Mesh, {}));
}

std::vector<Vec3> MeshBuilder::Arc(Vec3 centre, float radius, float fromDegrees, float toDegrees, int steps)
{
    std::vector<Vec3> points;
    for (int step = 0; step <= steps; ++step)
    {
        const float angle = Radians(Lerp(fromDegrees, toDegrees, float(step) / float(steps)));
        points.push_back(centre + radius * Vec3(std::sin(angle), 0, std::cos(angle)));
    }
    return points;
}

std::vector<Vec3> MeshBuilder::Spline(const std::vector<Vec3>& points, int stepsBetween)
{
    const int last = int(points.size()) - 1;
    const auto at = [&](int index) { return points[std::size_t(std::clamp(index, 0, last))]; };
    std::vector<Vec3> curve;
    for (int step = 0; step <= last * stepsBetween; ++step)
    {
        const int i = step / stepsBetween;
        const float t = float(step % stepsBetween) / float(stepsBetween);
        const Vec3 leaving = (at(i + 1) - at(i - 1)) * 0.5f;
        const Vec3 arriving = (at(i + 2) - at(i)) * 0.5f;
        // Each point's tangent is half the step between its neighbours, so the pieces join
        // smoothly. The second term vanishes at t = 0, which keeps the given points on the curve.
        curve.push_back(mix(at(i), at(i + 1), SmoothStep(t)) + t * (1 - t) * ((1 - t) * leaving - t * arriving));
    }
    return curve;
}

std::uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv)
{
    const Vec3 placedNormal = m_Brush.normalPlacement * Vec4(normal, 0);
    const float size = length(placedNormal);
    m_Mesh.m_Vertices.push_back({m_Brush.placement * Vec4(position, 1), size > 0 ? placedNormal / size : Vec3(0, 1, 0),
                                 uv, m_Brush.colour, m_Brush.joint, m_Brush.paint});
    return std::uint32_t(VertexCount() - 1);
}

// The normals decide which side is the front, so that no shape has to mind its winding, mirrored or not.
void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    const std::vector<Vertex>& all = m_Mesh.m_Vertices;
    const Vec3 front = cross(all[b].position - all[a].position, all[c].position - all[a].position);
    // The product is twice the area, squared here, so the limit is 1e-7 and is measured after
    // placement. The vertices stay in the mesh, so indices counted from them still hold.
    if (dot(front, front) < 1e-14f) // at a pole or a sharp edge
        return;
    if (dot(front, all[a].normal + all[b].normal + all[c].normal) < 0)
        std::swap(b, c);
    m_Mesh.m_Indices.insert(m_Mesh.m_Indices.end(), {a, b, c});
}
