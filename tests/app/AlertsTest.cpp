/*
 * Checks native alerts, the notification reminder and the share sheet through what the phone shows
 * and what is logged. A test opens something through App(), presses a button of the overlay by its
 * name, and then counts the store pages or settings screens that were opened. As an alert's answer
 * comes back as a message, the tests also cover several open alerts, answers out of order and
 * answers that cannot be read.
 */
#include "app/QorApp_AndroidJava.h"
#include "engine/render/Screen.h"
#include "platform/phone/Overlay.h"
#include "platform/phone/local/NotificationCentre.h"
#include "support/PhoneTest.h"

using enum QorApp::eNativeMessageType;

namespace
{
// Opening a page leaves a line in the log, so counting lines tells how often it happened since the
// test began.
class AlertsTest : public PhoneTest
{
protected:
    int StorePagesOpened() const { return m_Log.Count("opening market://details?id=com.varnow.zarvybasketball"); }
    int SettingsOpened() const { return m_Log.Count("opening the system settings"); }
};
} // namespace

TEST_F(AlertsTest, EachKindHasItsOwnFollowUp)
{
    const struct
    {
        QorApp::eNativeMessageType type;
        const char* button;
        // How many store pages and settings screens the button should open. A forced update leads
        // to the store even from Alert0, where the other kinds do nothing.
        int storePages, settings;
    } cases[] = {{NATIVE_MESSAGE_STANDARD, "Alert1", 0, 0},
                 {NATIVE_MESSAGE_GO_TO_SETTINGS, "Alert0", 0, 0},
                 {NATIVE_MESSAGE_GO_TO_SETTINGS, "Alert1", 0, 1},
                 {NATIVE_MESSAGE_SUGGEST_UPDATE_VERSION, "Alert0", 0, 0},
                 {NATIVE_MESSAGE_SUGGEST_UPDATE_VERSION, "Alert1", 1, 0},
                 {NATIVE_MESSAGE_FORCE_UPDATE_VERSION, "Alert0", 1, 0}};
    for (const auto& c : cases)
    {
        // The log keeps the lines of earlier cases, so each case compares the growth and not the
        // totals.
        const std::pair before(StorePagesOpened(), SettingsOpened());
        App().ShowNativeAlert(c.type, "Title", "Message", "No", "Yes");
        Press(c.button);
        EXPECT_EQ(std::pair(StorePagesOpened() - before.first, SettingsOpened() - before.second),
                  std::pair(c.storePages, c.settings))
            << int(c.type) << " " << c.button;
        EXPECT_FALSE(App().IsShowingNativeMessage());
    }
}

TEST_F(AlertsTest, TwoOpenAlertsShowInOrderAndKeepTheirKinds)
{
    App().ShowVersionForceUpdate();
    App().ShowNativeAlert(NATIVE_MESSAGE_STANDARD, "No video", "Sorry", "OK");
    // Must add nothing: after the two presses below no alert may be left.
    App().ShowVersionForceUpdate(); // one of its kind is open
    Step();
    PressBackKey();
    EXPECT_TRUE(Shows("New Version")) << "the back key does not dismiss it";

    Press("Alert0");
    EXPECT_EQ(StorePagesOpened(), 1);
    EXPECT_TRUE(Shows("No video"));
    EXPECT_TRUE(App().IsShowingNativeMessage());

    // The same button now answers a standard alert, so the count of store pages must stay at 1;
    // the forced kind of the first alert must not carry over.
    Press("Alert0");
    EXPECT_EQ(StorePagesOpened(), 1);
    EXPECT_EQ(Overlay::Kind(), "");
}

TEST_F(AlertsTest, APhoneThatStacksDialogsMayAnswerTheLastFirst)
{
    App().ShowVersionForceUpdate();
    App().ShowNativeAlert(NATIVE_MESSAGE_GO_TO_SETTINGS, "Title", "Message", "No", "Yes");
    // Calls the click listener directly, as a phone would when the second dialog lies on top. In
    // Android, -1 is the positive button.
    MakeProxy<QorApp_AndroidJava::NativeAlertClickCallback>(1, 2).Call("onClick", nullptr, -1);
    Step(2);
    // The answer has to go to the settings alert, though the forced update was opened first and is
    // still waiting.
    EXPECT_EQ(std::pair(StorePagesOpened(), SettingsOpened()), std::pair(0, 1));

    // An answer that is no number still closes the waiting alert, so the game is not stuck behind
    // it, but it opens no store page.
    App().Object().Send({"onNativeAlertCallback", "abc"});
    EXPECT_EQ(m_Log.Count("Can't determine the button press"), 1);
    EXPECT_EQ(StorePagesOpened(), 0);
    EXPECT_FALSE(App().IsShowingNativeMessage());
}

TEST_F(AlertsTest, BlockedNotificationsLeadToTheSettingsAfterFourSeconds)
{
    m_Phone->Notifications().m_Enabled = false;
    App().m_GameName = "Hoops";
    // Called with false, blocked notifications must stay without a reminder: an alert from this
    // call would still be open at the check below.
    App().RegisterUserNotificationService(false);
    Wait(5);
    App().RegisterUserNotificationService(true);
    // Just short of the four seconds; the next 0.3 take the wait to 4.2 and past them.
    Wait(3.9f);
    EXPECT_EQ(Overlay::Kind(), "");

    Wait(0.3f);
    EXPECT_TRUE(Shows("set Block all for Hoops to"));
    Press("Alert1");
    EXPECT_EQ(SettingsOpened(), 1);
}

TEST_F(AlertsTest, AShareFallsBackToTextWhenItsImageCannotBeWritten)
{
    const SharedTexture screenshot = App().TakeScreenshot();
    // Asking again gives the same texture, not a second copy.
    EXPECT_EQ(App().TakeScreenshot(), screenshot);

    App().ShowShareSheet("Look!", "Subject", screenshot, "https://link.example");
    Step();
    EXPECT_TRUE(Shows("Share picture") && Shows("Look! https://link.example") && Shows("images/screenshot_image.png"));
    Press("Close");

    std::filesystem::remove_all(Paths::Data() / "cache");
    // A plain file where the folder should be makes it impossible to create the image, whatever
    // rights the test runs with.
    ASSERT_TRUE(Files::Replace(Paths::Data() / "cache", "a file in the folder's place"));
    App().ShowShareSheet("Look!", "Subject", screenshot, "https://link.example");
    Step();
    // The text and the link must still go out, without a picture that was never written.
    EXPECT_TRUE(Shows("Share text") && Shows("Look! https://link.example"));
    EXPECT_FALSE(Shows("screenshot_image.png"));
}

// The interface thread drains both queues while this one is still filling them.
TEST_F(AlertsTest, ABurstOfAlertsAndSharesArrivesWholeAndInOrder)
{
    constexpr int Count = 60;
    const std::string png = Picture({2, 2}, White).EncodePng();
    for (int index = 0; index < Count; ++index)
    {
        // The full stop ends the number, so that "alert 1." is not also found in "alert 10.".
        App().ShowNativeAlert(NATIVE_MESSAGE_STANDARD, fmt::format("alert {}.", index), "Message", "OK");
        QorApp_AndroidJava::ShowShareSheet(fmt::format("share {}.", index), std::nullopt, png, std::nullopt);
    }
    Step();
    for (int index = 0; index < Count; ++index)
    {
        // After closing one the next must be there at once, and in turn: an alert, then the share
        // that was sent right after it.
        ASSERT_TRUE(Shows(fmt::format("alert {}.", index)));
        Press("Alert0");
        ASSERT_TRUE(Shows(fmt::format("share {}.", index)));
        Press("Close");
    }
    EXPECT_FALSE(App().IsShowingNativeMessage());
    EXPECT_EQ(m_Log.Errors(), std::vector<std::string>());
}
