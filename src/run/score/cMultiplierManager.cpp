/*
 * Keeps a points factor and a shot count that rise together, and turns the count into text,
 * particles and sound. A positive m_ForceMultiplier stands in for both values when they are read,
 * while the stored ones keep counting underneath. ShowMultiplier starts a timer that Update runs
 * down to take the text away again; HideMultiplier clears text and particles at once.
 */
#include "run/score/cMultiplierManager.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text3D.h"
#include "game/audio/cAudioManager.h"
#include "game/cMasterManager.h"
#include "run/RunSupport.h"
#include "run/tuning/cTweakablesManager.h"

#include <fmt/core.h>

namespace
{
using Sound = cAudioManager::eSound;

constexpr float TextSeconds = 3;
constexpr int BrightestLevel = 3;
constexpr Sound GoldSounds[] = {Sound::GOLD_1, Sound::GOLD_2, Sound::GOLD_3};
} // namespace

void cMultiplierManager::Awake()
{
    Hub().m_MultiplierManager = this;
    Hub().m_TweakablesManager->RegisterForTweakablesUpdate(this);
}

void cMultiplierManager::UpdateTweakables()
{
    m_fMultiplierIncrease = Hub().m_TweakablesManager->m_PointsMultiplierIncrease;
}

float cMultiplierManager::GetMultiplier() const
{
    return m_ForceMultiplier > 0 ? static_cast<float>(m_ForceMultiplier) : m_fCurrentMultiplier;
}

int cMultiplierManager::GetMultiplierCount() const
{
    return m_ForceMultiplier > 0 ? m_ForceMultiplier : m_fCurrentMultiplierCounter;
}

// Factor and count part ways when the step is not 1: with 0.5, two increases give a factor of 2
// but a count of 3.
void cMultiplierManager::IncreaseMultiplier()
{
    ++m_fCurrentMultiplierCounter;
    m_fCurrentMultiplier += m_fMultiplierIncrease;
}

void cMultiplierManager::ResetMultiplier()
{
    m_fCurrentMultiplier = 1;
    m_fCurrentMultiplierCounter = 1;
}

void cMultiplierManager::ShowMultiplier(Vec3 position)
{
    // The first shot of a row, at count 1, gets only particles and sound.
    if (m_fCurrentMultiplierCounter >= 2)
    {
        m_Text->SetText(fmt::format("{}x", GetMultiplierCount()));
        ShowText(true);
        m_Text->Object().SetPosition(position); // after the clip has taken its first pose
        m_fHideTimer = TextSeconds;
    }
    PlayPFX(GetMultiplierCount());
    // A row longer than the list keeps its last sound: count 5 gives min(5, 3) - 1 = 2, which is
    // GOLD_3.
    PlaySound(GoldSounds[std::min<int>(m_fCurrentMultiplierCounter, std::ssize(GoldSounds)) - 1]);
}

void cMultiplierManager::PlayPFX(int count)
{
    // Counts 1 to 3 map to effects 0 to 2 and any other count to effect 3; at() throws if the list
    // is too short for that.
    ParticleSystem& effect = *m_GoldLevels.at(count >= 1 && count <= BrightestLevel ? count - 1 : BrightestLevel);
    effect.Object().SetActive(true);
    effect.Play();
}

void cMultiplierManager::HideMultiplier()
{
    m_fHideTimer = 0; // or the clip that takes the text away would show it again
    if (m_Text->IsActiveAndEnabled())
    {
        if (m_TextAnims)
            m_TextAnims->Stop();
        m_Text->Object().SetActive(false);
    }
    for (ParticleSystem* effect : m_GoldLevels)
    {
        effect->Stop();
        effect->Object().SetActive(false);
    }
}

void cMultiplierManager::ShowText(bool show)
{
    if (m_TextAnims)
        m_TextAnims->Play(show ? "MultiplierEnter" : "MultiplierExit");
    else
        m_Text->Object().SetActive(show);
}

void cMultiplierManager::Update()
{
    if (RunsOut(m_fHideTimer))
        ShowText(false);
}
