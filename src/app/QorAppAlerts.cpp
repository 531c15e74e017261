// The half of QorApp that puts something in front of the player: alerts and the share sheet.

#include "app/QorApp.h"
#include "app/QorApp_AndroidJava.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/render/Screen.h"
#include "engine/storage/Terms.h"

using enum QorApp::eNativeMessageType;

namespace
{
constexpr int OtherButton = 1; // the cancel button, or the only one, is 0
}

// Shows the alert and queues its id and type, so that a later button report can be matched to what
// it should do. Alerts may overlap: each has its own entry, and a new one joins at the back.
void QorApp::ShowNativeAlert(eNativeMessageType messageType, std::string title, std::string message,
                             std::string cancelButton, std::optional<std::string> otherButton)
{
    // Incremented before use, so the first alert has id 1.
    const int id = ++m_AlertsShown;
    m_LastNativeMessageType = messageType;
    if (otherButton)
        _ShowNativeAlertTwoButtons(id, std::move(title), std::move(message), std::move(cancelButton), *otherButton);
    else
        _ShowNativeAlert(id, std::move(title), std::move(message), std::move(cancelButton));
    m_OpenAlerts.push_back({id, messageType});
    m_ShowingNativeMessage = true;
}

// Looks through the whole queue, so an alert still counts as open after a newer one of another
// type has been shown.
bool QorApp::IsAlertOpen(eNativeMessageType type) const
{
    return std::ranges::find(m_OpenAlerts, type, &OpenAlert::type) != m_OpenAlerts.end();
}

std::string QorApp::Translate(std::string_view english, std::string_view term) const
{
    // The name is filled in last, so the placeholder works in translated terms as well as in the
    // English text.
    return Replace(m_UseTermTranslation ? Terms::GetOr(term, english) : english, "[GameName]", m_GameName);
}

// Does nothing while such an alert is still open, so repeated version checks do not pile up
// alerts.
void QorApp::ShowVersionUpdate()
{
    if (!IsAlertOpen(NATIVE_MESSAGE_SUGGEST_UPDATE_VERSION))
        ShowNativeAlert(NATIVE_MESSAGE_SUGGEST_UPDATE_VERSION, Translate("New Version", "System/SYS_NEW_VERSION_01"),
                        Translate("A new version is available. Update now?", "System/SYS_NEW_VERSION_03"),
                        Translate("Not Now", "System/SYS_NOTNOW_01"), Translate("OK", "System/SYS_OK_01"));
}

void QorApp::ShowVersionForceUpdate()
{
    // Only one button is offered, and FollowUp does not look at its code for this type, so every
    // readable answer leads to the store.
    if (!IsAlertOpen(NATIVE_MESSAGE_FORCE_UPDATE_VERSION))
        ShowNativeAlert(NATIVE_MESSAGE_FORCE_UPDATE_VERSION, Translate("New Version", "System/SYS_NEW_VERSION_01"),
                        Translate("A new version is available. Update now?", "System/SYS_NEW_VERSION_02"),
                        Translate("OK", "System/SYS_OK_01"));
}

// Reached through the phone's message and also directly from _CheckUserNotificationPermissions.
void QorApp::onDontHaveUserNotificationPermissions()
{
    ShowNativeAlert(NATIVE_MESSAGE_GO_TO_SETTINGS, Translate("Notifications", "System/SYS_NOTIF_01"),
                    Translate("To ensure you receive notifications, open Settings - Sound & notification - App "
                              "notifications and set Block all for [GameName] to the OFF position.",
                              "System/SYS_NOTIF_02_GP"),
                    Translate("Not Now", "System/SYS_NOTNOW_01"), Translate("Settings", "System/SYS_SETTINGS_01"));
}

// --- Answers ---

void QorApp::onNativeAlertAnswered(const std::string& data)
{
    // Unreadable text becomes 0, which no alert has as its id, so the queue keeps its order.
    const auto alert = std::ranges::find(m_OpenAlerts, ParseInt(data).value_or(0), &OpenAlert::id);
    // Moves the answered alert to the front and keeps the others in order: with ids 1, 2, 3 open,
    // "3" gives 3, 1, 2. The next callback then takes 3.
    if (alert != m_OpenAlerts.end())
        std::rotate(m_OpenAlerts.begin(), alert, std::next(alert));
}

// Closes the alert at the front of the queue and acts on its type. If no onNativeAlertAnswered
// message came first, that is the one that has been open longest.
void QorApp::onNativeAlertCallback(const std::string& data)
{
    // Used only when the queue is empty, so a report that matches no entry is treated as belonging
    // to the last alert shown.
    eNativeMessageType type = m_LastNativeMessageType;
    if (!m_OpenAlerts.empty())
    {
        type = m_OpenAlerts.front().type;
        // Removed before the button code is read, so a report with an unreadable code still closes
        // its alert and cannot block a later update alert.
        m_OpenAlerts.pop_front();
    }
    m_ShowingNativeMessage = !m_OpenAlerts.empty();

    const std::optional<int> code = ParseInt(data);
    if (!code)
        return Log::Info("Can't determine the button press");
    Log::Info("Button pressed = {}", *code);
    FollowUp(type, *code);
}

void QorApp::FollowUp(eNativeMessageType type, int buttonCode)
{
    // For a suggested update, code 1 opens the store and code 0 does nothing; for a forced one,
    // both open it.
    const bool agreed = buttonCode == OtherButton;
    if (type == NATIVE_MESSAGE_GO_TO_SETTINGS && agreed)
        _OpenSettings();
    else if (type == NATIVE_MESSAGE_FORCE_UPDATE_VERSION || (type == NATIVE_MESSAGE_SUGGEST_UPDATE_VERSION && agreed))
        Phone::OpenURL(APP_IN_STORE_URL());
}

// --- Sharing ---

const SharedTexture& QorApp::TakeScreenshot()
{
    // A new object is made instead of resizing the old one, which callers may still hold.
    if (!m_ScreenshotTexture || m_ScreenshotTexture->Size() != Screen::Size())
        m_ScreenshotTexture = std::make_shared<Texture>();
    // Writes into the shared texture, so every holder sees the new picture. Copy the picture first
    // if an earlier screenshot must last.
    m_ScreenshotTexture->Edit() = Screen::Capture();
    return m_ScreenshotTexture;
}

void QorApp::ShowShareSheet(std::string title, std::string subject, const SharedTexture& texture, std::string url)
{
    // The picture is encoded as PNG here; an empty texture pointer is allowed and shares only the
    // texts and the link.
    _ShowShareSheet(std::move(title), std::move(subject),
                    texture ? std::optional(texture->GetPicture().EncodePng()) : std::nullopt, std::move(url));
}

// --- Messages that only iOS sends ---

void QorApp::onImageSaveSuccess()
{
    Log::Info("Image Save Succeeded");
}

void QorApp::onImageSaveFailed()
{
    Log::Info("Image Save Failed");
    const std::string title = Translate("Error", "System/SYS_ERR_01");
    const std::string message =
        Translate("The wallpaper could not be saved to your camera roll. Please check your settings to ensure "
                  "[GameName] has permission to save to your photos and you have enough free space.",
                  "System/SYS_WALL_SAVE_ERR_01");
    // The settings button is offered only where settings can be opened; otherwise a plain alert
    // with one button explains the problem.
    if (m_CanAccessOSSettings)
        ShowNativeAlert(NATIVE_MESSAGE_GO_TO_SETTINGS, title, message, Translate("Cancel", "System/SYS_CANCEL_01"),
                        Translate("Settings", "System/SYS_SETTINGS_01"));
    else
        ShowNativeAlert(NATIVE_MESSAGE_STANDARD, title, message, Translate("OK", "System/SYS_OK_01"));
}

void QorApp::onReplayKitBecameAvailable()
{
    Log::Info("ReplayKit is available on this platform");
}

void QorApp::onReplayKitBecameUnvailable()
{
    Log::Info("ReplayKit is not available right now");
}

void QorApp::onReplayKitStarted()
{
    Log::Info("ReplayKit started recording");
}

void QorApp::onReplayKitStartError()
{
    Log::Info("ReplayKit could not start recording");
}

void QorApp::onReplayKitStopped()
{
    Log::Info("ReplayKit stopped recording");
}

void QorApp::onReplayKitStoppedWithError()
{
    Log::Info("ReplayKit has crashed...");
    ShowReplayKitError();
}

void QorApp::onReplayKitStopError()
{
    Log::Info("ReplayKit could not stop recording");
    ShowReplayKitError();
}

// Both callers leave isUnavailable at false and so show the general error text. The terms are
// looked up directly, so "[GameName]" would not be replaced in them.
void QorApp::ShowReplayKitError(bool isUnavailable)
{
    ShowNativeAlert(NATIVE_MESSAGE_STANDARD, "ReplayKit",
                    isUnavailable ? Terms::GetOr("System/SYS_RK_ERR_01", "ReplayKit is currently unavailable.")
                                  : Terms::GetOr("System/SYS_RK_ERR_02", "An error occured with ReplayKit."),
                    Terms::GetOr("System/SYS_OK_01", "OK"));
}

// --- The Android side ---

void QorApp::_OpenSettings()
{
    // Android throws when no activity can handle the intent. Catching it here turns the button
    // press into a log entry instead of an exception in the message handler.
    try
    {
        QorApp_AndroidJava::GetCurrentActivity().Call(
            "startActivity", JavaObject::New("android.content.Intent", "android.settings.SETTINGS"));
    }
    catch (const JavaException& error)
    {
        Log::Error("{}: {}", ObjectName, error.what());
    }
}

void QorApp::_ShowNativeAlert(int id, std::string title, std::string message, std::string button)
{
    // With nullopt there is no second button, so the one shown reports code 0.
    QorApp_AndroidJava::ShowNativeAlert(std::move(title), std::move(message), std::move(button), std::nullopt, id);
}

void QorApp::_ShowNativeAlertTwoButtons(int id, std::string title, std::string message, std::string cancelButton,
                                        std::string otherButton)
{
    QorApp_AndroidJava::ShowNativeAlert(std::move(title), std::move(message), std::move(cancelButton),
                                        std::move(otherButton), id);
}

void QorApp::_ShowShareSheet(std::string title, std::string subject, std::optional<std::string> encodedImage,
                             std::string url)
{
    QorApp_AndroidJava::ShowShareSheet(std::move(title), std::move(subject), encodedImage, std::move(url));
}
