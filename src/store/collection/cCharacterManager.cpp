/*
 * Keeps the list of characters in step with the store and picks the teams for a run. The store
 * category's events set which characters are unlocked, and from that count follow the courts, the
 * achievements and the selection of a gift. Equipping goes the other way: it selects in the
 * category first and then draws an enemy and updates the models. Characters are passed around as
 * pointers into m_Characters and found by index, so that list must not be resized or reordered
 * after Awake.
 */
#include "store/collection/cCharacterManager.h"

#include "ads/AdFrameworkManager.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/cMasterManager.h"
#include "game/pages/cUIManager.h"
#include "run/characters/cObstaclesManager.h"
#include "savedata/cSaveDataComponent_Achievements.h"
#include "store/collection/cPitchManager.h"
#include "store/economy/cQorStoreManager.h"

#include <utility>

using cCharacterItem = cCharacterManager::cCharacterItem;

// Looks only at this character's own list: if A avoids B but B does not list A, then B can still
// meet A.
bool cCharacterItem::CanMeet(const cCharacterItem& other) const
{
    return other.m_StoreID != m_StoreID && std::ranges::count(m_TeamsToAvoidStoreIDs, other.m_StoreID) == 0;
}

void cCharacterManager::Awake()
{
    Hub().m_CharacterManager = this;
    Scene::KeepAcrossLoads(Object());
    // Has to come before Start subscribes, because it locks each entry and relies on the events to
    // unlock the owned ones. It throws when an id is listed twice.
    m_StoreIDToIndex.Build(m_Characters);
    if (Hub().Characters)
        Hub().Characters->SetStartingItem(m_Characters.at(0).m_StoreID);
}

void cCharacterManager::Start()
{
    if (Hub().Characters)
        Hub().Characters->Subscribe(this, &cCharacterManager::OnCharacterStoreEvent);
}

const cCharacterItem* cCharacterManager::EquippedCharacter() const
{
    return GetCharacterWithStoreID(Hub().Characters->SelectedItem());
}

const cCharacterItem* cCharacterManager::GetCharacterWithStoreID(std::string_view id) const
{
    const int index = GetCharacterIndexWithStoreID(id);
    return index < 0 ? nullptr : &m_Characters[index];
}

const cCharacterItem& cCharacterManager::GetRandomCharacter() const
{
    // The starting character at index 0 is drawn only when there is no other.
    return m_Characters[GetNumOfCharacters() == 1 ? 0 : Random::Range(1, GetNumOfCharacters())];
}

const cCharacterItem& cCharacterManager::GetSecondTeamForLocker(const cCharacterItem& currentTeam) const
{
    // A bag of its own leaves the enemy draw in m_AvailableTeams untouched. Mascots are not left
    // out here, unlike in RefillAvailableTeams.
    cShuffleBag<int> teams;
    for (int index = 0; index < GetNumOfCharacters(); ++index)
        if (currentTeam.CanMeet(m_Characters[index]))
            teams.Add(index);
    return m_Characters[teams.GetNext()];
}

void cCharacterManager::OnCharacterStoreEvent(cSingleSelectionCategory::EventType eventType, const std::string& itemId)
{
    using enum cSingleSelectionCategory::EventType;
    const int index = GetCharacterIndexWithStoreID(itemId);
    if (index < 0 || eventType == ALREADY_SELECTED || eventType == NEWLY_SELECTED)
        return;

    // Of the types left, only NEWLY_LOCKED takes a character away. The flag is set before the
    // count, which the courts and achievements below depend on.
    m_Characters[index].m_Unlocked = eventType != NEWLY_LOCKED;
    m_NumUnlockedCharacters = CountUnlocked(m_Characters);
    if (eventType == NEWLY_LOCKED)
        return; // courts and achievements are never taken back

    Hub().m_PitchManager->CheckForUnlocks(m_NumUnlockedCharacters);
    ProcessCharacterUnlockAchievements();
    if (eventType == NEWLY_UNLOCKED)
        WelcomeNewCharacter(m_Characters[index]);
}

void cCharacterManager::WelcomeNewCharacter(const cCharacterItem& character)
{
    // Spares the player the next interstitial on leaving the page;
    // ShowInterstitalOnExitCharacterSelectScreen uses the flag up.
    if (Hub().m_UIMAnager && Hub().m_UIMAnager->IsPageActive(cPage::ePage::CHARACTER_SELECT))
        m_BlockInsterstitalOnClose = true;
    if (&character == m_CharacterToSelectOnUnlock)
    {
        Hub().Characters->Select(character.m_StoreID);
        m_CharacterToSelectOnUnlock = nullptr;
    }
}

// The count rises one by one, so every band is passed on the way.
void cCharacterManager::ProcessCharacterUnlockAchievements() const
{
    using enum cSaveDataComponent_Achievements::eAchievements;
    if (m_NumUnlockedCharacters < 10)
        return;
    // Tested from the top down, so only the highest band reached is reported: 24 characters still
    // give the band for 10, and 25 the next one.
    const auto band = m_NumUnlockedCharacters >= 50   ? UNLOCK_50_CHARACTERS
                      : m_NumUnlockedCharacters >= 25 ? UNLOCK_25_CHARACTERS
                                                      : UNLOCK_10_CHARACTERS;
    if (Hub().m_Achievements()->SetAchievementProgress(band, 1, false))
        Hub().m_Achievements()->SubmitAchievements();
}

void cCharacterManager::EquipCharacter(const std::string& id)
{
    const cCharacterItem* character = GetCharacterWithStoreID(id);
    if (!character || !character->m_Unlocked)
        return;
    Hub().Characters->Select(id);
    // Must follow the selection, because refilling the bag reads the equipped character from the
    // category.
    SetupRandomEnemies(true);
}

void cCharacterManager::GiveCharacterForFree(const cCharacterItem& character, const std::string& why, bool bEquip,
                                             bool feedbackForNew)
{
    if (character.m_Unlocked)
        return;
    // Set before the item is given, as the unlock event that reads it may arrive during that call.
    // A gift that is not to be equipped clears an earlier request.
    m_CharacterToSelectOnUnlock = bEquip ? &character : nullptr;
    Hub().m_StoreManager()->GiveItemForFree(character.m_StoreID, 1, why, false);
    if (feedbackForNew)
        GiveCharacterUnlockFeedback(character);
}

void cCharacterManager::GiveCharacterForFree(std::string_view id, const std::string& why, bool bEquip,
                                             bool feedbackForNew)
{
    if (const cCharacterItem* character = GetCharacterWithStoreID(id))
        GiveCharacterForFree(*character, why, bEquip, feedbackForNew);
}

void cCharacterManager::GiveCharacterUnlockFeedback(const cCharacterItem& character)
{
    // Recorded before the share page opens, so that it is already in place by then.
    m_LastAwardedCharacter = &character;
    Hub().m_UIMAnager->ShowPage(cPage::ePage::SHARE_CHARACTER_UNLOCK);
    Hub().m_UIMAnager->HidePage(cPage::ePage::CHARACTER_SELECT);
    Hub().m_UIMAnager->HidePage(cPage::ePage::LOCKER_SCREEN);
}

void cCharacterManager::SetupRandomEnemies(bool changedCharacter)
{
    // The bag depends on who is equipped, so a change refills it even when teams are left in it.
    if (changedCharacter || m_AvailableTeams.GetNumberOfElements() == 0)
        RefillAvailableTeams();
    const cCharacterItem* forced = GetCharacterWithStoreID(force_enemy_team_storeID);
    // A forced enemy is used without CanMeet and without drawing from the bag. It also makes
    // UpdateCharacterModel set the player's model again.
    m_EnemyCharacter = forced ? forced : &m_Characters[m_AvailableTeams.GetNext()];
    UpdateCharacterModel(forced != nullptr);
}

void cCharacterManager::RefillAvailableTeams()
{
    const cCharacterItem* equipped = EquippedCharacter();
    m_AvailableTeams.Clear();
    for (int index = 0; index < GetNumOfCharacters(); ++index)
    {
        const cCharacterItem& team = m_Characters[index];
        // With nobody equipped there is no one to avoid, and only the mascot rule applies.
        if ((!equipped || equipped->CanMeet(team)) && !(team.m_bMascot && m_bNoEnemyMascots))
            m_AvailableTeams.Add(index);
    }
}

void cCharacterManager::UpdateCharacterModel(bool force)
{
    cObstaclesManager* obstacles = Hub().m_ObstaclesManager;
    // Returns before m_ModelCharacter is recorded, so a later call that finds the manager still
    // sets the player's model.
    if (!obstacles)
        return;
    if (const cCharacterItem* equipped = EquippedCharacter(); equipped && (force || equipped != m_ModelCharacter))
    {
        m_ModelCharacter = equipped;
        obstacles->UpdatePlayerModel(equipped->m_CharacterModel);
    }
    if (m_EnemyCharacter)
        obstacles->UpdateEnemyModel(m_EnemyCharacter->m_CharacterModel);
}

void cCharacterManager::ShowInterstitalOnExitCharacterSelectScreen()
{
    // The flag is cleared as it is read, so one unlock holds back one interstitial and the next
    // exit shows it again.
    if (!std::exchange(m_BlockInsterstitalOnClose, false))
        AdFrameworkManager::m_Instance->ShowInterstitial("CharSelect");
}
