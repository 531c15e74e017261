#pragma once

#include "engine/scene/Component.h"

class RectTransform;
class Slider;
class Text;

// The quality page's slider: 0 low, 1 medium, 2 high.
class cQualitySettingsScreen : public Component
{
public:
    Ref<Slider> m_Slider;

    void SetNewQuality();

private:
    void OnEnable() override;
};

class cSoundEnabledText : public Component
{
public:
    Ref<Text> m_ButtonText;

    void UpdateButtonText();

private:
    void OnEnable() override { UpdateButtonText(); }
};

class cReplayKitEnabledText : public Component
{
public:
    Ref<Text> m_ButtonText;

    void UpdateButtonText();

private:
    void OnEnable() override { UpdateButtonText(); }
};

// Hides the like button for good once it has been used.
class cFBLikeButton : public Component
{
public:
    Ref<GameObject> m_FBLikeButton;

    void UpdateButton();

private:
    void OnEnable() override { UpdateButton(); }
};

// Holds the credits at their top for the first second.
class cCreditsScreenPosition : public Component
{
public:
    Ref<RectTransform> m_RectTransform;

private:
    void OnEnable() override;
    void Update() override;
    void Rewind();

    float m_Timer = 1;
};
