/*
 * Works out where a renderer's joints stand and what they enclose, gives it a material of its own
 * on demand, and keeps the list of enabled renderers.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/GameObject.h"

namespace
{
std::vector<Renderer*> g_ActiveRenderers;
} // namespace

const SharedMaterial& Renderer::MaterialInstance()
{
    // The weak pointer recalls the last copy without keeping it alive. Once another material is
    // assigned the two differ, so the next call copies again.
    if (m_Material && m_Material != m_OwnMaterial.lock())
    {
        m_Material = std::make_shared<Material>(*m_Material);
        m_OwnMaterial = m_Material;
    }
    return m_Material;
}

const Mat4* Renderer::Placement(std::size_t joint) const
{
    if (m_Joints.empty())
        return &Object().WorldMatrix();
    const GameObject* carrier = joint < m_Joints.size() ? m_Joints[joint].Get() : nullptr;
    return carrier && carrier->IsActiveInHierarchy() ? &carrier->WorldMatrix() : nullptr;
}

Bounds Renderer::WorldBounds() const
{
    Bounds whole;
    // Without a mesh the result stays empty, and RenderQueue::Add then sorts by the object's
    // position.
    for (std::size_t joint = 0; m_Mesh && joint < m_Mesh->JointBounds().size(); ++joint)
        if (const Mat4* placement = Placement(joint))
            whole.Include(m_Mesh->JointBounds()[joint].Transformed(*placement));
    return whole;
}

const std::vector<Renderer*>& Renderer::All()
{
    return g_ActiveRenderers;
}

void Renderer::OnEnable()
{
    g_ActiveRenderers.push_back(this);
}

void Renderer::OnDisable()
{
    std::erase(g_ActiveRenderers, this);
}
