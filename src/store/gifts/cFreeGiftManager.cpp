/*
 * Works out the wait from the saved record of the last gift and then counts m_TimeRemaining down
 * on each update; zero means that a gift is ready. The wait is worked out from the save again on
 * start, on return from a pause and on collection. GetAndAwardFreeGift picks a gift and, if asked,
 * grants it and records the collection; a caller that only wants the pick has to do both itself.
 */
#include "store/gifts/cFreeGiftManager.h"

#include "app/notifications/cUserNotificationManager.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "remotedata/cRemoteData.h"
#include "remotedata/cRemoteDataManager.h"
#include "savedata/cSaveDataComponent_Player.h"
#include "store/economy/Keys.h"
#include "store/gifts/cLocalNotificationRules_ZF.h"

#include <fmt/core.h>

namespace
{
constexpr int Never = -1;

cSaveDataComponent_Player::cSaveDataPlayer& Record()
{
    return Hub().m_PlayerSave()->GetSaveData();
}
} // namespace

void cFreeGiftManager::Awake()
{
    Hub().m_FreeGiftManager = this;
}

void cFreeGiftManager::Start()
{
    cRemoteDataManager::RegisterComponent(this, &cFreeGiftManager::onRemoteDataProcessed, std::string(m_RemoteCRCName));
    GetTimeTillNextFreeGift(true);
}

void cFreeGiftManager::Update()
{
    // Stops at exactly 0, which IsFreeGiftReady compares against.
    m_TimeRemaining = std::max(m_TimeRemaining - Time::DeltaTime(), 0.0f);
}

void cFreeGiftManager::OnApplicationPause(bool paused)
{
    if (!paused)
        GetTimeTillNextFreeGift(true);
}

int cFreeGiftManager::GetTimeTillNextFreeGift(bool getFromSaveData)
{
    if (!cMasterManager::m_Instance || !Hub().m_PlayerSave())
        return 0;
    if (!getFromSaveData)
        return Saturate(m_TimeRemaining);

    // The wait for the very first gift has nothing to count from, so it starts again.
    const auto last = Record().GetLastFreeGiftData();
    const std::int64_t waited =
        last.lastGivenTime == Never && last.lastGivenIndex == Never ? 0 : last.timeSinceLastGift;
    // With an interval of 3600, a wait of 1000 leaves 2600, and one of 4000 gives -400, which is
    // raised to 0.
    const int remaining = std::max(Saturate(GetNextTimeInterval(last.lastGivenIndex) - waited), 0);
    m_TimeRemaining = static_cast<float>(remaining);
    return remaining;
}

int cFreeGiftManager::GetNextTimeInterval(int lastIndexGiven) const
{
    // The interval list must not be empty: ClampIndex would still give 0, and at() would throw.
    // With three intervals, -1 gives 0 and 7 gives 2.
    return m_FreeGiftTimeIntervals.at(ClampIndex(lastIndexGiven));
}

int cFreeGiftManager::ClampIndex(int index) const
{
    return std::max(std::min(index, static_cast<int>(m_FreeGiftTimeIntervals.size()) - 1), 0);
}

cFreeGiftManager::Gift cFreeGiftManager::GetAndAwardFreeGift(bool giveGift)
{
    const bool isFirst = Record().m_LastFreeGiftIndex == Never;
    const cFreeGiftItems& item = isFirst ? m_FreeGiftItems.at(m_ForceItemIndexOnFirstGift) : PickByWeight();
    Gift gift{item.m_StoreID, item.m_Amount};
    // Keys are cut to the room left but never below 1: with 2 held, a gift of 3 becomes 1, and
    // with 3 held it is still 1.
    if (gift.storeID == QorStore::KEYS_CURRENCY_ITEM_ID && gift.amount > FullKeys - KeysHeld())
        gift.amount = std::max(FullKeys - KeysHeld(), 1);

    if (giveGift)
    {
        Hub().m_StoreManager()->GiveItemForFree(gift.storeID, gift.amount, "Free Gift Reward", false);
        CollectedFreeGift();
    }
    return gift;
}

const cFreeGiftManager::cFreeGiftItems& cFreeGiftManager::PickByWeight() const
{
    int sum = 0;
    for (const cFreeGiftItems& item : m_FreeGiftItems)
        sum = SaturatingAdd(sum, std::max(item.m_Weighting, 0));

    // Each weight is subtracted until the draw falls below 0. For weights 2, 0 and 5, a draw of 3
    // goes to 1, 1 and -4, so the third item wins; a weight of 0 cannot win.
    int draw = Random::Range(0, sum);
    for (const cFreeGiftItems& item : m_FreeGiftItems)
        if ((draw -= std::max(item.m_Weighting, 0)) < 0)
            return item;
    return m_FreeGiftItems.back();
}

void cFreeGiftManager::CollectedFreeGift()
{
    Record().SetLastFreeGiftData(ClampIndex(SaturatingAdd(Record().m_LastFreeGiftIndex, 1)));
    // Has to follow the write above, since the new wait is read from that record.
    GetTimeTillNextFreeGift(true);
    if (const cUserNotificationManager* notifications = Hub().m_NotificationManager())
        if (auto* rules = dynamic_cast<cLocalNotificationRules_ZF*>(notifications->GetLocalNotificationRules()))
            rules->SetFreeGiftGiven();
}

void cFreeGiftManager::onRemoteDataProcessed(cRemoteData& remoteData, const std::string& crcName)
{
    if (crcName != m_RemoteCRCName)
        return;
    const XmlNode root = remoteData.GetNodeFromXML("tweakables");
    // Keys go by list position, so freeGiftInterval_0 sets the first interval; reordering a list
    // changes which entry a remote value reaches.
    for (int index = 0; int& interval : m_FreeGiftTimeIntervals)
        interval = remoteData.GetIntFromXml(fmt::format("freeGiftInterval_{}", index++), root, interval);
    for (int index = 0; cFreeGiftItems & item : m_FreeGiftItems)
        item.m_Weighting = remoteData.GetIntFromXml(fmt::format("freeGiftWeight_{}", index++), root, item.m_Weighting);
}
