// A court character's model, kit, numbers and flames.

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Physics.h"
#include "game/cMasterManager.h"
#include "run/cRunManager.h"
#include "run/characters/cAbovePlayerNumberManager.h"
#include "run/characters/cObstaclesManager.h"
#include "run/court/cParticlesManager.h"
#include "run/looks/cCharacterColours.h"
#include "run/looks/cCharacterNumbers.h"
#include "run/looks/cColoursManager.h"
#include "run/score/cMultiplierManager.h"
#include "store/collection/cCharacterManager.h"

#include <utility>

void cObstacle::SetType(eType type)
{
    m_Type = type;
    SetTeamColours();
}

void cObstacle::SetTeamColours()
{
    const cCharacterManager& roster = *m_MasterManager->m_CharacterManager;
    const auto* team = m_Type == eType::PLAYER ? roster.EquippedCharacter() : roster.m_EnemyCharacter;
    // A character made by the pool gets its type before its model, and the opponents may not be
    // chosen yet. SwitchModel calls this again once there is a model to colour.
    if (!m_CharacterColours || !team)
        return;

    cColoursManager& colours = *m_MasterManager->m_ColoursManager;
    const cTeamColours& kit = m_Type == eType::PLAYER ? team->m_TeamColours : colours.GetEnemyTeamColour();
    // Drawn afresh on each call, so repeating the call can change a person's skin and hair.
    const Colour skin = colours.GetRandomSkinColour();
    const Colour hair = colours.GetRandomHairColour();
    m_CharacterColours->UpdateColours(team->m_ShirtMaterial, kit, skin, hair);
}

// The shirt number goes back before the old model is destroyed: m_CharacterNumber is part of that
// model and would read as null afterwards, leaving the number lent out.
void cObstacle::SwitchModel(const ObjectTemplate& model)
{
    // At once, so that whatever still points into the old model, the ball above all, reads as missing.
    GiveBackShirtNumber();
    DestroyImmediate(m_CharacterInstance.Get());

    m_Parent->SetActive(true); // the new model must wake
    BuildModel(model);
    // Needs BuildModel first, because the search goes through the model, where PutOnRig has to
    // have done its work.
    FindAnimations();
    m_CharacterNumber = m_CharacterInstance->GetComponentInChildren<cCharacterNumbers>();
    m_CharacterColours = m_CharacterInstance->GetComponentInChildren<cCharacterColours>();
    SetTeamColours();
    ChooseShirtNumber();
    UpdateReferences();
    // Switching off runs OnDisable, which gives the shirt number back, so Initialise has to choose
    // one for the next appearance.
    m_Parent->SetActive(false);
}

void cObstacle::BuildModel(const ObjectTemplate& model)
{
    m_CharacterInstance = Instantiate(model, m_Parent);
    m_CharacterInstance->SetLocalPosition({});
    m_CharacterInstance->SetLocalEuler({-90, 180, 0});
    m_ObstaclesManager->PutOnRig(*m_CharacterInstance);
}

void cObstacle::UpdateReferences()
{
    // Walks the tree from the root. If two parts match, the later one wins; if none does, the old
    // reference stays, and that reads as null when its model is gone.
    m_Parent->ForEachInTree([this](GameObject& part) {
        if (part.m_Tag == "MARKER_BALL")
            m_BallMarker = part;
        else if (part.m_Name == "Collider")
            m_Collision = part.GetComponent<BoxCollider>();
        else if (part.m_Name == "foot_left")
            m_LeftFoot = part;
        else if (part.m_Name == "foot_right")
            m_RightFoot = part;
    });
}

void cObstacle::ActivateCollision(bool active)
{
    if (m_Collision)
        m_Collision->SetEnabled(active);
}

void cObstacle::ChooseShirtNumber()
{
    // The number is drawn in the kit's number colour, so both parts of the model must have been
    // found.
    if (m_CharacterNumber && m_CharacterColours)
        m_CharacterNumber->ChooseRandomNumber(m_CharacterColours->m_NumberColour);
}

void cObstacle::GiveBackShirtNumber()
{
    if (m_CharacterNumber)
        m_CharacterNumber->GiveNumberBack();
}

void cObstacle::GiveBackAboveNumber()
{
    // The index is forgotten as it is handed over. A second call passes -1 instead of taking back
    // a number that may belong to someone else by then.
    m_MasterManager->m_AbovePlayerNumberManager->TakeBackNumber(std::exchange(m_AboveNumberIndex, -1), false);
}

void cObstacle::ActivateFireEffect()
{
    if (!m_CharacterColours || m_MasterManager->m_MultiplierManager->GetMultiplierCount() < 2)
        return;
    // The old flame is reset before m_CurrentFireParticle is overwritten; otherwise nothing here
    // would refer to it any more and it could not be put out.
    DeactivateFireEffect();
    m_CharacterColours->SetOnFire();

    const bool shooting = m_MasterManager->m_RunManager->GetState() == cRunManager::eState::SHOOTING;
    const auto flame = shooting ? cParticle::ePFX::ON_FIRE_STATIONARY : cParticle::ePFX::ON_FIRE;
    m_CurrentFireParticle =
        m_MasterManager->m_ParticlesManager->SetActive(flame, true, m_CharacterInstance->Position());
}

void cObstacle::DeactivateFireEffect()
{
    if (m_CharacterColours)
        m_CharacterColours->TurnOffFire();
    // Cleared in the same step, so a repeated call, as when FreeObstacle is followed by OnDisable,
    // does not reset the flame twice.
    if (cParticle* flame = std::exchange(m_CurrentFireParticle, nullptr))
        flame->Reset();
}
