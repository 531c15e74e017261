#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

// A sprite, or without one a plain rectangle.
class Image : public Graphic
{
public:
    Sprite m_Sprite;
    float m_CornerRadius = 0; // of the plain rectangle; too large a one makes a pill or a disc
    bool m_Round = false;     // a texture with a corner that is not clear shows only within the oval in its rectangle

    void SetNativeSize();

private:
    void Paint(Painter& painter, const Rect& rect, const Brush& brush) override;
};
