#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Collider;
class ParticleSystem;
class RigidBody;
class TrailRenderer;

// The ball sounds a bounce when it enters a trigger on one of these.
namespace Layer
{
inline constexpr int Floor = 8;
inline constexpr int Hoop = 12;
} // namespace Layer

// The ball. It flies to a marker and stays on it, until a shot lets it loose under gravity.
class cBallManager : public Component
{
public:
    static constexpr float PassTime = 0.25f; // seconds

    Ref<RigidBody> m_RigidBody;
    Ref<GameObject> m_BallMarker; // null while the ball is loose, and when its holder's model was replaced
    Ref<ParticleSystem> m_GoldShotBallEffect;
    std::vector<Ref<ParticleSystem>> m_GreenShotBallEffects;
    std::vector<Ref<ParticleSystem>> m_GreenShotScoreEffects; // paired with those by index
    Ref<TrailRenderer> m_Trail;

    // A temporary marker is dropped once the ball has stood on it for a frame.
    void SetMarker(GameObject* trans, float timeToLerp, float arcHeight, bool temporaryMarker);
    void PassTo(GameObject* marker) { SetMarker(marker, PassTime, 1, false); }
    void PlaceOn(GameObject* marker) { SetMarker(marker, 0, 1, false); }
    void RemoveMarker();
    bool IsLerping() const { return m_fLerpingTimer != m_fLerpTime; }
    void ActivateGravity(bool active, bool fromDunk);
    void TurnOn(bool on);

    void ActivateGoldScoreEffect();
    void ActivateGreenBallEffect();
    void ActivateGreenScoreEffect();
    void StopAllEffects();

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    void Fly();
    Vec3 PositionInFlight(float seconds) const;
    void Follow();
    Vec3 ReleaseVelocity(bool fromDunk) const;
    void OnTriggerEnter(Collider& other);

    Vec3 m_StartingPosition;
    float m_fLerpingTimer = 0;
    float m_fLerpTime = 0; // 0 while it follows its marker
    float m_fArcHeight = 0;
    bool m_bTemporaryMarker = false;
    int m_iGreenshotEffectIndex = 0;
    Vec3 m_PreviousPosition;
};
