#pragma once

#include "engine/scene/Component.h"

class ClipPlayer;
class cObstacle;

// Answers the events of a figure's clips, so that sounds, steals and releases match the picture. It sits on the rig.
class cCharacterAnimationEvents : public Component
{
public:
    cCharacterAnimationEvents();

    Ref<ClipPlayer> m_Animations; // only for SetAnimationEvent

    // Clips call these by name.
    void FootStepLeft() { FootStep(true); }
    void FootStepRight() { FootStep(false); }
    void StealBall();
    void DunkBallEffect();
    void DunkBallRelease();
    void ReleaseBallFor3Pointer();
    void PlayPassSFX();
    void PlayBallBounceSFX();
    void PlayJumpSFX();

    void UpdateReferences();
    void PlayFootStepSound(bool left);
    void SetAnimationEvent(std::string_view animName, std::string_view functionName, float time, int parameter); // once

private:
    void Start() override;

    void FootStep(bool left);

    Ref<cObstacle> m_Obstacle; // null for a figure that is only on show
};
