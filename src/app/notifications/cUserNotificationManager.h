#pragma once

#include "app/notifications/LocalNotification.h"
#include "app/notifications/cLocalNotification.h"
#include "app/notifications/cLocalNotificationManagerRules.h"
#include "app/notifications/cLocalNotificationSchedule.h"
#include "engine/core/Event.h"

namespace Varnow
{
// Chooses what the phone says while the game is away: it schedules when the game pauses and cancels when it is back.
// It also keeps the player's answer to the game's own request to send notifications.
class cUserNotificationManager : public Component
{
public:
    // The values are stored.
    enum class ePermissionStatus
    {
        NOT_REQUESTED = -1,
        DENIED,
        GRANTED
    };

    using eNotificationChannels = cLocalNotificationChannel::eNotificationChannels;
    using cLocalNotificationSchedule = Varnow::cLocalNotificationSchedule;
    using cScheduleRules = Varnow::cScheduleRules;
    using cLocalNotification = Varnow::cLocalNotification;
    using cNotificationRule = Varnow::cNotificationRule;

    static constexpr std::string_view m_TimeLastAskedKey = "LocalNotificationLastAsked";
    static constexpr std::string_view m_PermissionsKey = "LocalNotificationPermissions";

    static inline Ref<cUserNotificationManager> m_Instance;
    static Ref<cUserNotificationManager> GetInstance() { return m_Instance; }

    bool m_UseTermTranslation = true;
    bool m_CancelAllScheduledNotificationsOnGameStart = true; // and on resume
    bool m_RequestPermissionsBeforeShowing = true;
    std::vector<cLocalNotificationSchedule> m_LocalNotificationSchedule;
    std::vector<cLocalNotification> m_LocalNotifications;
    std::vector<cLocalNotificationChannel> m_LocalNotificationChannels;
    Event<> m_RequestPermissionAction; // the prompt is due

    // `message` is a term. With `bFixedTime` a delay of one day means tomorrow at 17:00. `extraTag` is for iOS.
    void ScheduleNotification(std::string_view title, std::string_view message, int timeTillShown,
                              eNotificationChannels channel, bool bAddBadge = false, std::string_view extraTag = {},
                              bool bFixedTime = false);
    void ScheduleNotification(const LocalNotification& notification);
    bool CanScheduleNotifications();
    void CancelAllNotifications() const;
    std::string GetTranslatedMessage(std::string_view localisationKey) const;

    bool ShowLocalNotificationRequestPopup(); // true: the prompt is due, and counts as shown
    void PlayerResponse_AllowNotifications() { SetPermissionGranted(); }
    void PlayerResponse_DenyNotifications() { SetPermissionDenied(); }
    void SetPermissionGranted();
    void SetPermissionDenied() { SetPermission(ePermissionStatus::DENIED); }
    void RegisterForUserNotification(bool bRespondToNoPermissions) const;
    void RefreshPermissionStatus();
    bool ArePermissionsGranted() const { return m_PermissionsGranted == ePermissionStatus::GRANTED; }
    bool ArePermissionsDenied() const { return m_PermissionsGranted == ePermissionStatus::DENIED; }
    int GetTimeLastAsked() const { return m_TimeLastAsked; }
    int GetTimeSinceLastAsked() const;
    cLocalNotificationManagerRules* GetLocalNotificationRules() const { return m_Instance ? m_Rules.Get() : nullptr; }

private:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    void SetPermission(ePermissionStatus status);
    void RunSchedule(const cLocalNotificationSchedule& schedule);
    std::vector<LocalNotification> CandidatesFor(const cLocalNotificationSchedule& schedule, int delay) const;

    Ref<cLocalNotificationManagerRules> m_Rules;
    ePermissionStatus m_PermissionsGranted = ePermissionStatus::NOT_REQUESTED;
    int m_TimeLastAsked = 0; // Unix seconds; 0 is never
};
} // namespace Varnow

using Varnow::cUserNotificationManager;
