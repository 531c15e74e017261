#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

// Draws a mesh at its object, in one call, and one more if it shows in reflections. On the UI layer it is drawn only
// under a canvas, in its turn among the widgets. Shadows cost no call: each joint (or the whole mesh) that is no bigger
// than a figure lays a soft patch on the floor.
class Renderer : public Component
{
public:
    static constexpr int MaxJoints = 40;

    Renderer() = default;
    Renderer(SharedMesh mesh, SharedMaterial material) : m_Mesh(std::move(mesh)), m_Material(std::move(material)) {}

    SharedMesh m_Mesh;
    SharedMaterial m_Material;  // shared with every renderer that was given it
    PropertyBlock m_Properties; // this renderer's own values, over the material's
    std::vector<Ref<GameObject>>
        m_Joints; // if any: each vertex is in its joint's space, and hidden while that is inactive
    bool m_CastsShadows = true;
    bool m_ShowsInReflections = true;
    int m_SortOrder = 0; // lower first; opaque things still come before translucent ones

    const SharedMaterial& MaterialInstance(); // replaces the material, once, by a copy of its own

    const Mat4* Placement(std::size_t joint) const; // from the mesh to the world; null for a hidden joint
    Bounds WorldBounds() const;

    // For those without a mesh, whose triangles depend on the view: appends them, in world space. Neighbours that share
    // a material are drawn in one call.
    virtual void AppendTriangles(Mesh& /*batch*/, const class Camera& /*camera*/) const {}

    static const std::vector<Renderer*>& All(); // the active ones, in the order in which they were enabled

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::weak_ptr<Material> m_OwnMaterial;
};

// Mirrors the scene in the floor (y = 0) for shaders that reflect, while it is enabled.
class PlanarReflection : public Component
{
public:
    static bool IsWanted() { return m_EnabledCount > 0; }

private:
    void OnEnable() override { ++m_EnabledCount; }
    void OnDisable() override { --m_EnabledCount; }

    static inline int m_EnabledCount = 0;
};
