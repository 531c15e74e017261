/*
 * Keeps track of the phone's state and identifies the installation. The constructor binds the
 * phone's messages to handlers; Awake then claims the shared instance, reads the version text and
 * starts the reachability loop. Online status has two sources, that loop and the phone's own
 * message, and both store it in m_OnlineStatus and raise OnReachabilityChanged. The remaining
 * methods ask Android for the time zone, notification permission and installed apps, or pass store
 * links on to URLBuilder.
 */
#include "app/QorApp.h"

#include "app/QorApp_AndroidJava.h"
#include "app/URLBuilder.h"
#include "app/helpers/StreamEncryption.h"
#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "game/pages/cUIManager.h"

#include <pugixml.hpp>

#include <utility>

namespace
{
constexpr float ReachabilityPeriod = 3;   // seconds
constexpr float PermissionCheckDelay = 4; // seconds

// A missing child reads as empty text, so an absent number and an unreadable one both become 0.
int NumberIn(pugi::xml_node root, const char* child)
{
    return ParseInt(root.child_value(child)).value_or(0);
}

QorApp::eOnlineStatus StatusOf(Phone::Reachability reachability)
{
    switch (reachability)
    {
    case Phone::Reachability::LocalNetwork: return QorApp::eOnlineStatus::ONLINE_STATUS_WIFI;
    case Phone::Reachability::CarrierData: return QorApp::eOnlineStatus::ONLINE_STATUS_3G;
    default: return QorApp::eOnlineStatus::ONLINE_STATUS_NONE;
    }
}
} // namespace

QorApp::QorApp()
{
    Answer("onGetBundleVersion", &QorApp::onGetBundleVersion);
    Answer("onReachabilityChanged", &QorApp::onReachabilityChanged);
    Answer("onSafeAreaChanged", &QorApp::onSafeAreaChanged);
    Answer("onNativeAlertAnswered", &QorApp::onNativeAlertAnswered);
    Answer("onNativeAlertCallback", &QorApp::onNativeAlertCallback);
    Answer("onDontHaveUserNotificationPermissions", &QorApp::onDontHaveUserNotificationPermissions);
    Answer("onNotificationsAuthorised", &QorApp::onNotificationsAuthorised);
    Answer("onImageSaveSuccess", &QorApp::onImageSaveSuccess);
    Answer("onImageSaveFailed", &QorApp::onImageSaveFailed);
    Answer("onReplayKitBecameAvailable", &QorApp::onReplayKitBecameAvailable);
    // The spelling is part of the message's name, so it can change only together with the
    // sender's.
    Answer("onReplayKitBecameUnvailable", &QorApp::onReplayKitBecameUnvailable);
    Answer("onReplayKitStarted", &QorApp::onReplayKitStarted);
    Answer("onReplayKitStartError", &QorApp::onReplayKitStartError);
    Answer("onReplayKitStopped", &QorApp::onReplayKitStopped);
    Answer("onReplayKitStoppedWithError", &QorApp::onReplayKitStoppedWithError);
    Answer("onReplayKitStopError", &QorApp::onReplayKitStopError);
}

void QorApp::Awake()
{
    // A second QorApp removes itself before it touches the shared instance or starts another
    // polling loop.
    if (m_Instance)
        return DestroyImmediate(&Object());
    m_Instance = this;

    if (QorApp_AndroidJava::GetCurrentActivity().Call<bool>("deviceHasCutout"))
        Phone::SetAutorotateToUpsideDown(false);
    m_CanAccessOSSettings = _CanOpenSettings();
    ReadVersionXML();
    StartRoutine(PollReachability());
}

void QorApp::OnDestroy()
{
    // Emptying the cache is harmless to later callers, since GetUniqueGameID builds the text again
    // when it finds it empty.
    m_UniqueGameID.clear();
}

// Until the text has parsed and its "Version" root is found, nothing is assigned, so the earlier
// version values survive a failure. A missing root is passed over without a log entry.
void QorApp::ReadVersionXML()
{
    if (!m_VersionXML)
        return Log::Error("Unable to read Versions XML! Ensure this is assigned in the QorApp component");

    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_string(m_VersionXML->c_str()); !parsed)
        return Log::Error("The Versions XML is malformed: {}", parsed.description());

    const pugi::xml_node root = document.child("Version");
    if (!root)
        return;

    m_P4Version = NumberIn(root, "P4");
    const int major = NumberIn(root, "StringVersionMajor");
    const int minor = NumberIn(root, "StringVersionMinor");
    const int build = NumberIn(root, "StringVersionBuild");
    const int test = NumberIn(root, "TestFlightVersion");
    // With major 1, minor 2 and test 34, a build of 3 gives "1.2.3 (34)", while a build of 0 is
    // left out and gives "1.2 (34)".
    m_BundleVersion = build != 0 ? fmt::format("{}.{}.{} ({})", major, minor, build, test)
                                 : fmt::format("{}.{} ({})", major, minor, test);
}

// Reads the id from its file on each call and makes a new one when the file yields none. If the
// new id is not stored, the caller still gets it, but the next call may return a different one.
std::string QorApp::GetUniqueID()
{
    const Path file = Paths::Data() / "qauid.txt";
    const std::optional<std::string> content = Files::Read(file);
    // Only the first line is parsed, which drops the line break that is written after the id.
    if (content)
        if (const std::optional<std::string> stored = ParseGuid(content->substr(0, content->find_first_of("\r\n"))))
            return *stored;

    // A file that cannot be read now may still hold the real id, so it is left alone.
    const std::string id = NewGuid();
    // Writes in two cases: the file was read but held no valid id, or there is no file.
    if (content || !Files::Exists(file))
        std::ignore = Files::Replace(file, id + '\n');
    return id;
}

// Worked out on first use and then kept. The reference is to the shared cache, which OnDestroy
// empties, so copy the text to hold on to it.
const std::string& QorApp::GetUniqueGameID()
{
    if (m_UniqueGameID.empty())
        m_UniqueGameID = ToBase64(StreamEncryption::KeyFor(Application::Identifier()));
    return m_UniqueGameID;
}

void QorApp::TimestampLog(std::string_view message)
{
    QorApp_AndroidJava::TimestampLog("QorApp", message);
}

std::string QorApp::GetNativeTimeZone() const
{
    // Java answers with a zone id such as "Europe/Paris", not with an offset.
    return JavaClass("java.util.TimeZone").CallStatic<JavaObject>("getDefault").Call<std::string>("getID");
}

// Cuts off the trailing run of digits and dots, then takes its first group. "iPhone OS 12.4.1"
// leaves "12.4.1" and gives 12. A name that ends in a letter, a bracket or a dot gives -1.
int QorApp::GetIOSMajorVersionNumber() const
{
    const std::string system = Phone::OperatingSystem();
    const std::vector<std::string> groups = Split(system.substr(system.find_last_not_of("0123456789.") + 1), '.');

    // The version is the run of non-empty groups at the very end.
    const auto beforeVersion = std::find(groups.rbegin(), groups.rend(), "");
    // Searching backwards stops at the last empty group, and base() is the group just after it:
    // "1..2" gives 2. If the last group is itself empty, there is no version.
    return beforeVersion == groups.rbegin() ? -1 : ParseInt(*beforeVersion.base()).value_or(-1);
}

// --- Online status ---

Routine QorApp::PollReachability()
{
    while (true)
    {
        // The wait comes first, so unless the phone sends a message, the game counts as offline
        // for the first three seconds.
        co_await WaitSeconds(ReachabilityPeriod);
        ReachabilityCheck();
    }
}

void QorApp::ReachabilityCheck()
{
    // Compares with what the previous poll saw, not with m_OnlineStatus, so a status set by the
    // phone's message stays until the polled reachability itself changes.
    const Phone::Reachability before = std::exchange(m_AppReachability, Phone::InternetReachability());
    if (m_AppReachability == before)
        return;
    m_OnlineStatus = StatusOf(m_AppReachability);
    OnReachabilityChanged.Raise(m_OnlineStatus, before == Phone::Reachability::NotReachable);
}

void QorApp::onReachabilityChanged(const std::string& data)
{
    // The text is the number of an eOnlineStatus member, such as "1" for Wi-Fi. Text that is no
    // number is ignored.
    const std::optional<int> status = ParseInt(data);
    if (!status)
        return;
    // Must be read before the new status is stored, because IsOnline looks at that same field.
    const bool wasUnreachable = !IsOnline();
    m_OnlineStatus = static_cast<eOnlineStatus>(*status);
    OnReachabilityChanged.Raise(m_OnlineStatus, wasUnreachable);
}

// Takes four comma-separated numbers, such as "0,80,0,40", and hands them on in that order. One
// unreadable or non-finite part, or any other count, discards the whole message, so the areas are
// never half updated.
void QorApp::onSafeAreaChanged(const std::string& data)
{
    std::vector<float> borders;
    for (const std::string& part : Split(data, ','))
    {
        const std::optional<float> border = ParseFloat(part);
        if (!border || !std::isfinite(*border))
            return;
        borders.push_back(*border);
    }
    if (borders.size() == 4)
        cUIManager::SetSafeAreas(borders[0], borders[1], borders[2], borders[3]);
}

// --- Permission to notify ---

void QorApp::RegisterUserNotificationService(bool respondToNoPermissions)
{
    _EnableUserNotification(true);
    StartRoutine(CheckPermissionsShortly(respondToNoPermissions));
}

Routine QorApp::CheckPermissionsShortly(bool respond)
{
    co_await WaitSeconds(PermissionCheckDelay);
    _CheckUserNotificationPermissions(respond);
}

void QorApp::_CheckUserNotificationPermissions(bool respond)
{
    try
    {
        const auto service =
            QorApp_AndroidJava::GetCurrentActivity().Call<JavaObject>("getSystemService", "notification");
        // When notifications are off, this calls the message handler directly, which shows the
        // alert that offers the settings. With respond false the answer has no effect.
        if (!service.Call<bool>("areNotificationsEnabled") && respond)
            onDontHaveUserNotificationPermissions();
    }
    catch (const JavaException&)
    {
        // Older versions of Android cannot be asked.
    }
}

// --- The store and other apps ---

std::string QorApp::APP_IN_STORE_URL() const
{
    return URLBuilder::GetAppInStoreURL(this);
}

std::string QorApp::SHARE_APP_URL() const
{
    return URLBuilder::GetShareAppURL(this);
}

void QorApp::OpenVarnowOnAppStore()
{
    URLBuilder::ShowMoreGames();
}

// The first answer is remembered, so an app installed or removed while the game runs goes
// unnoticed until a call with forceRefresh.
bool QorApp::IsFacebookAppInstalled(bool forceRefresh)
{
    if (forceRefresh || !m_HasCheckedForFacebookAppInstalled)
        m_FacebookAppInstalled = _IsFacebookAppInstalled();
    m_HasCheckedForFacebookAppInstalled = true;
    return m_FacebookAppInstalled;
}

bool QorApp::_IsFacebookAppInstalled()
{
    return _IsAppInstalled("com.facebook.katana");
}

bool QorApp::_IsAppInstalled(std::string_view packageName)
{
    const auto packages = QorApp_AndroidJava::GetCurrentActivity().Call<JavaObject>("getPackageManager");
    // Android returns null for a package that is absent or has nothing to launch, so an installed
    // package without a launchable activity also counts as not installed.
    return bool(QorApp_AndroidJava::CallNullableMethod(packages, "getLaunchIntentForPackage", {packageName}));
}
