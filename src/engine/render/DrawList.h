#pragma once

#include "engine/render/Texture.h"

class Renderer;

// What a canvas hands to the back end: flat triangles and models, to be drawn in this order.
struct DrawList
{
    struct FlatVertex
    {
        Vec2 position; // screen pixels
        Vec2 uv;
        Colour colour;
        Vec2 edge{1, 0}; // the texture's alpha becomes clamp(alpha * x + y, 0, 1), which sharpens a distance field
    };

    struct Batch
    {
        const Texture* texture = nullptr;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        std::uint32_t firstModel = 0;
        std::uint32_t modelCount = 0; // instead of triangles; they hide each other, but nothing drawn later
        Rect clip;                    // screen pixels
    };

    void Clear() // keeps its memory
    {
        m_Vertices.clear();
        m_Indices.clear();
        m_Models.clear();
        m_Batches.clear();
        m_CoversScreen = false;
    }

    std::vector<FlatVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Renderer*> m_Models;
    std::vector<Batch> m_Batches;
    bool m_CoversScreen = false; // nothing that was drawn before it shows through
};
