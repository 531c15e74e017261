#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Texture.h"

struct Vertex
{
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Colour colour = White;
    std::uint8_t joint = 0; // which of its renderer's joints carries it
    std::uint8_t paint = 0; // a slot that the shader may colour from its properties; 0 is the vertex colour alone
};

// Triangles, clockwise when seen from the front. Once it has been drawn it must not change.
struct Mesh
{
    const std::vector<Bounds>& JointBounds() const; // of the vertices of each joint
    void CloseQuad();                               // makes two triangles of the last four vertices

    std::vector<Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    mutable std::unique_ptr<RenderHandle> m_Handle;
    mutable std::vector<Bounds> m_JointBounds;
};

using SharedMesh = std::shared_ptr<const Mesh>;
