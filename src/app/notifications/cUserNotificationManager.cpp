/*
 * Fills the phone's alarms when the game is paused and clears them when it resumes, if the cancel
 * setting is on. On a pause each schedule draws a delay, gathers the notifications of its groups
 * whose rules hold, and picks one of them at random. Permission is kept in the stored settings and
 * read again before scheduling, so the store and not the member has the last word. Asking for
 * permission is left to the game's own rules component.
 */
#include "app/notifications/cUserNotificationManager.h"

#include "app/QorApp.h"
#include "app/helpers/StoredValues.h"
#include "app/notifications/LocalNotificationAgent.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Terms.h"

namespace
{
using namespace std::chrono;

// For callers of ScheduleNotification that ask for a fixed time, as they can't name one.
constexpr minutes DefaultFixedTime = 17h;

// With a fixed time the delay counts from that time today, so one day means tomorrow at that time.
Clock::LocalMoment FireDate(int delay, std::optional<minutes> fixedTime)
{
    const Clock::LocalMoment now = Clock::LocalNow();
    // At 10:00 with a fixed time of 17:00, a delay of 86400 gives 17:00 tomorrow. A delay of 0
    // gives 17:00 today, even if that has passed.
    return (fixedTime ? floor<days>(now) + *fixedTime : now) + seconds(delay);
}

std::optional<std::string> UnlessEmpty(const std::string& text)
{
    return text.empty() ? std::nullopt : std::optional(text);
}

bool Contains(const std::vector<std::string>& groups, std::string_view group)
{
    return std::ranges::find(groups, group) != groups.end();
}
} // namespace

// The first manager to wake becomes the instance and looks up the rules. That has to happen before
// the channels are set up, because their names are translated according to the instance's setting.
void cUserNotificationManager::Awake()
{
    if (!m_Instance)
    {
        m_Instance = this;
        m_Rules = Object().GetComponent<cLocalNotificationManagerRules>();
    }
    CancelAllNotifications();
    LocalNotificationAgent::InitialiseChannels(m_LocalNotificationChannels);
}

void cUserNotificationManager::Start()
{
    m_TimeLastAsked = LoadOrCreateInt(m_TimeLastAskedKey, 0);
    // When permission has to be asked for first, registration waits for SetPermissionGranted.
    if (m_RequestPermissionsBeforeShowing)
        RefreshPermissionStatus();
    else
        RegisterForUserNotification(false);
    if (m_Rules)
        m_Rules->SetupRules();
}

void cUserNotificationManager::OnApplicationPause(bool paused)
{
    // Alarms are meant for a player who is away, so they are withdrawn on return and drawn afresh
    // at the next pause.
    if (!paused)
        CancelAllNotifications();
    else if (CanScheduleNotifications())
        for (const cLocalNotificationSchedule& schedule : m_LocalNotificationSchedule)
            RunSchedule(schedule);
}

// --- Scheduling ---

void cUserNotificationManager::RunSchedule(const cLocalNotificationSchedule& schedule)
{
    // No delay means that the schedule's time window is closed, and it is then skipped for this
    // pause.
    const std::optional<int> delay = schedule.GetTimeTillDisplayed();
    if (!delay)
        return;

    const std::vector<LocalNotification> candidates = CandidatesFor(schedule, *delay);
    if (candidates.empty())
        return;

    const LocalNotification& pick = candidates[Random::Range(0, int(candidates.size()))];
    // "[Nothing]" takes part in the draw like any other candidate. With two valid notifications
    // beside it there are three entries, and drawing this one schedules nothing.
    if (pick.alertAction != cLocalNotificationSchedule::Nothing)
        ScheduleNotification(pick);
}

// All candidates share the one delay, so the pick decides what is said and not when. A
// notification is added once at most, even if its group is listed twice.
std::vector<LocalNotification> cUserNotificationManager::CandidatesFor(const cLocalNotificationSchedule& schedule,
                                                                       int delay) const
{
    std::optional<minutes> fixedTime;
    if (schedule.m_bUseFixedTime)
        fixedTime = hours(schedule.m_iFixedTimeHoursNextDay) + minutes(schedule.m_iFixedTimeMinutesNextDay);

    std::vector<LocalNotification> candidates;
    for (const cLocalNotification& notification : m_LocalNotifications)
    {
        const bool inGroup = Contains(schedule.m_ChooseFromGroups, notification.m_NotificationGroupName);
        // The rules run just for notifications in the schedule's groups, which spares the others
        // the sorting that ranking rules do.
        const auto names = inGroup ? notification.IsValid() : std::nullopt;
        if (!names)
            continue;

        const auto text = notification.GetNotificationText(*names, delay);
        candidates.push_back({.alertAction = text.m_NotificationTitle,
                              .alertSubtitle = text.m_NotificationSubtitle,
                              .alertBody = text.m_NotificationBody,
                              .alertLaunchImage = UnlessEmpty(notification.m_LaunchImage),
                              .applicationIconBadgeNumber = schedule.m_SetBadgeNumber,
                              .fireDate = FireDate(delay, fixedTime),
                              .soundName = UnlessEmpty(notification.m_SoundName),
                              .channelId = std::string(EnumName(schedule.m_Channel))});
    }

    // Its title is the marker that RunSchedule looks for.
    if (const std::string nothing(cLocalNotificationSchedule::Nothing); Contains(schedule.m_ChooseFromGroups, nothing))
        candidates.push_back({.alertAction = nothing, .alertBody = nothing});
    return candidates;
}

void cUserNotificationManager::ScheduleNotification(std::string_view title, std::string_view message, int timeTillShown,
                                                    eNotificationChannels channel, bool bAddBadge,
                                                    std::string_view /*extraTag*/, bool bFixedTime)
{
    std::string text(message);
    // Only the message is a term here; the title is passed on as it stands. A term that is missing
    // or empty is logged, and nothing is scheduled, so no blank notification appears.
    if (m_UseTermTranslation)
    {
        Log::Info("ScheduleNotification - localisation key: {}", message);
        text = Terms::GetOr(message, "");
        if (text.empty())
            return Log::Error("ScheduleNotification - Could not find localisation key: {}", message);
    }
    ScheduleNotification(
        {.alertAction = std::string(title),
         .alertBody = text,
         .applicationIconBadgeNumber = bAddBadge,
         .fireDate = FireDate(timeTillShown, bFixedTime ? std::optional(DefaultFixedTime) : std::nullopt),
         .channelId = std::string(EnumName(channel))});
}

void cUserNotificationManager::ScheduleNotification(const LocalNotification& notification)
{
    // Checked here as well as on a pause, since game code can also come in through the overload
    // above.
    if (CanScheduleNotifications())
        LocalNotificationAgent::Schedule(notification);
}

bool cUserNotificationManager::CanScheduleNotifications()
{
    // Has to come before the test below, which would otherwise use a status that may be out of
    // date.
    RefreshPermissionStatus();
    return !m_RequestPermissionsBeforeShowing || ArePermissionsGranted();
}

void cUserNotificationManager::CancelAllNotifications() const
{
    if (m_CancelAllScheduledNotificationsOnGameStart)
        LocalNotificationAgent::CancelAll();
}

// With translation on, a missing term is logged and gives an empty string; with it off, the key
// itself is the message.
std::string cUserNotificationManager::GetTranslatedMessage(std::string_view localisationKey) const
{
    if (!m_UseTermTranslation)
        return std::string(localisationKey);
    if (!Terms::Find(localisationKey))
        Log::Info("ScheduleNotification - Could not find localisation key: {}", localisationKey);
    return Terms::GetOr(localisationKey, "");
}

// --- Permission ---

bool cUserNotificationManager::ShowLocalNotificationRequestPopup()
{
    // CanScheduleNotifications also refreshes the status that ArePermissionsDenied goes by below.
    // If permission isn't required at all, it is true and the popup never shows.
    if (!GetLocalNotificationRules() || CanScheduleNotifications())
        return false;
    if (!(ArePermissionsDenied() ? m_Rules->PassRulesForReRequest() : m_Rules->PassRulesForFirstRequest()))
        return false;

    m_RequestPermissionAction.Raise();
    m_TimeLastAsked = StorableNow();
    // Stored at once, so that the time of the last request outlives this run of the game; Start
    // loads it again.
    StoredSettings::SetInt(m_TimeLastAskedKey, m_TimeLastAsked);
    return true;
}

void cUserNotificationManager::SetPermissionGranted()
{
    // Must come before the status changes, or the test would find permission already granted and
    // skip the registration.
    if (!ArePermissionsGranted())
        RegisterForUserNotification(true);
    SetPermission(ePermissionStatus::GRANTED);
}

// Sets the member and the store together. With the member alone, the next RefreshPermissionStatus
// would bring back the old value.
void cUserNotificationManager::SetPermission(ePermissionStatus status)
{
    m_PermissionsGranted = status;
    StoredSettings::SetInt(m_PermissionsKey, int(status));
}

void cUserNotificationManager::RegisterForUserNotification(bool bRespondToNoPermissions) const
{
    // Without an app instance the registration is left out silently.
    if (QorApp::m_Instance)
        QorApp::m_Instance->RegisterUserNotificationService(bRespondToNoPermissions);
}

void cUserNotificationManager::RefreshPermissionStatus()
{
    // The first run finds no stored value and starts from NOT_REQUESTED.
    m_PermissionsGranted = ePermissionStatus(LoadOrCreateInt(m_PermissionsKey, int(ePermissionStatus::NOT_REQUESTED)));
}

int cUserNotificationManager::GetTimeSinceLastAsked() const
{
    // Needs Start to have loaded the stored time. Until a first request that time is 0, so the
    // result is not the age of a real request.
    return SecondsSince(m_TimeLastAsked);
}
