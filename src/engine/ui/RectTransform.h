#pragma once

#include "engine/animation/Clip.h"

// A rectangle anchored in its parent's, in canvas units with y up. It places its object: the pivot is the origin.
class RectTransform : public Component
{
public:
    void SetAnchors(Vec2 min, Vec2 max); // fractions of the parent's rectangle
    void SetPivot(Vec2 pivot);           // a fraction of its own
    Vec2 AnchoredPosition() const;       // of the pivot, from the anchors
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const; // its size less the distance between the anchors
    void SetSizeDelta(Vec2 size);

    Rect LocalRect() const;
    Rect ScreenRect() const; // its bounds in pixels
    bool ContainsScreenPoint(Vec2 point) const;
};

namespace Channels
{
extern const Channel AnchoredPosition;
extern const Channel SizeDelta;
} // namespace Channels
