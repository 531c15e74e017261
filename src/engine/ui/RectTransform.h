#pragma once

#include "engine/animation/Clip.h"

// A rectangle anchored in its parent's, in canvas units with y up. It places its object: the pivot is the origin.
// A change is passed down the tree at once, so nothing is laid out while nothing moves. The object may also be moved
// directly; the anchored position follows.
class RectTransform : public Component
{
public:
    void SetAnchors(Vec2 min, Vec2 max); // fractions of the parent's rectangle
    void SetPivot(Vec2 pivot);           // a fraction of its own
    Vec2 AnchorCentre() const { return (m_AnchorMin + m_AnchorMax) / 2.0f; }
    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    Vec2 Pivot() const { return m_Pivot; }
    Vec2 AnchoredPosition() const; // of the pivot, from the anchors
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return m_SizeDelta; } // its size less the distance between the anchors
    void SetSizeDelta(Vec2 size);

    Rect LocalRect() const { return {-m_Size * m_Pivot, m_Size * (1.0f - m_Pivot)}; }
    Rect ScreenRect() const; // its bounds in pixels
    bool ContainsScreenPoint(Vec2 point) const;
    Vec2 ScreenToLocal(Vec2 point) const;

    void LayOut(); // needed only after its object has changed parents while active

private:
    void OnEnable() override { LayOut(); }
    void Place(Vec2 anchoredPosition);
    Rect ParentRect() const;

    Vec2 m_AnchorMin{0.5f};
    Vec2 m_AnchorMax{0.5f};
    Vec2 m_Pivot{0.5f};
    Vec2 m_AnchoredPosition;
    Vec2 m_SizeDelta;
    Vec2 m_Size;
    Vec2 m_PlacedAt; // the local position that it last gave its object
};

namespace Channels
{
extern const Channel AnchoredPosition;
extern const Channel SizeDelta;
} // namespace Channels
