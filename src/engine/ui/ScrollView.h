#pragma once

#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"

// Lets the player drag a larger rectangle about inside its own.
class ScrollView : public Component
{
public:
    Ref<RectTransform> m_Content;
    bool m_Horizontal = false;
    bool m_Vertical = false;
    bool m_Inertia = true;
    Vec2 m_Velocity; // of the content, canvas units a second

    Event<> OnDrag; // each frame in which a drag moves
    Event<> OnDragEnd;

    Vec2 NormalisedPosition() const; // (0, 0) shows the content's left and bottom edges, (1, 1) its right and top
    void SetNormalisedPosition(Vec2 position);
};
