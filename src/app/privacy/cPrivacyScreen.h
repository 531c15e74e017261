#pragma once

#include "engine/scene/GameObject.h"

// Shows the consent popup of the player's region on the privacy page.
class cPrivacyScreen : public Component
{
public:
    Ref<GameObject> m_EuropeanPopup;
    Ref<GameObject> m_AmericanPopup;
    Vec3 m_InitialResScale{640, 1136, 1}; // the resolution that the popups were laid out for

private:
    void Awake() override;
    void Start() override;

    Vec2 m_CanvasScale;
    Vec3 m_NewScale;
};
