/*
 * Gives save tests a running scene made of the hub, the save manager and three save components,
 * bound to separate files by their keys. The constructor launches it once; a test may call Launch
 * again, which restarts and rebuilds the scene, so references taken from the accessors before that
 * call must not be used after it.
 */
#pragma once

#include "engine/scene/Scene.h"
#include "game/cMasterManager.h"
#include "savedata/cSaveDataComponent_Achievements.h"
#include "savedata/cSaveDataComponent_Player.h"
#include "savedata/cSaveDataComponent_Scores.h"
#include "savedata/cSaveDataManager.h"
#include "support/Fixtures.h"

// The hub and the saves, and nothing else of the game.
class Saves : public EngineTest, public Trackable
{
protected:
    using enum cSaveDataComponent_Player::eStats;
    using enum cSaveDataComponent_Player::eStatType;

    Saves() { Launch(); }

    void Launch(const std::string& scoresKey = "scores")
    {
        Restart();
        {
            // The braces end this scope before Step, so by the first frame the components are
            // there with their keys set.
            const Scene::BuildScope building;
            Scene::AddObject("Hub").AddComponent<cMasterManager>();
            GameObject& saves = Scene::AddObject("Saves");
            saves.AddComponent<cSaveDataManager>();
            saves.AddComponent<cSaveDataComponent_Player>().m_SaveKey = "player";
            saves.AddComponent<cSaveDataComponent_Achievements>().m_SaveKey = "achievements";
            saves.AddComponent<cSaveDataComponent_Scores>().m_SaveKey = scoresKey;
        }
        Step();
    }

    static cSaveDataManager& Manager() { return *cSaveDataManager::m_Instance; }
    static cSaveDataComponent_Player::cSaveDataPlayer& Record() { return Hub().m_PlayerSave()->GetSaveData(); }
    static cSaveDataComponent_Achievements& Achievements() { return *Hub().m_Achievements(); }
    static float ProgressOf(int achievement)
    {
        return Achievements().GetSaveData().m_AchievementProgressData[achievement];
    }
    static Path File(const std::string& key) { return Paths::Data() / ("vnsvg01_" + key + ".vng"); }
};
