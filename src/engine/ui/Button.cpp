/*
 * Moves and scales the face with the press, and raises the events around it.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <utility>

void Button::Press(Vec2)
{
    ShowPressed(true);
    OnPointerDown.Raise();
}

void Button::Hold(Vec2 point)
{
    ShowPressed(m_Interactable && Object().GetComponent<RectTransform>()->ContainsScreenPoint(point));
}

void Button::Release(bool onTarget)
{
    ShowPressed(false);
    OnPointerUp.Raise();
    // Checked after OnPointerUp, so a handler there that disables the button also stops the click.
    if (onTarget && m_Interactable && IsActiveAndEnabled())
        OnClick.Raise();
}

void Button::ShowPressed(bool pressed)
{
    // Hold may repeat the same state, but the offset is relative and must be added once per
    // change.
    if (std::exchange(m_LooksPressed, pressed) == pressed || !m_Face)
        return;
    m_Face->SetLocalPosition(m_Face->LocalPosition() + Vec3(pressed ? m_PressedOffset : -m_PressedOffset, 0));
    m_Face->SetLocalScale(Vec3(pressed ? m_PressedScale : 1));
}
