#pragma once

#include "engine/scene/GameObject.h"
#include "run/court/cParticle.h"

#include <array>

// Pools of the court's effects, so that none is made during play. A pool never grows: its oldest effect is reused.
class cParticlesManager : public Component
{
public:
    static constexpr int FireLevels = 4;
    static constexpr int fireInstanceCount = 3; // moving flames of each level

    // Each template puts a cParticle on the object that it is given.
    ObjectTemplate PFX_Confettti;
    ObjectTemplate PFX_FootstepWood;
    ObjectTemplate PFX_FootstepConcrete;
    ObjectTemplate PFX_FootstepBlue;
    ObjectTemplate PFX_FootstepGreen;
    ObjectTemplate PFX_FootstepIce;
    std::array<ObjectTemplate, FireLevels> PFX_OnFireLevelTemplates;
    std::array<ObjectTemplate, FireLevels> PFX_OnFireStationaryLevelTemplates;

    // Answers the flame that it lit, for its owner to put out; null for other effects. Effects keep their parent.
    cParticle* SetActive(cParticle::ePFX pfxType, bool bActive, Vec3 position = {}, GameObject* newParent = nullptr,
                         float rotation = 0);
    void UpdateCourt(); // footsteps to suit the equipped court
    void StopAllFire();
    void StopAllStationaryFire();
    void PauseParticles(bool pause); // the flames

private:
    void Awake() override;

    cParticle* MakeInstance(const ObjectTemplate& source);
    const ObjectTemplate& FootstepTemplate() const;

    Ref<cParticle> m_ConfettiInstance;
    std::array<Ref<cParticle>, 10> m_PlayerFootstepInstances;
    std::array<std::array<Ref<cParticle>, fireInstanceCount>, FireLevels> m_PlayerOnFireLevel;
    std::array<Ref<cParticle>, FireLevels> m_PlayerOnFireStationaryLevel;
    std::size_t m_nFootstepIndex = 0;
    std::array<std::size_t, FireLevels> m_nOnFireIndexes{};
};
