#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

// A child that is drawn once and no more: it has neither shadow nor reflection.
inline Renderer& AddScenery(GameObject& parent, std::string name, SharedMesh mesh, SharedMaterial material)
{
    auto& renderer = parent.AddChild(std::move(name)).AddComponent<Renderer>(std::move(mesh), std::move(material));
    renderer.m_CastsShadows = renderer.m_ShowsInReflections = false;
    return renderer;
}
