#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

class ClipPlayer;
class Image;
class RectTransform;

// Points the running tutorial's finger at the half of the screen to tap, and shades the other. All four rectangles
// share a parent.
class cTutorialTapController : public Component
{
public:
    Ref<RectTransform> m_LeftPos;
    Ref<RectTransform> m_RightPos;
    Ref<RectTransform> m_Background;
    Ref<RectTransform> m_Finger;

    void WorkOutDirection();

private:
    void OnEnable() override { WorkOutDirection(); }
};

// A swipe hint: to the right the first time that it is enabled, to the left the second, then nothing.
class cSwipeTutorialController : public Component
{
public:
    enum class eState
    {
        SWIPE_RIGHT,
        SWIPE_LEFT,
        DONE
    };

    eState m_State = eState::SWIPE_RIGHT;
    Ref<Image> m_ArrowLeft;
    Ref<Image> m_ArrowRight;
    Ref<Image> m_FingerImage;
    Ref<ClipPlayer> m_FingerAnimation;
    Curve m_FingerAlphaCurve; // over the clip, from 0 to 1

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    std::string_view ClipName() const;
};
