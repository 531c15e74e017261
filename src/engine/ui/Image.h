#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

// A sprite, or without one a plain rectangle.
class Image : public Graphic
{
public:
    Sprite m_Sprite;
    float m_CornerRadius = 0; // of the plain rectangle; too large a one makes a pill or a disc
    // Its frame is round: a picture from outside shows only within the oval in its rectangle, and as a browser's cover
    // fit shows it, its middle filling the frame, so that a photo that is not square keeps its proportions.
    bool m_Round = false;

    void SetNativeSize();

private:
    void Paint(Painter& painter, const Rect& rect, const Brush& brush) override;
};
