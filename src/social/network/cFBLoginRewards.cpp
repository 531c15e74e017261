/*
 * Grants store items some seconds after a login and records the reward version received.
 * GiveReward marks the request and starts a routine, which grants what is due, stores the version,
 * asks for an upload and only then reports the rewards as processed. The stored count is read back
 * in Awake and written into the game data when the database collects it.
 */
#include "social/network/cFBLoginRewards.h"

#include "engine/scene/Routine.h"
#include "engine/storage/StoredSettings.h"
#include "social/database/cVNDatabaseController.h"
#include "store/economy/cQorStoreManager.h"

#include <nlohmann/json.hpp>

namespace Varnow::VNSocial
{
void cFBLoginRewards::cFBLoginReward::GiveReward(bool firstLogin) const
{
    cQorStoreManager& store = *cQorStoreManager::m_Instance;
    // A consumable goes by the login alone; any other reward goes by the store balance, so an item
    // already owned is not given twice.
    const bool isDue =
        m_RewardType == eRewardType::REWARD_CONSUMABLE ? firstLogin : store.GetItemBalance(m_StoreID) == 0;
    if (!isDue)
        return;
    store.GiveItemForFree(m_StoreID, m_Amount, GrantReason, false);
    if (m_RewardGivenAction)
        m_RewardGivenAction();
}

void cFBLoginRewards::Awake()
{
    SetRewardCount(StoredSettings::GetInt(m_PrefRewardCount));
}

void cFBLoginRewards::Start()
{
    if (cVNDatabaseController::m_Instance)
        cVNDatabaseController::OnDatabaseUploadGameData.Subscribe(this, &cFBLoginRewards::GetRewardCountForSync);
}

void cFBLoginRewards::SetRewardCount(int count)
{
    m_RewardCount = count;
    StoredSettings::SetInt(m_PrefRewardCount, count);
}

void cFBLoginRewards::GetRewardCountForSync(Json& gameData) const
{
    gameData["rewards"] = m_RewardCount;
}

void cFBLoginRewards::GiveReward(bool firstLogin)
{
    if (HaveRewardsBeenRequested())
        return;
    m_RewardStatus = eRewardStatus::REQUESTED;
    // A count of 0 means that no version was received yet, so the login counts as a first one
    // whatever the caller says.
    StartRoutine(DelayedAward(firstLogin || m_RewardCount == 0));
}

Routine cFBLoginRewards::DelayedAward(bool firstLogin)
{
    // Adds up frame times until the 5 seconds are reached: at 0.25 seconds a frame, that takes 20
    // frames.
    while (m_AwardDelayTimer < m_AwardDelay)
    {
        m_AwardDelayTimer += Time::DeltaTime();
        co_await NextFrame();
    }

    for (const cFBLoginReward& reward : m_LoginRewards)
        reward.GiveReward(firstLogin);
    // Stored before the upload is requested, so that the uploaded document can carry the new
    // count.
    SetRewardCount(m_RewardVersion);
    if (cVNDatabaseController::m_Instance)
        cVNDatabaseController::m_Instance->RequestDataUpload();
    m_AwardDelayTimer = 0;
    m_RewardStatus = eRewardStatus::REWARDED;
}
} // namespace Varnow::VNSocial
