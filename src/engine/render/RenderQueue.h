#pragma once

#include "engine/render/Renderer.h"

class Camera;

// The renderers that one pass draws, in order: opaque ones from near to far, then translucent ones from far to near.
class RenderQueue
{
public:
    struct Item
    {
        const Renderer* renderer;
        Bounds bounds; // in the world; empty for one without a mesh
        float depth;
        int serial; // settles ties, so that pictures repeat
    };

    void Begin(const Camera& camera);
    void Add(const Renderer& renderer, const Bounds& bounds);
    void Sort();

    std::vector<Item> m_Opaque;
    std::vector<Item> m_Translucent;

private:
    Vec3 m_Forward;
};
