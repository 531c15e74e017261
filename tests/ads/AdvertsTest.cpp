/*
 * Runs the advert code on a simulated phone against a local advert host and checks what a caller
 * or player would notice: answers, durations, log lines, audio changes and rewards. Launch builds
 * the scene, in which one object named "Adverts" carries both the front and its manager, so that
 * callbacks sent to that name reach the manager. The tests then drive either of the two, move time
 * on with Step, Wait or Clock::Skip, and read the results. The last test needs no launch, as it
 * calls the trunk's static client functions directly.
 */
#include "ads/AdFrameworkInterface.h"
#include "ads/AdFrameworkManager.h"
#include "ads/QorAppTrunkInterface.h"
#include "app/privacy/cPrivacyHelper.h"
#include "platform/adverts/LocalAdverts.h"
#include "support/PhoneTest.h"

namespace
{
// The front and the manager over the real plugin library.
class AdvertsTest : public PhoneTest
{
protected:
    // The engine quits in the destructor's body because m_Host is destroyed right after it;
    // components that shut down can still reach the host.
    ~AdvertsTest() override { m_Engine->Quit(); }

    // Starts the game with the given JSON settings. A second call within one test acts as a
    // restart, and emplace then puts a new host in place of the old one.
    void Launch(std::string_view settings = "{}")
    {
        Boot(settings);
        m_Host.emplace();
        // With this zone list, a test that sets the time zone "Europe/Berlin" gets a player who
        // must first be asked for consent; the others launch without that wait.
        Add<cPrivacyHelper>([](cPrivacyHelper& privacy) { privacy.m_EUZoneStrings = {"Europe"}; });
        Add<AdFrameworkInterface>(
            [](AdFrameworkInterface& front) {
                front.m_RewardCallbackObject = "Adverts";
                front.m_RewardGivenFunction = "RewardGivenCallBack";
                front.m_AdvertHasAudioFunction = "AdvertHasAudioCallBack";
                // The manager sits on the front's own object, whose name is the one given as
                // m_RewardCallbackObject.
                front.Object().AddComponent<AdFrameworkManager>().m_AdNetworkInterface = front;
            },
            "Adverts");
        // Each audio event adds one character, so "10" means that sound went on once and off once,
        // in that order.
        AdFrameworkManager::AdvertsHaveAudio.Subscribe(&Manager(), [this](bool on) { m_Audio += on ? '1' : '0'; });
        Step();
    }

    // Steps frame by frame until the manager reports no advert, and turns the frames into seconds.
    // The limit of 1000 frames makes an advert that never ends fail an expectation instead of
    // hanging the test.
    float SecondsUntilInactive()
    {
        int frames = 0;
        for (; Manager().IsActive() && frames < 1000; ++frames)
            Step();
        return float(frames) * FrameTime;
    }

    static AdFrameworkInterface& Front() { return *AdFrameworkInterface::ms_Instance; }
    static AdFrameworkManager& Manager() { return *AdFrameworkManager::m_Instance; }

    std::optional<LocalAdverts> m_Host;
    std::string m_Audio;
};

// Calls every wrapper that answers, and says whether any gave more than false, 0 or none.
bool AnyWrapperAnswers(AdFrameworkInterface& f)
{
    const std::string at = "Retry";
    // These wrappers give no result to collect. They are called all the same, so that a missing
    // entry point behind any of them would show up in the log.
    f.SetDeviceOrientation(true), f.EnableVideoLogMessages(true), f.ShowNetworkStatus(), f.SetTimerEvent(at);
    f.EnableOfferWallVCSCheck(true, 1), f.CacheBanner(), f.HideBanner(), f.SetBannerBlockTime(5), f.SetNewData("{}");
    f.SetInterstitialBlockTime(5), f.ResetInterstitialShownCounter(at, true);
    const int numbers[] = {f.IsActive(),
                           f.GetTimerEvent(at),
                           f.ShowInterstitial(at),
                           f.CanShowInterstitial(at),
                           f.HasInterstitialCache(),
                           f.GetInterstitialAvailableTime(at),
                           f.GetTimeSinceInterstitial(),
                           f.GetInterstitialsRemaining(at),
                           f.GetInterstitialBlockTime(),
                           f.GetInterstitialSkipCount(at),
                           f.GetInterstitialsWillBlockTime(),
                           f.GetInterstitialBlockedByInterstitialTime(),
                           f.GetInterstitialBlockedByRewardedVideoTime(),
                           f.CanShowRewardedVideo(at),
                           f.ShowRewardedVideo(at, at),
                           f.HasRewardedVideoCache(),
                           f.GetRewardedVideoAvailableTime(at),
                           f.GetTimeSinceRewardedVideo(),
                           f.GetRewardedVideosRemaining(at),
                           f.GetRewardForNonPremiumCurrency(at),
                           f.GetRewardValueForLocation(at),
                           f.GetVideosWillBlockTime(),
                           f.ShowOfferWall(at),
                           f.CanShowOfferWall(at),
                           f.ShowBanner(at),
                           f.GetBannerBlockTime()};
    const AdFrameworkInterface::Reply texts[] = {f.TestCanShowInterstitial(at),
                                                 f.GetInterstitialLocations(),
                                                 f.GetRewardCurrencyForLocation(at),
                                                 f.GetRewardFallbackForLocation(at),
                                                 f.TestCanShowRewardedVideo(at),
                                                 f.GetRewardedVideoLocations(),
                                                 f.TestCanShowOfferWall(at),
                                                 f.GetOfferWallLocations(),
                                                 f.TestCanShowBanner(at),
                                                 f.GetBannerLocations()};
    // Any number other than 0 counts as an answer, a negative one too, and so does an empty text,
    // since only nullopt means none.
    return std::ranges::any_of(numbers, std::identity()) ||
           std::ranges::any_of(texts, &AdFrameworkInterface::Reply::has_value);
}
} // namespace

TEST_F(AdvertsTest, ThePluginExportsEveryEntryAndWithoutItAllAnswerNothing)
{
    Launch();
    EXPECT_TRUE(AnyWrapperAnswers(Front()));
    EXPECT_EQ(Front().GetInterstitialLocations(), "StageComplete,Retry,Settings,CharSelect");
    // A list that the plugin does not give is nullopt, which callers can tell from an empty list.
    EXPECT_EQ(Front().GetBannerLocations(), std::nullopt);

    // Checked before the second launch, which names a plugin that does not exist and so must log
    // missing entries.
    EXPECT_EQ(m_Log.Count("entry point"), 0);
    Launch(R"({"advert_plugin": "Absent"})");
    EXPECT_FALSE(AnyWrapperAnswers(Front()));
    EXPECT_FALSE(Manager().IsActive());
    EXPECT_EQ(m_Log.Count("_AdFramework_isActive not found"), 1);
}

TEST_F(AdvertsTest, NothingIsReadyBeforeAnAnswerOfEitherKindOrWithoutFill)
{
    Launch(R"({"time_zone": "Europe/Berlin"})");
    EXPECT_FALSE(Manager().CanShowRewardedVideo("Locker"));
    // A refusal is an answer too: the video that was held back a moment ago can be shown after it.
    cPrivacyHelper::SetConsentGiven(false);
    EXPECT_TRUE(Manager().CanShowRewardedVideo("Locker"));
    Front().ShowNetworkStatus();
    EXPECT_EQ(m_Log.Count("consent refused"), 1);

    // Without fill there is nothing to show, so both kinds of advert report failure instead of
    // opening an empty one.
    Launch(R"({"advert_fill": false})");
    EXPECT_FALSE(Manager().ShowRewardedVideo("Locker", "LockerAds") || Front().ShowInterstitial("Retry"));
}

TEST_F(AdvertsTest, AVideoPaysBeforeItEndsAndASkippedOnePaysNothing)
{
    Launch();
    Front().SetNewData(R"({"ads": {"nonpremium": {"exact_DisableAds": 10}}})");
    // The damaged amount must not replace the good one, which is why the reward below is still 10.
    Front().SetNewData(R"({"ads": {"nonpremium": {"exact_DisableAds": "damaged"}}})");

    ASSERT_TRUE(Manager().ShowRewardedVideo("DisableAds", "DisableAds"));
    // Two adverts never overlap: while the video runs, the interstitial is turned down.
    EXPECT_FALSE(Front().ShowInterstitial("Retry"));
    Wait(2.5f);
    // The video lasts 5 seconds. After 2.5 of them the other 2.5 are shown rounded up, as 3.
    EXPECT_TRUE(Shows("Your reward comes in 3"));
    EXPECT_NEAR(SecondsUntilInactive(), 2.5f, 0.15f);
    // Read as soon as the manager turns inactive, with no further step, so the reward has to
    // arrive before the end of the video is reported.
    EXPECT_EQ(Manager().GetLastReward("DisableAds"), 10);
    EXPECT_EQ(Manager().GetLastReward("DisableAds"), 10) << "reading does not clear it";

    ASSERT_TRUE(Manager().ShowRewardedVideo("DisableAds", "DisableAds"));
    Press("Close");
    EXPECT_LT(SecondsUntilInactive(), 0.1f);
    // The skipped video clears the 10 of the one before; otherwise a caller would pay that out a
    // second time.
    EXPECT_EQ(Manager().GetLastReward("DisableAds"), 0);
    // Two videos, each with sound on and then off. The skipped one must send its "off" as well, or
    // the game would stay muted.
    EXPECT_EQ(m_Audio, "1010");
}

TEST_F(AdvertsTest, AVideoDoesNotRunWhileAnAlertHidesIt)
{
    Launch();
    App().ShowVersionUpdate();
    Step();
    ASSERT_TRUE(Manager().ShowRewardedVideo("Locker", "LockerAds"));
    // Ten seconds are twice the length of the video. That more than 4.5 seconds remain after the
    // alert is closed shows that its time stood still.
    Wait(10);
    Press("Alert0");
    EXPECT_GT(SecondsUntilInactive(), 4.5f);
}

TEST_F(AdvertsTest, InterstitialsKeepToSkipsGapsAndBlockTimeEvenAcrossARestart)
{
    Launch();
    EXPECT_EQ(Front().GetInterstitialSkipCount("StageComplete"), 2);
    // A skip count of 2 means that two requests are turned down and the third one shows.
    EXPECT_FALSE(Front().ShowInterstitial("StageComplete") || Front().ShowInterstitial("StageComplete"));
    EXPECT_TRUE(Front().ShowInterstitial("StageComplete"));
    EXPECT_NEAR(SecondsUntilInactive(), 3, 0.15f);
    EXPECT_EQ(m_Audio, "10");

    // The gap is measured from the end of the last interstitial: 88 seconds are too few and 90 are
    // enough.
    Clock::Skip(88);
    EXPECT_FALSE(Front().CanShowInterstitial("Retry"));
    Clock::Skip(2);
    EXPECT_TRUE(Front().CanShowInterstitial("Retry"));

    // An adstimer of 0 takes the gap away, so that the skips can be checked alone. Resetting with
    // true applies the offset, 3 - 2 = 1, and resetting with false gives the full count of 3.
    Front().SetNewData(R"({"ads": {"adstimer": 0, "skip": {"Retry": {"count": 3, "offset": 2}}}})");
    Front().ResetInterstitialShownCounter("Retry", true);
    EXPECT_EQ(Front().GetInterstitialSkipCount("Retry"), 1);
    Front().ResetInterstitialShownCounter("Retry", false);
    EXPECT_EQ(Front().GetInterstitialSkipCount("Retry"), 3);

    Front().SetInterstitialBlockTime(600);
    // The moment is fixed before the launch and set after it, so the time that the launch itself
    // takes does not enter the sum: 600 - 200 = 400 seconds remain.
    const Clock::Moment later = Clock::Now() + std::chrono::seconds(200);
    Launch();
    Clock::SetVirtual(later);
    EXPECT_EQ(Front().GetInterstitialBlockTime(), 400);
    EXPECT_FALSE(Front().ShowInterstitial("Settings"));
}

TEST_F(AdvertsTest, RewardMessagesAreReadLeniently)
{
    // Each round first sends this amount, so reading 7 afterwards means that the message under
    // test was ignored. No case may therefore expect 7 as its own result.
    constexpr int Unchanged = 7;
    // Fractions are cut towards zero, numbers in text are read, true is 1, null is 0 and a huge
    // value stops at INT32_MAX. An integer "error" does not spoil the reward next to it, but one
    // that is text does. Two possible amounts, an object as the amount, or a message that is no
    // JSON object leave the last reward as it was.
    const std::pair<const char*, int> cases[] = {{R"({"error": 3, "Key": 1.9, "extra": [1]})", 1},
                                                 {R"({"Key": -0.5})", 0},
                                                 {R"({"Key": "12"})", 12},
                                                 {R"({"Key": true})", 1},
                                                 {R"({"Key": null})", 0},
                                                 {R"({"Key": 1e300})", INT32_MAX},
                                                 {R"({"Key": 2, "Other": 3})", Unchanged},
                                                 {R"({"error": 5})", Unchanged},
                                                 {R"({"Key": 2, "error": "bad"})", Unchanged},
                                                 {R"({"Key": {}})", Unchanged},
                                                 {"[1]", Unchanged},
                                                 {"{", Unchanged}};
    Launch();
    for (const auto& [message, amount] : cases)
    {
        Manager().Object().Send({"RewardGivenCallBack", R"({"Key": 7})"});
        Manager().Object().Send({"RewardGivenCallBack", message});
        EXPECT_EQ(Manager().GetLastReward("Key"), amount) << message;
    }
}

TEST_F(AdvertsTest, ADestroyedFrontNoLongerHearsOfConsent)
{
    // In this zone consent is still open after the launch, so initialising has yet to happen when
    // the front is destroyed.
    Launch(R"({"time_zone": "Europe/Berlin"})");
    DestroyImmediate(&Front().Object());
    QorAppTrunkInterface::clientDestroy(); // it will not be there to do so when the application quits
    Step();
    cPrivacyHelper::SetConsentGiven(true);
    EXPECT_FALSE(Files::Exists(Paths::Data() / "qauid.txt")) << "initialising would have made the install id";
}

TEST_F(AdvertsTest, TheTrunkHearsEachEdgeOnceFromAnyNumberOfClients)
{
    std::string heard;
    // Stands in for the Java class and writes down the calls that reach it, so the order and the
    // number of calls can be compared as one text.
    m_Phone->DefineClass("com.varnow.qorapptrunk.a")
        .Method("p", [&] { heard += "start "; })
        .Method("q", [&](const JavaArray& args) { heard += args.at(0).As<bool>() ? "pause " : "resume "; })
        .Method("r", [&] { heard += "stop "; });

    // With no client awake yet, this must not reach Java.
    QorAppTrunkInterface::clientPause(false);
    QorAppTrunkInterface::clientAwake();
    QorAppTrunkInterface::clientAwake();
    // Only changes get through: the first false, the second true and the second false repeat the
    // state already reached, which leaves pause, resume, pause.
    for (const bool paused : {false, true, true, false, false, true})
        QorAppTrunkInterface::clientPause(paused);
    QorAppTrunkInterface::clientDestroy();
    QorAppTrunkInterface::clientDestroy();
    // The exchange also empties the text for the second half.
    EXPECT_EQ(std::exchange(heard, ""), "start pause resume pause stop ");

    QorAppTrunkInterface::clientAwake();
    // The client goes while the trunk is running, so a pause comes before the stop. Above, it was
    // already paused and got the stop alone.
    QorAppTrunkInterface::clientDestroy();
    EXPECT_EQ(heard, "start pause stop ");
}
