/*
 * Declares the component that holds the roster and finds its entries by store id, by position or
 * at random. Ids become positions in m_Characters through a StoreIndex, and the rest of the state
 * refers to characters by plain pointers that own nothing. Other code asks for changes through
 * EquipCharacter and GiveCharacterForFree, while the events of the economy's category enter at
 * OnCharacterStoreEvent.
 */
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "run/cShuffleBag.h"
#include "run/looks/RandomLooks.h"
#include "run/looks/cTeamColours.h"
#include "store/collection/StoreIndex.h"
#include "store/economy/cSingleSelectionCategory.h"

// The roster: who is owned, who is equipped, whom the opponents play as, and what an unlock brings with it.
class cCharacterManager : public Component
{
public:
    enum class eCharacterRunType
    {
        RUN_1,
        RUN_2,
        RUN_3,
        RUN_4,
        // Holds a place in the numbering: without it RUN_6 would drop from 5 to 4.
        RUN_5_NOT_USED,
        RUN_6,
        RUN_7_NOT_USED
    };

    struct cCharacterItem
    {
        std::string m_StoreID;
        ObjectTemplate m_CharacterModel;
        SharedMaterial m_ShirtMaterial;
        ObjectTemplate m_LockerItemModel;
        cTeamColours m_TeamColours;
        Colour m_SkinColour;
        Colour m_HairColour;
        cRandomiseHead::eHeads m_HeadType = cRandomiseHead::eHeads::HEAD_NONE;
        eCharacterRunType m_RunType = eCharacterRunType::RUN_1;
        bool m_bMascot = false;
        std::vector<std::string> m_TeamsToAvoidStoreIDs; // look-alikes, which never meet this one
        // A copy of what the economy knows. The select screen also sets it when it shows an owned
        // entry, but never clears it.
        bool m_Unlocked = false;

        bool CanMeet(const cCharacterItem& other) const;
    };

    std::vector<cCharacterItem> m_Characters; // in carousel order; every player starts with the first
    bool m_bAllowOnlyOneRun = false;
    bool m_bNoEnemyMascots = true;
    std::string force_enemy_team_storeID;

    // Points at a character without owning it. Entries live by value in a vector, so growing or
    // reordering that vector would leave such pointers dangling or on another character.
    const cCharacterItem* m_EnemyCharacter = nullptr;
    int m_NumUnlockedCharacters = 0;
    bool m_BlockInsterstitalOnClose = false;

    const cCharacterItem* EquippedCharacter() const;
    const cCharacterItem* LastAwardedCharacter() const { return m_LastAwardedCharacter; }
    // The unlocked screen reads this as it is enabled, so the award has to be set before that
    // screen opens.
    void SetLastAwardedCharacter(const cCharacterItem* character) { m_LastAwardedCharacter = character; }
    const cCharacterItem* GetCharacterWithStoreID(std::string_view id) const;
    // A negative result means that the id is unknown, so test it before using it as a position.
    int GetCharacterIndexWithStoreID(std::string_view id) const { return m_StoreIDToIndex.Find(id); }
    // The stored count includes the starting character, so leaving it out takes one off: 12
    // becomes 11.
    int GetNumUnlockedCharacters(bool includeRookie) const { return m_NumUnlockedCharacters - (includeRookie ? 0 : 1); }
    int GetNumOfCharacters() const { return static_cast<int>(m_Characters.size()); }
    const cCharacterItem& GetRandomCharacter() const; // never the starting one
    const cCharacterItem& GetSecondTeamForLocker(const cCharacterItem& currentTeam) const;

    void EquipCharacter(const std::string& id);
    void GiveCharacterForFree(const cCharacterItem& character, const std::string& why, bool bEquip,
                              bool feedbackForNew);
    void GiveCharacterForFree(std::string_view id, const std::string& why, bool bEquip, bool feedbackForNew);
    void SetupRandomEnemies(bool changedCharacter);
    void UpdateCharacterModel(bool force);

    // The select screen calls this each time it opens, so a block set during an earlier visit does
    // not carry over.
    void EnterCharacterScreen() { m_BlockInsterstitalOnClose = false; }
    void ShowInterstitalOnExitCharacterSelectScreen();

private:
    void Awake() override;
    void Start() override;
    void OnCharacterStoreEvent(cSingleSelectionCategory::EventType eventType, const std::string& itemId);
    void WelcomeNewCharacter(const cCharacterItem& character);
    void ProcessCharacterUnlockAchievements() const;
    void GiveCharacterUnlockFeedback(const cCharacterItem& character);
    void RefillAvailableTeams();

    const cCharacterItem* m_LastAwardedCharacter = nullptr;
    const cCharacterItem* m_CharacterToSelectOnUnlock = nullptr;
    const cCharacterItem* m_ModelCharacter = nullptr; // whose body the team-mates wear
    // Positions in m_Characters by store id, which hold only while the order of that vector stays
    // as it is.
    StoreIndex m_StoreIDToIndex;
    cShuffleBag<int> m_AvailableTeams;
};
