#pragma once

#include "engine/render/Renderer.h"

// A fading ribbon along the path of its object.
class TrailRenderer : public Renderer
{
public:
    float m_Lifetime = 0.25f; // seconds
    float m_Width = 0.3f;
    Colour m_Colour = White;

    void Clear();
};
