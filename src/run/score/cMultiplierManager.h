#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "run/tuning/ITweakable.h"

class ClipPlayer;
class ParticleSystem;
class Text3D;

// Counts gold shots in a row, and celebrates each at the hoop. The court places it: its text stands in the world.
class cMultiplierManager : public Component, public ITweakable
{
public:
    Ref<Text3D> m_Text;
    Ref<ClipPlayer> m_TextAnims;                   // "MultiplierEnter", "MultiplierExit"; optional
    std::vector<Ref<ParticleSystem>> m_GoldLevels; // four, from the mildest
    int m_ForceMultiplier = 0;                     // for tuning: from 1 up it replaces multiplier and count

    float GetMultiplier() const;    // of the next gold shot
    int GetMultiplierCount() const; // 1 more than the gold shots in a row
    void IncreaseMultiplier();
    void ResetMultiplier();

    void ShowMultiplier(Vec3 position);
    void PlayPFX(int count);
    void HideMultiplier();

    void UpdateTweakables() override;

private:
    void Awake() override;
    void Update() override;

    void ShowText(bool show);

    float m_fHideTimer = 0;
    float m_fCurrentMultiplier = 1;
    int m_fCurrentMultiplierCounter = 1;
    float m_fMultiplierIncrease = 1;
};
