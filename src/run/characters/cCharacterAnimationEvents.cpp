/*
 * Answers the messages that animation clips send by name with sounds, footprints and actions on
 * the ball or the obstacle. The constructor ties each name to a method, and SetAnimationEvent can
 * add such a message to a clip. UpdateReferences looks up the obstacle that the character belongs
 * to; it must have found one before a steal or a three-point release is answered.
 */
#include "run/characters/cCharacterAnimationEvents.h"

#include "engine/animation/ClipPlayer.h"
#include "game/audio/cAudioManager.h"
#include "game/cMasterManager.h"
#include "run/RunSupport.h"
#include "run/cRunManager.h"
#include "run/characters/cObstacle.h"
#include "run/court/cBallManager.h"
#include "run/court/cParticlesManager.h"
#include "run/shooting/cShootingManager.h"

namespace
{
using Sound = cAudioManager::eSound;

constexpr Sound Squeaks[] = {Sound::FOOTSTEP_SQUEAK_LEFT, Sound::FOOTSTEP_SQUEAK_RIGHT};
constexpr Sound Jumps[] = {Sound::JUMP_1, Sound::JUMP_2, Sound::JUMP_3, Sound::JUMP_4};
constexpr Sound Dunks[] = {Sound::DUNK_1, Sound::DUNK_2, Sound::DUNK_3, Sound::DUNK_4};

constexpr int RunningSqueakPercentage = 45;
constexpr float FootprintHeight = 0.05f;
} // namespace

cCharacterAnimationEvents::cCharacterAnimationEvents()
{
    using Self = cCharacterAnimationEvents;
    // A clip's event has to carry exactly these strings; renaming a method does not change what
    // the clips send.
    Answer("FootStepLeft", &Self::FootStepLeft);
    Answer("FootStepRight", &Self::FootStepRight);
    Answer("StealBall", &Self::StealBall);
    Answer("DunkBallEffect", &Self::DunkBallEffect);
    Answer("DunkBallRelease", &Self::DunkBallRelease);
    Answer("ReleaseBallFor3Pointer", &Self::ReleaseBallFor3Pointer);
    Answer("PlayPassSFX", &Self::PlayPassSFX);
    Answer("PlayBallBounceSFX", &Self::PlayBallBounceSFX);
    Answer("PlayJumpSFX", &Self::PlayJumpSFX);
}

void cCharacterAnimationEvents::Start()
{
    UpdateReferences();
}

void cCharacterAnimationEvents::UpdateReferences()
{
    // Goes up two levels and then searches down from there; with fewer levels above, the obstacle
    // is null. The result is kept, so a character that gets a new parent needs another call.
    const GameObject* model = Object().Parent();
    const GameObject* root = model ? model->Parent() : nullptr;
    m_Obstacle = root ? root->GetComponentInChildren<cObstacle>() : nullptr;
}

void cCharacterAnimationEvents::FootStep(bool left)
{
    // Without an active obstacle a step leaves neither sound nor print.
    if (!m_Obstacle || !m_Obstacle->IsActiveAndEnabled())
        return;
    PlayFootStepSound(left);
    if (const GameObject* foot = left ? m_Obstacle->GetLeftFoot() : m_Obstacle->GetRightFoot())
    {
        const Vec3 position = foot->Position();
        // Only x and z come from the foot, so the print lies at the same height even if the foot
        // is in the air.
        Hub().m_ParticlesManager->SetActive(cParticle::ePFX::FOOTSTEP, true, {position.x, FootprintHeight, position.z});
    }
}

void cCharacterAnimationEvents::PlayFootStepSound(bool left)
{
    const cRunManager::eState run = Hub().m_RunManager->GetState();
    // Outside these two states the steps are silent, though FootStep still leaves its prints.
    if (run != cRunManager::eState::RUNNING && run != cRunManager::eState::SHOOTING)
        return;
    // The upper bound is not drawn, so 0 to 44 out of 0 to 99 squeak in the run. In the shooting
    // section every step squeaks, but the number is drawn all the same.
    const bool squeaks = Random::Range(0, 100) < RunningSqueakPercentage || run == cRunManager::eState::SHOOTING;
    PlaySound(left ? Sound::FOOTSTEP_LEFT : Sound::FOOTSTEP_RIGHT);
    // Either squeak can follow either foot.
    if (squeaks)
        PlaySound(RandomChoice(Squeaks));
}

void cCharacterAnimationEvents::StealBall()
{
    m_Obstacle->SetRunnerState(cObstacle::eRunnerState::STOLEN);
}

void cCharacterAnimationEvents::DunkBallEffect()
{
    Hub().m_BallManager->ActivateGreenBallEffect();
}

void cCharacterAnimationEvents::DunkBallRelease()
{
    cBallManager& ball = *Hub().m_BallManager;
    const cShootingManager& shooting = *Hub().m_ShootingManager;
    ball.Object().SetPosition(shooting.m_HoopPosition->Position()); // after a long frame the hand is far from the rim
    // Comes after the move, so that the ball drops from the hoop.
    ball.ActivateGravity(true, true);
    ball.ActivateGreenScoreEffect();
    // With no chosen player the ball effects and the sounds still happen.
    if (cObstacle* dunker = shooting.GetChosenPlayer())
        dunker->SetShootingAnimState(cObstacle::eShootingAnimState::FINISHED_LERPING);
    PlaySound(Sound::CROWD_CHEER);
    PlaySound(RandomChoice(Dunks));
}

void cCharacterAnimationEvents::ReleaseBallFor3Pointer()
{
    m_Obstacle->Release3PointerBall();
    PlayPassSFX();
}

void cCharacterAnimationEvents::PlayPassSFX()
{
    PlaySound(Sound::PLAYER_PASS);
}

void cCharacterAnimationEvents::PlayBallBounceSFX()
{
    PlaySound(Sound::BALL_BOUNCE);
}

void cCharacterAnimationEvents::PlayJumpSFX()
{
    PlaySound(RandomChoice(Jumps));
}

void cCharacterAnimationEvents::SetAnimationEvent(std::string_view animName, std::string_view functionName, float time,
                                                  int parameter)
{
    const auto callsIt = [&](const Clip::TimedMessage& event) { return event.message.method == functionName; };
    // An unknown clip name is ignored. The test looks at the method name alone, so repeated calls
    // do not make a clip send the message twice: after FootStepLeft at 0.2, a call for 0.6 changes
    // nothing, whatever its parameter.
    if (Clip* clip = m_Animations->FindClip(animName); clip && std::ranges::none_of(clip->m_Events, callsIt))
        clip->At(time, std::string(functionName), parameter);
}
