/*
 * Moves the ball in one of three ways: flying along an arc to a marker, following that marker, or
 * loose under gravity. SetMarker starts a flight from wherever the ball is, Update carries it out
 * and then follows, and ActivateGravity drops the marker and hands the ball to physics. The two
 * lerp timers decide between flying and following: they differ during a flight and are both 0
 * after it. The position of the previous frame is kept throughout, so that a release can continue
 * the ball's motion.
 */
#include "run/court/cBallManager.h"

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/audio/cAudioManager.h"
#include "game/cMasterManager.h"
#include "game/flow/cGameManager.h"
#include "run/RunSupport.h"
#include "run/cRunManager.h"

namespace
{
constexpr float DunkSpeed = 8;
constexpr float FastestRelease = 15; // on each axis

void StartEffect(ParticleSystem& effect)
{
    effect.Object().SetActive(true);
    effect.Play();
}

void EndEffect(ParticleSystem& effect)
{
    effect.Stop();
    effect.Object().SetActive(false);
}

bool IsBehindAMenu()
{
    // The ball may still be bouncing behind these screens, so its sound is held back.
    const cGameManager::eState game = Hub().m_GameManager->m_State;
    return Hub().m_RunManager->GetState() == cRunManager::eState::PRE_RUN ||
           game == cGameManager::eState::RESULTS_SCREEN_FAILED ||
           game == cGameManager::eState::CONTINUE_BY_WATCHING_VIDEO_SCREEN;
}
} // namespace

void cBallManager::Awake()
{
    Hub().m_BallManager = this;
    m_RigidBody->OnTriggerEnter.Subscribe(this, &cBallManager::OnTriggerEnter);
}

void cBallManager::TurnOn(bool on)
{
    Object().SetActive(on);
    // Cleared in both directions, so that the ball doesn't come back with an old trail or old
    // speed. The marker and the gravity setting stay as they were.
    m_Trail->Clear();
    m_RigidBody->SetVelocity({});
    m_RigidBody->ResetInertia();
}

// --- On a marker ---

void cBallManager::SetMarker(GameObject* trans, float timeToLerp, float arcHeight, bool temporaryMarker)
{
    m_BallMarker = trans;
    m_bTemporaryMarker = temporaryMarker;
    m_fLerpingTimer = 0;
    m_fLerpTime = trans ? timeToLerp : 0; // a flight to nowhere would never end
    m_fArcHeight = arcHeight;
    // The flight starts at the ball's present position, so a new marker given in mid-flight bends
    // the path without a jump.
    m_StartingPosition = Object().Position();
}

void cBallManager::RemoveMarker()
{
    m_BallMarker = nullptr;
    m_fLerpingTimer = 0;
    m_fLerpTime = 0;
}

void cBallManager::Update()
{
    if (!m_BallMarker)
        return;
    if (m_fLerpTime > 0)
        Fly();
    else
    {
        Follow();
        // The landing itself happens in Fly, so a temporary marker is let go one update later.
        if (m_bTemporaryMarker)
            RemoveMarker();
    }
}

void cBallManager::LateUpdate()
{
    // The clips have moved the hand since Update.
    if (m_BallMarker && !m_bTemporaryMarker && !IsLerping())
        Follow();
    // Under gravity the position isn't recorded, since only a held or flying ball is released.
    if (!m_RigidBody->UsesGravity())
        m_PreviousPosition = Object().Position();
}

void cBallManager::Fly()
{
    m_fLerpingTimer += Time::DeltaTime();
    if (m_fLerpingTimer < m_fLerpTime)
    {
        Object().SetPosition(PositionInFlight(m_fLerpingTimer));
        return;
    }

    // The flight may end a sliver into this frame. A release divides by the whole frame, and would stop the ball dead.
    m_PreviousPosition = PositionInFlight(m_fLerpTime - Time::DeltaTime());
    Object().SetPosition(m_BallMarker->Position());
    // Zeroed last, because PositionInFlight above still divides by the flight time. With both
    // equal, IsLerping turns false and Update goes over to following.
    m_fLerpingTimer = m_fLerpTime = 0;
}

Vec3 cBallManager::PositionInFlight(float seconds) const
{
    // The clamp also covers a frame longer than the whole flight, where the seconds are negative
    // and the start position is returned.
    const float progress = Clamp01(seconds / m_fLerpTime);
    // The sine is 0 at both ends and 1 half-way, so an arc of 3 adds 3 in the middle and nothing
    // at the marker. The marker is read anew each time, so a moving hand is still met.
    const Vec3 lift{0, m_fArcHeight * std::sin(Pi * progress), 0};
    return Lerp(m_StartingPosition, m_BallMarker->Position(), progress) + lift;
}

void cBallManager::Follow()
{
    Object().SetPosition(m_BallMarker->Position());
    Object().SetLocalRotation(m_BallMarker->LocalRotation());
}

// --- Loose ---

void cBallManager::ActivateGravity(bool active, bool fromDunk)
{
    // The marker has to go, or the next update would pull the ball back to it.
    RemoveMarker();
    m_RigidBody->SetVelocity(active ? ReleaseVelocity(fromDunk) : Vec3());
    m_RigidBody->SetUseGravity(active);
}

Vec3 cBallManager::ReleaseVelocity(bool fromDunk) const
{
    // A dunk ignores the previous motion and sends the ball down with a little random drift.
    if (fromDunk)
        return {Random::Range(-1.0f, 1.0f), -DunkSpeed, Random::Range(-1.0f, 1.0f)};
    // Time may stand still during a pause, and the division below needs a frame with a length.
    if (Time::DeltaTime() <= 0)
        return {};
    // A move of 0.1 in a frame of 0.02 seconds gives a speed of 5. A move of 0.5 would give 25 and
    // is cut to 15.
    return glm::clamp((Object().Position() - m_PreviousPosition) / Time::DeltaTime(), -FastestRelease, FastestRelease);
}

void cBallManager::OnTriggerEnter(Collider& other)
{
    const int layer = other.Object().m_Layer;
    // During the shooting section a ball without gravity is in a hand or on its way, so touching
    // the hoop isn't a bounce.
    const bool heldForTheShot =
        Hub().m_RunManager->GetState() == cRunManager::eState::SHOOTING && !m_RigidBody->UsesGravity();
    if ((layer == Layer::Floor || layer == Layer::Hoop) && !heldForTheShot && !IsBehindAMenu())
        PlaySound(cAudioManager::eSound::BALL_BOUNCE);
}

// --- Effects ---

void cBallManager::ActivateGoldScoreEffect()
{
    StartEffect(*m_GoldShotBallEffect);
}

void cBallManager::ActivateGreenBallEffect()
{
    // The drawn index is kept, so that the score effect matches the ball effect. An empty list
    // makes at() throw.
    m_iGreenshotEffectIndex = Random::Range(0, static_cast<int>(m_GreenShotBallEffects.size()));
    StartEffect(*m_GreenShotBallEffects.at(m_iGreenshotEffectIndex));
}

void cBallManager::ActivateGreenScoreEffect()
{
    EndEffect(*m_GreenShotBallEffects.at(m_iGreenshotEffectIndex));
    StartEffect(*m_GreenShotScoreEffects.at(m_iGreenshotEffectIndex));
}

void cBallManager::StopAllEffects()
{
    // Uses index 0 if no green effect was ever drawn, so both lists need at least one entry even
    // then.
    EndEffect(*m_GreenShotBallEffects.at(m_iGreenshotEffectIndex));
    EndEffect(*m_GreenShotScoreEffects.at(m_iGreenshotEffectIndex));
    EndEffect(*m_GoldShotBallEffect);
}
