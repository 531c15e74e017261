/*
 * Follows local notifications from the rules and schedules that pick them to the alarms that the
 * phone's notification centre holds. Launch boots the game and adds a manager with recording rules
 * and two channels; tests then fill in candidates, pause the engine and read the alarms. The clock
 * is virtual, so each case can be put at an exact time. The player's permission and the alarms
 * outlast a launch, and a pause schedules nothing until the player has agreed.
 */
#include "app/notifications/LocalNotificationAgent.h"
#include "app/notifications/cUserNotificationManager.h"
#include "engine/storage/StoredSettings.h"
#include "platform/phone/local/NotificationCentre.h"
#include "social/database/cVNDatabaseController.h"
#include "social/players/cSocialPlayerManager.h"
#include "support/PhoneTest.h"

#include <set>

using namespace std::chrono;
using namespace Varnow;
using enum cLocalNotificationChannel::eNotificationChannels;
using enum cNotificationRule::eNotificationRule;
using enum cScheduleRules::eScheduleRule;
using enum cScheduleRules::eScheduleTimes;

namespace
{
// The day on which the virtual clock starts, so tests that leave the clock alone count their
// alarms from its midnight.
constexpr sys_days Today = 2026y / May / 28;

struct CountingRules : cLocalNotificationManagerRules
{
    void SetupRules() override { asked += "setup "; }
    // The comma first logs the call and then returns passes, so the log shows which rule was asked
    // even when it refuses.
    bool PassRulesForFirstRequest() override { return asked += "first ", passes; }
    bool PassRulesForReRequest() override { return asked += "again ", passes; }

    std::string asked;
    bool passes = false;
};

class NotificationsTest : public PhoneTest
{
protected:
    NotificationsTest() { Launch(); }

    // Can be called again within a test to play the next start of the game on the same phone.
    void Launch(std::string_view settings = "{}")
    {
        Boot(settings);
        Add<cUserNotificationManager>([this](cUserNotificationManager& manager) {
            // The rules go on the manager's own object inside the callback, so they are in place
            // before the step below.
            m_Rules = manager.Object().AddComponent<CountingRules>();
            // Without translation the texts reach the alarms just as the tests wrote them.
            manager.m_UseTermTranslation = false;
            manager.m_LocalNotificationChannels = {
                {General, "News"},
                {FreeGift, "Gifts", cLocalNotificationChannel::eNotificationImportance::IMPORTANCE_HIGH}};
        });
        Step();
    }

    static cUserNotificationManager& Manager() { return *cUserNotificationManager::m_Instance; }
    static Clock::Moment TimeOf(const Alarm& alarm) { return Clock::Moment(milliseconds(alarm.time)); }
    std::vector<Alarm> Alarms() { return m_Phone->Notifications().Alarms(); }

    std::vector<Alarm> AlarmsWhileAway()
    {
        // Pausing schedules and resuming cancels, so the alarms must be copied in between.
        m_Engine->SetPaused(true);
        const std::vector<Alarm> alarms = Alarms();
        m_Engine->SetPaused(false);
        return alarms;
    }

    Ref<CountingRules> m_Rules;
};
} // namespace

TEST_F(NotificationsTest, AScheduleFallsAnywhereInsideItsWindow)
{
    const std::vector<cScheduleRules> daytime{{DONT_SHOW_BEFORE, _1000}, {DONT_SHOW_AFTER, _2100}};
    const std::vector<cScheduleRules> notSoon{{DONT_SHOW_BEFORE, _1000}, {DONT_SHOW_WITHIN, _0200}};
    const struct
    {
        // All three times count from midnight of Today. Without rules there is just one result:
        // 168 + 48 + 3 hours after 8:00 is 227h, and 4 min 5 s are 245s. With rules the delay
        // settles the day and the window the time of day: two days after 15:00 would be 63h, yet
        // the draw may fall anywhere from 57h, which is 9:00 on that day, to its last second. In
        // the fourth case 9:00 plus two hours is later than 10:00 and so sets the start.
        minutes pausedAt;
        cLocalNotificationSchedule schedule;
        seconds from, to;
    } cases[] = {
        {8h, {.m_Weeks = 1, .m_Days = 2, .m_Hours = 3, .m_Minutes = 4, .m_Seconds = 5}, 227h + 245s, 227h + 245s},
        {8h, {.m_Hours = 1, .m_Rules = daytime}, 10h, 21h - 1s},
        {15h, {.m_Days = 2, .m_Rules = {{DONT_SHOW_BEFORE, _0900}}}, 57h, 72h - 1s},
        {9h, {.m_Minutes = 1, .m_Rules = notSoon}, 11h, 24h - 1s},
        {12h, {.m_Minutes = 1, .m_Rules = notSoon}, 12h + 1min, 24h - 1s}};
    for (const auto& c : cases)
    {
        Clock::SetVirtual(Today + c.pausedAt);
        std::set<seconds> drawn;
        // Enough draws to come near both ends. If they are even, the chance that all 500 miss the
        // first 20 minutes of the widest window, 15 hours, is (1 - 20/900)^500, about one in
        // 76,000.
        for (int draw = 0; draw < 500; ++draw)
            drawn.insert(c.pausedAt + seconds(c.schedule.GetTimeTillDisplayed().value()));

        SCOPED_TRACE(&c - cases);
        // The set is sorted, so its first and last entries are the earliest and latest draws. Each
        // must lie inside the window and within 20 minutes of its end of it.
        EXPECT_TRUE(*drawn.begin() >= c.from && *drawn.begin() < c.from + 20min);
        EXPECT_TRUE(*drawn.rbegin() <= c.to && *drawn.rbegin() > c.to - 20min);
    }
}

TEST_F(NotificationsTest, AClosedWindowSchedulesNothing)
{
    // An hour after 21:30 is past 21:00, and so is 19:00 plus the three hours that must pass.
    const std::pair<minutes, std::vector<cScheduleRules>> cases[] = {
        {21h + 30min, {{DONT_SHOW_BEFORE, _1000}, {DONT_SHOW_AFTER, _2100}}},
        {19h, {{DONT_SHOW_AFTER, _2100}, {DONT_SHOW_WITHIN, _0300}}},
        {6h, {{DONT_SHOW_BEFORE, _1800}, {DONT_SHOW_AFTER, _0900}}}}; // it ends before it starts
    for (const auto& [pausedAt, rules] : cases)
    {
        Clock::SetVirtual(Today + pausedAt);
        // The outer parentheses keep the macro from splitting the braced initialiser at its comma.
        EXPECT_EQ((cLocalNotificationSchedule{.m_Hours = 1, .m_Rules = rules}.GetTimeTillDisplayed()), std::nullopt)
            << pausedAt.count();
    }
}

TEST_F(NotificationsTest, APausePicksAmongTheValidCandidatesOnceThePlayerHasAgreed)
{
    // The draw is between group "A" and "[Nothing]", so some pauses leave no alarm even after
    // consent. The fixed time replaces the time of day: two days on, at 17:30.
    Manager().m_LocalNotificationSchedule = {{.m_ChooseFromGroups = {"A", "[Nothing]"},
                                              .m_Days = 2,
                                              .m_bUseFixedTime = true,
                                              .m_iFixedTimeHoursNextDay = 17,
                                              .m_iFixedTimeMinutesNextDay = 30}};
    // Only the first entry can be shown. The second has no texts, the third belongs to "a", which
    // is not "A", and the fourth needs a login that nobody has made.
    Manager().m_LocalNotifications = {{"A", {{"", "", "one [Player]"}, {"", "", "two"}}},
                                      {"A", {}},
                                      {"a", {{"", "", "another group"}}},
                                      {"A", {{"", "", "needs a login"}}, "", "", {{REQUIRE_FACEBOOK_LOGIN}}}};
    // One empty pause would prove little, since the draw may be "[Nothing]"; ten in a row speak
    // for the missing consent.
    for (int pause = 0; pause < 10; ++pause)
        ASSERT_TRUE(AlarmsWhileAway().empty());

    Manager().PlayerResponse_AllowNotifications();
    std::set<std::string> said;
    // Repeated so that both texts and the empty outcome turn up. No pause may leave more than one
    // alarm.
    for (int pause = 0; pause < 30; ++pause)
    {
        const std::vector<Alarm> alarms = AlarmsWhileAway();
        said.insert(alarms.empty() ? "" : alarms[0].text);
        EXPECT_TRUE(alarms.empty() || (alarms.size() == 1 && TimeOf(alarms[0]) == Today + days(2) + 17h + 30min));
        EXPECT_TRUE(Alarms().empty()) << "coming back cancels it";
    }
    EXPECT_EQ(said, (std::set<std::string>{"", "one [Player]", "two"}));
}

TEST_F(NotificationsTest, ConditionsReadTheLeaderboardAndNameTheRival)
{
    // Tries the rules by number and lists those that pass, each followed by the names it filled
    // in: "9Ann" means that rule 9 passes and names Ann. The names are new for each rule, so none
    // carries over from the one before.
    const auto passing = [] {
        std::string result;
        for (int rule = 0; rule <= int(REQUIRE_NOT_TOP_OF_LEADERBOARD); ++rule)
            if (cNotificationRule::Names names;
                cNotificationRule{cNotificationRule::eNotificationRule(rule)}.PassRule("Main", names))
                result += fmt::format("{}{}{} ", rule, names.playerName, names.friendName);
        return result;
    };
    EXPECT_EQ(passing(), "0 3 7 ");

    auto& social = Add<cSocialPlayerManager>([](auto& manager) { manager.m_LeaderboardModes = {{"Main", true}}; });
    EXPECT_EQ(passing(), "0 3 4 7 ");

    social.AddSocialPlayer(eSocialType::SOCIAL_FACEBOOK, {{"id", "1"}, {"first_name", "Me"}}, true);
    EXPECT_EQ(passing(), "1Me 2Me 4 5 7 ");

    social.AddSocialPlayer(eSocialType::SOCIAL_FACEBOOK, {{"id", "2"}, {"first_name", "Ann"}, {"installed", "true"}},
                           false);
    social.AddSocialPlayer(eSocialType::SOCIAL_NATIVE, {{"id", "3"}, {"username", "Bob"}}, false);
    social.GetSocialPlayerWithID("3", false)->ForceScoreUpdate(50, "Main", 0, -1, -1);
    // Bob leads with 50, while Ann and the player have no score yet. With friends present, 6 and 8
    // pass in place of 5 and 7.
    EXPECT_EQ(passing(), "1Me 2Me 4 6 8 9Ann 12Bob ");

    social.GetSocialPlayerWithID("2", false)->ForceScoreUpdate(20, "Main", 0, -1, -1);
    // Ann's 20 against no score of the player's turns 9 into 10.
    EXPECT_EQ(passing(), "1Me 2Me 4 6 8 10Ann 12Bob ");

    social.GetMe()->ForceScoreUpdate(50, "Main", 0, -1, -1);
    // A tie with Bob at 50 is enough to turn 12 into 11, and with Ann behind again 10 goes back to
    // 9.
    EXPECT_EQ(passing(), "1Me 2Me 4 6 8 9Ann 11Bob ");
}

TEST_F(NotificationsTest, TheTimeLeftIsThatOfTheWeekInWhichTheNotificationShows)
{
    Add<cVNDatabaseController>();
    Clock::SetVirtual(Today + 23h); // three days before the week ends
    // The week ends 72 hours from now, and only the largest unit is named: 43h leave 29 hours,
    // which is "1 day". A delay of 96h lands 24 hours into the next week, which then has 144 hours
    // left, hence "6 days".
    const std::pair<seconds, const char*> cases[] = {
        {0h, "3 days"}, {43h, "1 day"}, {67h, "5 hours"}, {71h, "1 hour"}, {72h - 1min, "1 minutes"}, {96h, "6 days"}};
    for (const auto& [delay, text] : cases)
        EXPECT_EQ(cLocalNotification::FormatTimeLeftTillEndOfTournament("[TimeLeft]", int(delay.count())), text);
}

TEST_F(NotificationsTest, ThePromptAsksTheRuleThatFitsTheLastAnswer)
{
    int prompts = 0;
    Manager().m_RequestPermissionAction.Subscribe(m_Rules, [&] { ++prompts; });
    EXPECT_FALSE(Manager().ShowLocalNotificationRequestPopup());
    m_Rules->passes = true;
    EXPECT_TRUE(Manager().ShowLocalNotificationRequestPopup());
    EXPECT_EQ(StoredSettings::GetInt("LocalNotificationLastAsked"), StartTime);

    Manager().PlayerResponse_DenyNotifications();
    EXPECT_TRUE(Manager().ShowLocalNotificationRequestPopup());
    Manager().PlayerResponse_AllowNotifications();
    EXPECT_FALSE(Manager().ShowLocalNotificationRequestPopup());
    // Before any answer the first-request rule is asked, both when it refuses and when it passes;
    // after a denial the other one is. After consent no rule is asked at all, so the last call
    // leaves no trace here.
    EXPECT_EQ(m_Rules->asked, "setup first first again ");
    EXPECT_EQ(prompts, 2);
    EXPECT_EQ(StoredSettings::GetInt("LocalNotificationPermissions"), 1);
}

TEST_F(NotificationsTest, TitleAndChannelsDependOnTheSdkLevel)
{
    // The subtitle takes over as title at level 24. Notification channels exist from Android's
    // level 26 on, so below that none may be made.
    const struct
    {
        int sdk;
        const char* title;
        std::size_t channels;
    } cases[] = {{23, "action", 0}, {24, "subtitle", 0}, {25, "subtitle", 0}, {26, "subtitle", 2}};
    for (const auto& c : cases)
    {
        Launch(fmt::format(R"({{"phone_sdk_level": {}}})", c.sdk));
        LocalNotificationAgent::Schedule(
            {.alertAction = "action", .alertSubtitle = "subtitle", .fireDate = Clock::LocalNow() + 1h});
        EXPECT_EQ(Alarms().at(0).title, c.title) << c.sdk;
        EXPECT_EQ(m_Phone->Notifications().m_Channels.size(), c.channels) << c.sdk;
    }
    // Reads the phone of the last launch, level 26. The channel goes by the name of its
    // enumerator, and 4 is Android's value for high importance.
    EXPECT_EQ(m_Phone->Notifications().m_Channels.at("FreeGift"), (NotificationCentre::Channel{"Gifts", 4}));
}

TEST_F(NotificationsTest, TheAgentNumbersAlarmsUpToItsLimitAndRefusesWhatJavaCannotHold)
{
    // An 8-bit number is not among the types that the agent passes on. The refusal uses up no
    // number either, as the first alarm below is still "notify:0".
    LocalNotification notification{.fireDate = Clock::LocalNow() + 1h, .userInfo = {{"bad", std::uint8_t(1)}}};
    EXPECT_THROW(LocalNotificationAgent::Schedule(notification), std::invalid_argument);

    notification.userInfo = {{"level", 3}, {"times", std::vector<std::int64_t>{1, 2}}};
    // Fills the numbers 0 to 255; one more is refused instead of overwriting an alarm.
    for (int id = 0; id < LocalNotificationAgent::maxNotifications; ++id)
        LocalNotificationAgent::Schedule(notification);
    EXPECT_THROW(LocalNotificationAgent::Schedule(notification), std::length_error);
    EXPECT_EQ(Alarms().front().link, "notify:0");
    EXPECT_EQ(Alarms().back().link, "notify:255");
    EXPECT_EQ(Alarms().back().userInfo.at("level"), "3");

    LocalNotificationAgent::CancelAll();
    // Cancelling starts the numbering again at 0.
    LocalNotificationAgent::Schedule(notification);
    ASSERT_EQ(Alarms().size(), 1u);
    EXPECT_EQ(Alarms()[0].id, 0);
}

TEST_F(NotificationsTest, AlarmsOutliveTheGameAndGoOffInTheBackground)
{
    Manager().PlayerResponse_AllowNotifications();
    Manager().ScheduleNotification("Gift", "soon", 60, FreeGift);
    Manager().ScheduleNotification("Gift", "tomorrow at five", 86400, FreeGift, false, {}, true);
    m_Engine->SetPaused(true);
    Clock::Skip(61);
    // Switched off so that coming back leaves the second alarm in place for the checks below.
    Manager().m_CancelAllScheduledNotificationsOnGameStart = false;
    m_Engine->SetPaused(false);
    EXPECT_EQ(m_Log.Count("notification 0 on FreeGift: Zarvy Basketball: soon"), 1);

    // Boots without a manager, so nothing cancels the alarm and its survival can be seen. Launch
    // then adds a manager with the default setting, which clears it.
    Boot();
    ASSERT_EQ(Alarms().size(), 1u);
    EXPECT_EQ(TimeOf(Alarms()[0]), Today + days(1) + 17h);
    Launch();
    EXPECT_TRUE(Alarms().empty());
}

TEST_F(NotificationsTest, TheLaunchingNotificationCountsOnlyWithADeepLink)
{
    const JavaObject userInfo = JavaObject::New("android.os.Bundle");
    const JavaObject extras = JavaObject::New("android.os.Bundle");
    EXPECT_EQ(LocalNotificationAgent::GetTriggeredNotificationUserInfo(), std::nullopt);

    userInfo.Call("putInt", "level", 3);
    // The user info is a bundle inside the extras, under a key that the receiver's class supplies.
    extras.Call("putBundle", JavaClass("com.varnow.notifications.Receiver").GetStatic<std::string>("USERINFO_EXTRA"),
                userInfo);
    JavaClass("com.varnow.zarvybasketball.LauncherActivity").GetStatic<JavaObject>("intentExtras").Call("set", extras);
    EXPECT_EQ(LocalNotificationAgent::GetTriggeredNotificationUserInfo(), std::nullopt);

    // Goes into the bundle that the extras already hold, so they need not be set again. Without
    // this entry the level alone did not count.
    userInfo.Call("putString", "deepLink", "gift");
    EXPECT_EQ(LocalNotificationAgent::GetTriggeredNotificationUserInfo(),
              (LocalNotificationAgent::UserInfo{{"deepLink", "gift"}, {"level", "3"}}));
    LocalNotificationAgent::ClearAllNotifications();
    EXPECT_EQ(LocalNotificationAgent::GetTriggeredNotificationUserInfo(), std::nullopt);
}
