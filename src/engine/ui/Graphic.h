#pragma once

#include "engine/animation/Clip.h"
#include "engine/render/Material.h"

class Painter;
struct Brush;

// A widget that draws in its object's rectangle.
class Graphic : public Component
{
public:
    struct Outline
    {
        Colour colour;
        float width = 0; // around a glyph, at most a sixth of the text's size
    };

    struct Shadow
    {
        Colour colour;
        Vec2 offset;
        float blur = 0;
    };

    Colour m_Colour = White;
    Colour m_BottomTint = White; // its colour is multiplied by this towards its lower edge
    Outline m_Outline;           // a textured sprite has neither outline nor shadow
    Shadow m_Shadow;
    bool m_BlocksPointer = false; // keeps taps from the widgets behind it
    SharedMaterial m_Material;    // optional; its "_Color" tints the widget

    void Draw(Painter& painter, const Rect& rect); // for its canvas

protected:
    virtual void Paint(Painter& painter, const Rect& rect, const Brush& brush) = 0;
};

// Fades everything below it. At 0 that is neither drawn nor pressed; models are drawn whole until then.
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
