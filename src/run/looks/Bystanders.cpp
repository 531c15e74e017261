/*
 * Colours the crowd after the equipped character's team and plays the referee's clips. Both
 * classes look up what they need in Awake, so their other methods depend on it having run.
 */
#include "run/looks/Bystanders.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Renderer.h"
#include "game/cMasterManager.h"
#include "store/collection/cCharacterManager.h"

void cCrowdTeamColour::Awake()
{
    for (const Renderer* renderer : Object().GetComponentsInChildren<Renderer>())
    {
        const SharedMaterial& material = renderer->m_Material;
        // Matched by name; if several materials share a name, the last one found is kept.
        if (material && material->m_Name == "TeamColour1")
            m_Material_01 = material;
        else if (material && material->m_Name == "TeamColour2")
            m_Material_02 = material;
    }
}

void cCrowdTeamColour::UpdateColours()
{
    const auto* team = Hub().m_CharacterManager->EquippedCharacter();
    // A material that was not found is skipped, and with no equipped character the crowd keeps its
    // present colours.
    if (team && m_Material_01)
        m_Material_01->SetColour("_Colour", team->m_TeamColours.JerseyMain);
    if (team && m_Material_02)
        m_Material_02->SetColour("_Colour", team->m_TeamColours.JerseyAlt);
}

cReferee::cReferee()
{
    Answer("PlayAnimation", &cReferee::PlayAnimation);
    Answer("ResetAnimation", &cReferee::ResetAnimation);
}

void cReferee::Awake()
{
    // Both play methods use this without a test, so the model needs a clip player.
    m_Animation = Object().GetComponentInChildren<ClipPlayer>();
}

void cReferee::PlayAnimation()
{
    m_Animation->Play("referee_arm_raise");
}

void cReferee::ResetAnimation()
{
    m_Animation->Play("hockey_player_reset");
}
