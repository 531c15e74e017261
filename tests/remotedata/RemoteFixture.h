#pragma once

#include "engine/scene/Scene.h"
#include "engine/storage/StoredSettings.h"
#include "game/cMasterManager.h"
#include "remotedata/RemoteFiles.h"
#include "remotedata/cRemoteData.h"
#include "remotedata/cRemoteDataManager.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

// The hub and a remote-data manager, with whatever sets m_Place adds, before a host of the test's own.
class RemoteFixture : public EngineTest, public Trackable
{
protected:
    using enum cRemoteData::eFileType;
    using enum cRemoteDataManager::eState;

    static constexpr int CheckFrames = 20; // enough for a check with all its downloads and retries

    RemoteFixture()
    {
        cRemoteDataManager::OnRemoteDataProcessed.Subscribe(this, [this](cRemoteData& set, const std::string& name) {
            m_Announced.push_back(set.m_bDataChanged ? name + " (new)" : name);
        });
    }

    // Starts the application, again if it was running, and lets its first check end.
    void Launch(int frames = CheckFrames)
    {
        Restart(m_Settings);
        Instantiate([this](GameObject& object) {
            object.AddComponent<cMasterManager>();
            m_Manager = object.AddComponent<cRemoteDataManager>();
            m_Place(object);
        });
        Step(frames);
    }

    void Check()
    {
        Wait(m_Manager->m_MinTimeBetweenForceRequests + 1);
        m_Manager->ForceDownload();
        Step(CheckFrames);
    }

    cRemoteData& Set(std::string_view name) { return *Ref<cRemoteData>(m_Manager->GetRemoteDataSetWithName(name)); }
    std::vector<std::string> TakeAnnounced() { return std::exchange(m_Announced, {}); }
    std::vector<std::string> TakeRequests() { return m_Host.TakeRequests(TestHost::Sets); }

    TestHost m_Host;
    std::string m_Settings = m_Host.Settings();
    ObjectTemplate m_Place = [](GameObject& object) {
        object.AddComponent<cRemoteData>("tweakables", XML, "tweakables01.dat");
        object.AddComponent<cRemoteData>("notes", JSON, "notes.dat"); // has no built-in default
    };
    Ref<cRemoteDataManager> m_Manager;

private:
    std::vector<std::string> m_Announced;
};
