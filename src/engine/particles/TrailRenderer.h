#pragma once

#include "engine/render/Renderer.h"

// A fading ribbon along the path of its object.
class TrailRenderer : public Renderer
{
public:
    TrailRenderer();

    float m_Lifetime = 0.25f; // seconds
    float m_Width = 0.3f;
    Colour m_Colour = White;
    float m_MinSpeed = 0; // slower than this it leaves no mark

    void Clear() { m_Points.clear(); }

    void AppendTriangles(Mesh& batch, const Camera& camera) const override;

private:
    struct Point
    {
        Vec3 position;
        float age;
        float strength;
    };

    void OnDisable() override;
    void LateUpdate() override;

    std::vector<Point> m_Points; // the oldest first
};
