#pragma once

#include "engine/animation/Clip.h"
#include "engine/render/Material.h"

// A widget that draws in its object's rectangle.
class Graphic : public Component
{
public:
    Colour m_Colour = White;
    bool m_BlocksPointer = false; // keeps taps from the widgets behind it
    SharedMaterial m_Material;    // optional
};

// Fades everything below it.
class CanvasGroup : public Component
{
public:
    float m_Alpha = 1;
};

// Clips everything below it, models too, to its rectangle.
class Mask : public Component
{
};

namespace Channels
{
extern const Channel GraphicColour;
extern const Channel GroupAlpha;
} // namespace Channels
