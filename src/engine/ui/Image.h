#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

// A sprite, or without one a plain rectangle.
class Image : public Graphic
{
public:
    Sprite m_Sprite;
    float m_CornerRadius = 0; // of the plain rectangle; too large a one makes a pill or a disc
    bool m_Round = false;     // its frame is round: a picture from outside shows only within the oval in its rectangle
    // Whoever sets a texture from outside says so, whatever its corners hold. The game's own pictures are drawn whole,
    // so that a round one keeps its own edge.
    bool m_FromOutside = false;

    void SetNativeSize();

private:
    void Paint(Painter& painter, const Rect& rect, const Brush& brush) override;
};
