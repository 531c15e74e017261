/*
 * Splits one pass's renderers into two lists and orders each. Begin must come first, as it empties
 * the lists and fixes the direction along which Add measures depth; Sort follows the last Add.
 */
#include "engine/render/RenderQueue.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <tuple>

void RenderQueue::Begin(const Camera& camera)
{
    m_Opaque.clear();
    m_Translucent.clear();
    m_Forward = camera.Object().WorldMatrix()[2];
}

void RenderQueue::Add(const Renderer& renderer, const Bounds& bounds)
{
    const bool opaque = renderer.m_Material->m_Shader->m_Blending == Shader::Blending::Opaque;
    std::vector<Item>& items = opaque ? m_Opaque : m_Translucent;
    const float depth = dot(m_Forward, bounds.IsEmpty() ? renderer.Object().Position() : bounds.Centre());
    // Negating lets one ascending sort serve both lists: translucent things at depths 2 and 5 get
    // -2 and -5, so the farther comes first.
    items.push_back({&renderer, bounds, opaque ? depth : -depth, int(items.size())});
}

void RenderQueue::Sort()
{
    // Those without a mesh come last, where they are neighbours and can share a call.
    const auto key = [](const Item& item) {
        return std::tuple(item.renderer->m_SortOrder, !item.renderer->m_Mesh, item.depth, item.serial);
    };
    std::ranges::sort(m_Opaque, {}, key);
    std::ranges::sort(m_Translucent, {}, key);
}
