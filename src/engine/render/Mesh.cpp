/*
 * Works out the bounds of each joint's vertices on demand and closes quads into indices.
 */
#include "engine/render/Mesh.h"

const std::vector<Bounds>& Mesh::JointBounds() const
{
    // Filled once and then kept, so vertices added after the first call are not counted.
    if (m_JointBounds.empty())
        for (const Vertex& vertex : m_Vertices)
        {
            if (vertex.joint >= m_JointBounds.size())
                m_JointBounds.resize(vertex.joint + 1u);
            m_JointBounds[vertex.joint].Include({vertex.position, vertex.position});
        }
    return m_JointBounds;
}

void Mesh::CloseQuad()
{
    const auto first = std::uint32_t(m_Vertices.size() - 4);
    m_Indices.insert(m_Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}
