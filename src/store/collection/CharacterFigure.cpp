/*
 * Builds the character models that stand on pages. A model is instantiated under its parent, put
 * on the rig, given its colours and head, turned, and set idling. A figure that lacks the
 * component for colours, head or clips goes without that step.
 */
#include "store/collection/CharacterFigure.h"

#include "engine/animation/ClipPlayer.h"
#include "game/cMasterManager.h"
#include "run/characters/cObstaclesManager.h"
#include "run/looks/cCharacterColours.h"

namespace
{
constexpr std::string_view IdleClip = "bball_player_character_select_idle";

void Dress(GameObject& figure, const cCharacterManager::cCharacterItem& character)
{
    if (auto* colours = figure.GetComponent<cCharacterColours>())
        colours->UpdateColours(character.m_ShirtMaterial, character.m_TeamColours, character.m_SkinColour,
                               character.m_HairColour);
    if (auto* heads = figure.GetComponent<cRandomiseHead>())
    {
        // Random heads are switched off first, so that the character's own head stays.
        heads->m_bAllowRandom = false;
        heads->SetHead(character.m_HeadType);
    }
}
} // namespace

GameObject* AddCharacterFigure(const cCharacterManager::cCharacterItem& character, GameObject& parent)
{
    // Checked before anything is instantiated, so a null result leaves the parent as it was.
    if (!character.m_CharacterModel)
        return nullptr;
    GameObject& figure = Instantiate(character.m_CharacterModel, &parent);
    Hub().m_ObstaclesManager->PutOnRig(figure);
    Dress(figure, character);
    figure.SetLocalEuler({0, FigureYaw, 0});
    PlayIdle(figure);
    return &figure;
}

void PlayIdle(GameObject& figure)
{
    if (auto* player = figure.GetComponentInChildren<ClipPlayer>())
    {
        player->m_PlayOnEnable = IdleClip; // whenever its page opens, or it scrolls back into view
        player->Play(IdleClip);
    }
}
