#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

// Draws a mesh at its object, in one call. Under a canvas it is drawn in its turn among the widgets.
class Renderer : public Component
{
public:
    Renderer() = default;
    Renderer(SharedMesh mesh, SharedMaterial material) : m_Mesh(std::move(mesh)), m_Material(std::move(material)) {}

    SharedMesh m_Mesh;
    SharedMaterial m_Material;             // shared with every renderer that was given it
    PropertyBlock m_Properties;            // this renderer's own values, over the material's
    std::vector<Ref<GameObject>> m_Joints; // if any: each vertex is in the space of its joint, not of this object
    bool m_CastsShadows = true;
    bool m_ReceivesShadows = true;
    bool m_ShowsInReflections = true;
    int m_SortOrder = 0; // among translucent things, lower first

    const SharedMaterial& MaterialInstance(); // replaces the material, once, by a copy of its own

    virtual void PrepareToDraw(const class Camera&) {} // for those whose mesh depends on the view

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::weak_ptr<Material> m_OwnMaterial;
};

// Mirrors the scene in the floor (y = 0) for shaders that reflect, while it is enabled.
class PlanarReflection : public Component
{
protected:
    void OnEnable() override;
    void OnDisable() override;
};
