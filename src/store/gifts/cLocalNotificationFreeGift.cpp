/*
 * Turns a pause of the game into one or two scheduled notifications, each with a random text.
 * SecondsToAnnounce gives the wait for the next gift; when it is 0 the gift is there already, so
 * only the reminder is scheduled.
 */
#include "store/gifts/cLocalNotificationFreeGift.h"

#include "app/notifications/cUserNotificationManager.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "game/cMasterManager.h"
#include "store/gifts/cFreeGiftManager.h"

namespace
{
// A player who has only just left is not called back at once.
constexpr int ShortestWait = 30;
constexpr int WaitInstead = 180;

// A wait of 20 seconds becomes 180, while one of 30 stays 30.
int SecondsToAnnounce(cFreeGiftManager& gifts)
{
    const bool wasReady = gifts.IsFreeGiftReady();
    const int wait = gifts.GetTimeTillNextFreeGift(true);
    if (wasReady || wait == 0)
        return 0;
    return wait < ShortestWait ? WaitInstead : wait;
}
} // namespace

void cLocalNotificationFreeGift::OnApplicationPause(bool paused)
{
    cUserNotificationManager* notifications = cUserNotificationManager::m_Instance;
    if (!paused || !notifications || !cMasterManager::m_Instance || !Hub().m_FreeGiftManager)
        return;
    if (!notifications->CanScheduleNotifications() || m_NotificationOptions.empty())
        return;

    const int options = static_cast<int>(m_NotificationOptions.size());
    const int delay = SecondsToAnnounce(*Hub().m_FreeGiftManager);
    const int first = delay > 0 ? Random::Range(0, options) : -1;
    if (delay > 0)
        Schedule(first, delay);

    const int second = Random::Range(0, options);
    // The reminder takes the next text, wrapping round, when it draws the first one's: of 3 texts,
    // 2 and 2 become 2 and 0. A single text simply repeats, and a first of -1 matches nothing.
    Schedule(second == first ? (second + 1) % options : second, SaturatingAdd(delay, m_SecondRequestTime));
}

void cLocalNotificationFreeGift::Schedule(int option, int delay) const
{
    cUserNotificationManager::m_Instance->ScheduleNotification(
        "Free Gift", m_NotificationOptions[option], delay, cLocalNotificationChannel::eNotificationChannels::FreeGift);
}
