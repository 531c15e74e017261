/*
 * Starts the game at its title for the tests of the store and gives them direct access to the
 * roster, the saved record and the pages. OwnCharacters and WatchVideo bring about in a few frames
 * what a player would have to work or wait for.
 */
#pragma once

#include "engine/scene/Scene.h"
#include "savedata/cSaveDataComponent_Achievements.h"
#include "savedata/cSaveDataComponent_Player.h"
#include "store/collection/cCharacterManager.h"
#include "store/economy/Keys.h"
#include "support/GameTest.h"

// The whole game at its title, with short cuts to progress that would take hours to earn.
class ProgressTest : public GameTest
{
protected:
    using eAchievements = cSaveDataComponent_Achievements::eAchievements;

    ProgressTest() { LaunchToTitle(); }

    static cCharacterManager& Roster() { return *Hub().m_CharacterManager; }
    static cSaveDataComponent_Player::cSaveDataPlayer& Record() { return Hub().m_PlayerSave()->GetSaveData(); }

    static bool HasAchieved(eAchievements achievement)
    {
        // Progress is kept in percent, and an achievement counts as earned at 100.
        return Hub().m_Achievements()->GetSaveData().m_AchievementProgressData[int(achievement)] == 100;
    }

    // On any page, shown or not.
    template <class T>
    static T& OnPage()
    {
        return *Ref<T>(Scene::Find("UI")->GetComponentInChildren<T>());
    }

    // Grants the first entries of the roster, including those already owned, then takes two frames
    // for what follows from them.
    void OwnCharacters(int count)
    {
        for (int index = 0; index < count; ++index)
            Roster().GiveCharacterForFree(Roster().m_Characters[index], "Test", false, false);
        m_Player->Step(2);
    }

    // Needs the button to be on the screen. Closing the advert early stands for a video not
    // watched to its end; otherwise it is left to run out.
    void WatchVideo(bool toTheEnd)
    {
        m_Player->Press("WatchVideo");
        m_Player->WaitForOverlay("advert");
        if (!toTheEnd)
            m_Player->Press("Close");
        m_Player->WaitUntil("the game to go on",
                            [](const Observation& seen) { return !seen.HasPage("VIDEO_LOADING"); });
        m_Player->Wait(0.5f);
    }
};
