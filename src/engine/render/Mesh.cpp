#include "engine/render/Mesh.h"

const std::vector<Bounds>& Mesh::JointBounds() const
{
    if (m_JointBounds.empty())
        for (const Vertex& vertex : m_Vertices)
        {
            if (vertex.joint >= m_JointBounds.size())
                m_JointBounds.resize(vertex.joint + 1u);
            m_JointBounds[vertex.joint].Include({vertex.position, vertex.position});
        }
    return m_JointBounds;
}
