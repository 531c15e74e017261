/*
 * Makes the court's effects in advance as inactive children and hands them out on request.
 * SetActive picks an effect by its type, and for fire also by the current multiplier, then places
 * and starts it. Footsteps and moving flames rotate through fixed pools, each with its own cursor,
 * while confetti and the stationary flame of each level have a single instance. UpdateCourt must
 * run again when the selected court changes, since the footsteps are built from that court's
 * template.
 */
#include "run/court/cParticlesManager.h"

#include "game/cMasterManager.h"
#include "run/score/cMultiplierManager.h"
#include "store/economy/QorStore.h"
#include "store/economy/cSingleSelectionCategory.h"

#include <ranges>
#include <utility>

namespace
{
int FireLevel()
{
    // Multipliers up to 2 give level 0, 3 gives 1, 4 gives 2, and 5 or more give 3, the last index
    // of the flame arrays.
    return std::clamp(Hub().m_MultiplierManager->GetMultiplierCount() - 2, 0, cParticlesManager::FireLevels - 1);
}

template <std::size_t Size>
cParticle& TakeNext(const std::array<Ref<cParticle>, Size>& pool, std::size_t& cursor)
{
    // std::exchange returns the old cursor while storing the next, so a pool of three yields 0, 1,
    // 2 and then 0 again, whether or not that effect is still playing.
    return *pool[std::exchange(cursor, (cursor + 1) % Size)];
}

cParticle* ActivateAt(cParticle& effect, Vec3 position, bool active = true)
{
    // Placed before it is activated, so that it does not start at the spot of its last use.
    effect.Object().SetPosition(position);
    effect.Activate(active);
    return &effect;
}
} // namespace

void cParticlesManager::Awake()
{
    if (!cMasterManager::m_Instance)
        return;
    Hub().m_ParticlesManager = this;
    m_ConfettiInstance = MakeInstance(PFX_Confettti);
    for (int level = 0; level < FireLevels; ++level)
    {
        for (Ref<cParticle>& flame : m_PlayerOnFireLevel[level])
            flame = MakeInstance(PFX_OnFireLevelTemplates[level]);
        m_PlayerOnFireStationaryLevel[level] = MakeInstance(PFX_OnFireStationaryLevelTemplates[level]);
    }
    UpdateCourt();
}

cParticle* cParticlesManager::MakeInstance(const ObjectTemplate& source)
{
    GameObject& instance = Instantiate(source, &Object());
    instance.SetActive(false);
    return instance.GetComponent<cParticle>();
}

void cParticlesManager::UpdateCourt()
{
    for (Ref<cParticle>& footstep : m_PlayerFootstepInstances)
    {
        // The slots are empty on the first call, from Awake; later calls replace the footsteps of
        // the previous court.
        if (footstep)
            Destroy(&footstep->Object());
        footstep = MakeInstance(FootstepTemplate());
    }
}

const ObjectTemplate& cParticlesManager::FootstepTemplate() const
{
    const std::string& court = Hub().Courts->SelectedItem();
    if (court == QorStore::COURT_CONCRETE_ITEM_ID)
        return PFX_FootstepConcrete;
    if (court == QorStore::COURT_GREEN_ASPHALT_ITEM_ID)
        return PFX_FootstepGreen;
    if (court == QorStore::COURT_BLUE_ASPHALT_ITEM_ID)
        return PFX_FootstepBlue;
    if (court == QorStore::COURT_ICE_ITEM_ID)
        return PFX_FootstepIce;
    // Any other court falls back to the wooden footsteps.
    return PFX_FootstepWood;
}

cParticle* cParticlesManager::SetActive(cParticle::ePFX pfxType, bool bActive, Vec3 position, GameObject*,
                                        float rotation)
{
    switch (pfxType)
    {
    case cParticle::ePFX::TOUCHDOWN_CONFETTI: ActivateAt(*m_ConfettiInstance, position, bActive); return nullptr;
    case cParticle::ePFX::FOOTSTEP: {
        cParticle& footstep = TakeNext(m_PlayerFootstepInstances, m_nFootstepIndex);
        // Only the turn about y comes from the caller; the template's tilt about x and z is kept.
        const Vec3 angles = footstep.Object().Euler();
        footstep.Object().SetEuler({angles.x, rotation, angles.z});
        ActivateAt(footstep, position, bActive);
        return nullptr;
    }
    case cParticle::ePFX::ON_FIRE:
        // The level is read when the flame is lit, so a flame already burning keeps its level when
        // the multiplier changes.
        return ActivateAt(TakeNext(m_PlayerOnFireLevel[FireLevel()], m_nOnFireIndexes[FireLevel()]), position);
    case cParticle::ePFX::ON_FIRE_STATIONARY: return ActivateAt(*m_PlayerOnFireStationaryLevel[FireLevel()], position);
    default: return nullptr;
    }
}

void cParticlesManager::StopAllFire()
{
    for (cParticle* flame : m_PlayerOnFireLevel | std::views::join)
        flame->Reset();
}

void cParticlesManager::StopAllStationaryFire()
{
    for (cParticle* flame : m_PlayerOnFireStationaryLevel)
        flame->Reset();
}

void cParticlesManager::PauseParticles(bool pause)
{
    // cParticle::Pause passes over inactive flames, so ending the pause does not light the idle
    // ones.
    for (cParticle* flame : m_PlayerOnFireStationaryLevel)
        flame->Pause(pause);
    for (cParticle* flame : m_PlayerOnFireLevel | std::views::join)
        flame->Pause(pause);
}
