/*
 * Puts the game's dealings with the phone behind one component: callers use the public methods,
 * and the phone replies later with text messages that reach the private handlers. Those replies
 * update the online status, the version text or the queue of open alerts, which the getters then
 * report. Methods with empty or constant bodies keep calls for iOS features valid here, where they
 * do nothing. The private members with a leading underscore hold the platform's side, so the rest
 * need not call Java for alerts or settings.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/storage/Files.h"
#include "platform/phone/Phone.h"

#include <deque>

namespace Varnow
{
// The game's footing on the phone: versions, online status, install id, alerts, sharing and store links. The phone
// sends its messages to this component's object, which must be named "QorApp".
class QorApp : public Component
{
public:
    // The phone's reachability message gives these members by number, so their order is fixed: 0
    // for none, 1 for Wi-Fi, 2 for carrier data.
    enum class eOnlineStatus
    {
        ONLINE_STATUS_NONE,
        ONLINE_STATUS_WIFI,
        ONLINE_STATUS_3G
    };

    // Decides what an alert's buttons do.
    enum class eNativeMessageType
    {
        // Has no follow-up: whichever button is pressed, the alert just closes.
        NATIVE_MESSAGE_STANDARD,
        // Opens the phone's settings, but only on the second button.
        NATIVE_MESSAGE_GO_TO_SETTINGS,
        // Opens the store page on any button press that can be read.
        NATIVE_MESSAGE_FORCE_UPDATE_VERSION,
        // Opens the store page only on the second button.
        NATIVE_MESSAGE_SUGGEST_UPDATE_VERSION
    };

    // An entry of the search index on iOS.
    struct cCoreSpotlightSetup
    {
        std::string m_Title;
        std::vector<std::string> m_AlternateNames;
        std::string m_description;
        std::vector<std::string> m_Keywords;
        std::string m_Image = "AppIcon76x76";
    };

    static constexpr const char* ObjectName = "QorApp";

    static inline Ref<QorApp> m_Instance;
    // Raised by the poll and by the phone's message, each of which works out wasUnreachable from
    // its own earlier state.
    static inline Event<eOnlineStatus /*status*/, bool /*wasUnreachable*/> OnReachabilityChanged;

    // When false, Translate uses the English text it is given. The ReplayKit alerts look up their
    // terms regardless.
    bool m_UseTermTranslation = true;
    // Built by ReadVersionXML and overwritten by the phone's onGetBundleVersion message, so the
    // later of the two stands.
    std::string m_BundleVersion;
    std::optional<std::string> m_VersionXML; // the resource's text
    int m_P4Version = 0;                     // the build number
    std::string m_iOS_AppID = "000000000";
    // Takes the place of "[GameName]" in texts that go through Translate.
    std::string m_GameName = "Velloq";
    std::vector<cCoreSpotlightSetup> m_CoreSpotlightSetup;

    QorApp();

    static Ref<QorApp> GetInstance() { return m_Instance; }
    static std::string GetUniqueID();            // of this installation
    static const std::string& GetUniqueGameID(); // the key of the enciphered files, in Base64
    static void TimestampLog(std::string_view message);
    static void OpenVarnowOnAppStore();

    void ReadVersionXML();
    int GetP4Version() const { return m_P4Version; }
    const std::string& GetBundleVersion() const { return m_BundleVersion; }
    const std::string& GetAppID() const { return m_iOS_AppID; }

    // Also false before the first reachability report, when the state is not yet known.
    bool IsOnline() const { return m_OnlineStatus != eOnlineStatus::ONLINE_STATUS_NONE; }
    eOnlineStatus GetOnlineStatus() const { return m_OnlineStatus; }
    std::string GetNativeTimeZone() const;
    void RegisterUserNotificationService(bool respondToNoPermissions);
    // The answer is cached, unlike that of IsAppInstalled, which asks Android each time.
    bool IsFacebookAppInstalled(bool forceRefresh = false);
    bool IsAppInstalled(std::string_view ID) const { return _IsAppInstalled(ID); }

    std::string APP_IN_STORE_URL() const;
    std::string RATE_APP_URL() const { return APP_IN_STORE_URL(); }
    std::string SHARE_APP_URL() const;

    // --- Alerts and sharing ---

    void ShowNativeAlert(eNativeMessageType messageType, std::string title, std::string message,
                         std::string cancelButton, std::optional<std::string> otherButton = std::nullopt);
    void ShowVersionUpdate();
    void ShowVersionForceUpdate();
    bool IsShowingNativeMessage() const { return m_ShowingNativeMessage; }
    // Keeps its value after the alert has closed; check IsShowingNativeMessage to learn whether
    // one is open.
    eNativeMessageType GetLastShownNativeMessage() const { return m_LastNativeMessageType; }

    const SharedTexture& TakeScreenshot(); // the same texture while the screen keeps its size
    void ShowShareSheet(std::string title, std::string subject, const SharedTexture& texture, std::string url);

    // --- What only iOS has ---

    int GetIOSMajorVersionNumber() const; // -1 when the system's name ends in no version
    bool RequestNativeAppReview() { return false; }
    bool IsOtherAudioPlaying() const { return false; }
    bool IsReplayKitAvailable() const { return false; }
    bool IsReplayKitRecording() const { return false; }
    void EnableScreenEdgeProtection(bool /*enable*/) {}
    void SaveTextureToCameraRoll(const SharedTexture&) {}
    void ClearNotificationBadges() {}
    void ToggleReplayKit(bool /*useMicrophone*/) {}
    void ReplayKitStartRecording(bool /*useMicrophone*/) {}
    void ReplayKitStopRecording() {}
    void UpdateBundleVersion() {}
    void SpotlightRegisterSearchTerms() {}

private:
    struct OpenAlert
    {
        // Counts up from 1, so 0 can stand for an id that could not be read.
        int id;
        eNativeMessageType type;
    };

    void Awake() override;
    void OnDestroy() override;

    Routine PollReachability();
    void ReachabilityCheck();
    Routine CheckPermissionsShortly(bool respond);

    std::string Translate(std::string_view english, std::string_view term) const;
    bool IsAlertOpen(eNativeMessageType type) const;
    void FollowUp(eNativeMessageType type, int buttonCode);
    void ShowReplayKitError(bool isUnavailable = false);

    // Messages from the phone.
    void onGetBundleVersion(const std::string& data) { m_BundleVersion = data; }
    void onReachabilityChanged(const std::string& data);
    void onSafeAreaChanged(const std::string& data);
    void onNativeAlertAnswered(const std::string& data); // names the alert that the next callback comes from
    void onNativeAlertCallback(const std::string& data);
    void onDontHaveUserNotificationPermissions();
    void onNotificationsAuthorised() {}
    void onImageSaveSuccess();
    void onImageSaveFailed();
    void onReplayKitBecameAvailable();
    void onReplayKitBecameUnvailable();
    void onReplayKitStarted();
    void onReplayKitStartError();
    void onReplayKitStopped();
    void onReplayKitStoppedWithError();
    void onReplayKitStopError();

    // The Android side.
    void _CheckUserNotificationPermissions(bool respond);
    // Does nothing here, so registering for notifications comes down to the delayed permission
    // check.
    static void _EnableUserNotification(bool /*enable*/) {}
    static bool _CanOpenSettings() { return true; }
    static void _OpenSettings();
    static void _ShowNativeAlert(int id, std::string title, std::string message, std::string button);
    static void _ShowNativeAlertTwoButtons(int id, std::string title, std::string message, std::string cancelButton,
                                           std::string otherButton);
    // No encodedImage means that the sheet has no picture to share.
    static void _ShowShareSheet(std::string title, std::string subject, std::optional<std::string> encodedImage,
                                std::string url);
    static bool _IsFacebookAppInstalled();
    static bool _IsAppInstalled(std::string_view packageName);

    // Empty means not worked out yet.
    static inline std::string m_UniqueGameID;

    // The status that the game sees, written by both the poll and the phone's message.
    eOnlineStatus m_OnlineStatus = eOnlineStatus::ONLINE_STATUS_NONE;
    // What the last poll saw; the phone's message leaves it alone.
    Phone::Reachability m_AppReachability = Phone::Reachability::NotReachable;
    eNativeMessageType m_LastNativeMessageType = eNativeMessageType::NATIVE_MESSAGE_STANDARD;
    // Kept in step with m_OpenAlerts: true while the queue holds an entry.
    bool m_ShowingNativeMessage = false;
    std::deque<OpenAlert> m_OpenAlerts; // the next button report belongs to the first
    // Source of the alert ids. It is never lowered, so an id is not given out again when its alert
    // closes.
    int m_AlertsShown = 0;
    bool m_CanAccessOSSettings = false;
    bool m_FacebookAppInstalled = false;
    // Tells a cached "not installed" from a question not yet asked.
    bool m_HasCheckedForFacebookAppInstalled = false;
    // Shared with the callers of TakeScreenshot. A change of screen size replaces the texture, so
    // a holder of the old one keeps its picture.
    SharedTexture m_ScreenshotTexture;
};
} // namespace Varnow

using Varnow::QorApp;
