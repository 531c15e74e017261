#include "engine/render/Renderer.h"

namespace
{
std::vector<Renderer*> activeRenderers;
} // namespace

const SharedMaterial& Renderer::MaterialInstance()
{
    if (m_Material && m_Material != m_OwnMaterial.lock())
    {
        m_Material = std::make_shared<Material>(*m_Material);
        m_OwnMaterial = m_Material;
    }
    return m_Material;
}

const std::vector<Renderer*>& Renderer::All()
{
    return activeRenderers;
}

void Renderer::OnEnable()
{
    activeRenderers.push_back(this);
}

void Renderer::OnDisable()
{
    std::erase(activeRenderers, this);
}
