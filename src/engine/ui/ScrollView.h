#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/RectTransform.h"

// Lets the player drag a larger rectangle about inside its own. Past an edge the content gives a little and springs
// back.
class ScrollView : public PointerTarget
{
public:
    Ref<RectTransform> m_Content; // a child
    bool m_Horizontal = false;
    bool m_Vertical = false;
    bool m_Inertia = true;
    Vec2 m_Velocity; // of the content, canvas units a second

    Event<> OnDrag; // each frame in which a drag moves
    Event<> OnDragEnd;

    Vec2 NormalisedPosition() const; // (0, 0) shows the content's left and bottom edges, (1, 1) its right and top
    void SetNormalisedPosition(Vec2 position);

    bool IsADrag(Vec2 from, Vec2 to) const; // far enough along its axes to be no tap

    void Press(Vec2 point) override;
    void Hold(Vec2 point) override;

private:
    void Release(bool onTarget) override;
    void OnDisable() override;
    void LateUpdate() override;

    const RectTransform& View() const;
    Vec2 Axes() const { return {m_Horizontal, m_Vertical}; }
    Rect Travel() const; // the anchored positions at which the content covers the view
    Vec2 Overshoot(Vec2 position) const;

    Vec2 m_PressPoint;
    Vec2 m_LastPoint;
    Vec2 m_PressPosition;
    bool m_Held = false;
    bool m_Dragging = false;
};
