#pragma once

#include "engine/render/Renderer.h"

// The shadows of one view. Each joint of a caster is taken for an ellipsoid and laid on the floor (y = 0) as a soft
// ellipse: the shadow follows the pose, yet all of them are one small mesh and nothing is drawn twice.
class ShadowPatches
{
public:
    static constexpr float Reach = 3; // how far from its caster a patch can fall

    ShadowPatches();

    void Clear();
    void Add(const Renderer& caster);

    const Mesh& GetMesh() const { return m_Mesh; }
    const Material& GetMaterial() const { return m_Material; }

private:
    void AddPatch(const Bounds& bounds, const Mat4& placement);

    Mesh m_Mesh;
    Material m_Material;
};
