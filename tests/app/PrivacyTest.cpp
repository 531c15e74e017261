/*
 * Launches the consent helper in a chosen time zone and notes what its listeners hear, in order.
 * The listeners, the popup flags and the waiting state are reached through static members, so a
 * listener can register before a helper exists. The answer is stored and carries over to the next
 * launch.
 */
#include "app/privacy/cPrivacyHelper.h"
#include "support/PhoneTest.h"

namespace
{
struct Listener : Trackable, IPrivacyListener
{
    void OnConsentGiven(bool consented) override { heard += consented ? "yes " : "no "; }
    void OnConsentBypassed() override { heard += "bypassed "; }

    std::string heard;
};

class PrivacyTest : public PhoneTest
{
protected:
    // `early` registers before the helper wakes.
    void LaunchIn(std::string_view zone, Listener& early)
    {
        Boot(fmt::format(R"({{"time_zone": "{}"}})", zone));
        cPrivacyHelper::RegisterListener(&early);
        Add<cPrivacyHelper>([](cPrivacyHelper& helper) {
            // Differs in case from "Europe/Paris", which must match all the same.
            helper.m_EUZoneStrings = {"EUROPE/"};
            helper.m_AmericaZoneStrings = {"America"};
        });
    }
};
} // namespace

TEST_F(PrivacyTest, TheTimeZoneDecidesWhoIsAsked)
{
    const struct
    {
        const char* zone;
        bool european, american;
        const char* heard;
    } cases[] = {{"Europe/Paris", true, false, ""},
                 {"America/Chicago", false, true, ""},
                 {"Asia/Tokyo", false, false, "bypassed "}};
    for (const auto& c : cases)
    {
        Listener early, late;
        LaunchIn(c.zone, early);
        // By now the helper has decided, so a latecomer has to be told at once. Registering it
        // twice must not make it hear twice: in Tokyo it notes a single "bypassed ".
        cPrivacyHelper::RegisterListener(&late);
        cPrivacyHelper::RegisterListener(&late);

        SCOPED_TRACE(c.zone);
        EXPECT_EQ(cPrivacyHelper::m_bShowEuropeanPopup, c.european);
        EXPECT_EQ(cPrivacyHelper::m_bShowAmericanPopup, c.american);
        EXPECT_EQ(cPrivacyHelper::GetConsentRequired(), c.european || c.american);
        EXPECT_EQ(early.heard, c.heard);
        EXPECT_EQ(late.heard, c.heard);
        // Being passed over is not a choice, so this stays false in Tokyo too.
        EXPECT_FALSE(cPrivacyHelper::GetConsentChoiceMade());
    }
}

TEST_F(PrivacyTest, AnAnswerReachesLivingListenersAndOutlastsTheLaunch)
{
    Listener first, unregistered;
    LaunchIn("America/Chicago", first);
    cPrivacyHelper::RegisterListener(&unregistered);
    cPrivacyHelper::UnregisterPrivacyListener(&unregistered);
    // The temporary pointer destroys the listener at the end of this statement, without
    // unregistering it. The calls below must pass over it.
    cPrivacyHelper::RegisterListener(std::make_unique<Listener>().get()); // and destroyed

    cPrivacyHelper::SetConsentGiven(true);
    cPrivacyHelper::SetConsentGiven(false);
    EXPECT_EQ(first.heard, "yes no ");
    EXPECT_EQ(unregistered.heard, "");
    EXPECT_FALSE(cPrivacyHelper::m_bWaitingForConsent);

    Listener next;
    LaunchIn("America/Chicago", next);
    // The later answer won and is replayed to a listener of the next launch. Only the start of
    // what it hears is pinned down.
    EXPECT_TRUE(next.heard.starts_with("no "));
    EXPECT_FALSE(cPrivacyHelper::m_bWaitingForConsent);
    EXPECT_TRUE(cPrivacyHelper::m_bShowAmericanPopup) << "for when the settings show the page again";
}
