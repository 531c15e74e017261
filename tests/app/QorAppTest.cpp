/*
 * Tests the application object that PhoneTest keeps running: its version numbers, its reachability
 * events, its install id and its links. Tests that add an app of their own do so while the
 * resource can still be set, in Add's callback. Reachability is polled as time passes, and waiting
 * 3.1 seconds covers one poll.
 */
#include "platform/crypto/Crypto.h"
#include "support/PhoneTest.h"

using enum QorApp::eOnlineStatus;
using QorAppTest = PhoneTest;

TEST_F(QorAppTest, ReadsItsVersionsAndSurvivesABadResource)
{
    const struct
    {
        std::string body;
        int build;
        std::string text;
    } cases[] = {{"<P4>1234</P4><StringVersionBuild>2</StringVersionBuild><TestFlightVersion>7</TestFlightVersion>",
                  1234, "1.4.2 (7)"},
                 {"<P4>x</P4><TestFlightVersion>7</TestFlightVersion>", 0, "1.4 (7)"},
                 {"<P4>5</P4>", 5, "1.4 (0)"},
                 {"<P4>5</P3>", 0, ""}};
    for (const auto& c : cases)
    {
        // The old app has to go first, since a second one would destroy itself, as the next test
        // shows.
        DestroyImmediate(&App().Object());
        Add<QorApp>([&](QorApp& app) {
            app.m_VersionXML =
                "<Version><StringVersionMajor>1</StringVersionMajor><StringVersionMinor>4</StringVersionMinor>" +
                c.body + "</Version>";
        });
        EXPECT_EQ(App().m_P4Version, c.build) << c.body;
        EXPECT_EQ(App().m_BundleVersion, c.text) << c.body;
    }
    // Only the malformed resource is logged as an error. It came last, so the app that is polled
    // next is the one that failed to read it.
    EXPECT_EQ(m_Log.Errors().size(), 1u);
    Wait(3.1f);
    EXPECT_TRUE(App().IsOnline()) << "the wake went on to start the poll";
}

TEST_F(QorAppTest, ALaterCopyDestroysItselfAndTheFirstKeepsServing)
{
    QorApp& first = App();
    // Turns empty when its object is destroyed, so it can be checked without touching a dead
    // object.
    Ref<GameObject> copy;
    Add<QorApp>([&](QorApp& app) {
        app.m_VersionXML = "<Version><P4>7</P4></Version>";
        copy = &app.Object();
    });
    EXPECT_FALSE(copy);
    EXPECT_EQ(&App(), &first);
    EXPECT_EQ(App().m_P4Version, 100);

    int changes = 0;
    QorApp::OnReachabilityChanged.Subscribe(&App(), [&](auto, bool) { ++changes; });
    Wait(3.1f);
    // A copy that had left its own poll running could make this 2.
    EXPECT_EQ(changes, 1) << "one poll";
}

TEST_F(QorAppTest, ReportsEachChangeOfReachabilityOnce)
{
    int reachability = 0;
    m_Phone->DefineClass(JavaMachine::PlayerClass).Method("getReachability", [&] { return reachability; });
    std::vector<std::pair<QorApp::eOnlineStatus, bool>> heard;
    QorApp::OnReachabilityChanged.Subscribe(&App(), [&](auto status, bool was) { heard.emplace_back(status, was); });

    // The first 0 is no news, as the app starts out offline, and neither is the second 2. Polled
    // values 2, 1 and 0 stand for WiFi, 3G and none.
    for (const int next : {0, 2, 2, 1, 0})
    {
        reachability = next;
        Wait(3.1f);
    }
    for (const char* text : {"", "wifi", "1"})
        App().Object().Send({"onReachabilityChanged", text});

    // The flag is true just for the steps out of being offline. The three messages together add
    // only the last event.
    EXPECT_EQ(heard, (decltype(heard){{ONLINE_STATUS_WIFI, true},
                                      {ONLINE_STATUS_3G, false},
                                      {ONLINE_STATUS_NONE, false},
                                      {ONLINE_STATUS_WIFI, true}}));
}

TEST_F(QorAppTest, KeepsItsInstallIdAndReplacesOnlyAFileThatHoldsNone)
{
    const Path file = Paths::Data() / "qauid.txt";
    // The third has 32 hex digits, but its one hyphen is in the wrong place.
    for (const char* useless : {"", "not a GUID\n", "0123-456789abcdef0123456789abcdef"})
    {
        ASSERT_TRUE(Files::Replace(file, useless));
        const std::string id = QorApp::GetUniqueID();
        EXPECT_EQ(ParseGuid(id), id);
        EXPECT_EQ(Files::Read(file), id + "\n");
        EXPECT_EQ(QorApp::GetUniqueID(), id);
    }

    // Digits without hyphens are accepted: the id comes back in lower case with hyphens, while the
    // file keeps its bytes, second line included.
    const std::string bare = "0123456789ABCDEF0123456789abcdef\r\nsecond line";
    ASSERT_TRUE(Files::Replace(file, bare));
    EXPECT_EQ(QorApp::GetUniqueID(), "01234567-89ab-cdef-0123-456789abcdef");
    EXPECT_EQ(Files::Read(file), bare);
}

TEST_F(QorAppTest, FindsTheMajorVersionAtTheEndOfTheSystemsName)
{
    // The number must belong to a run of digits and dots that ends the name with a digit. "iOS
    // 12.4.1" gives its first part, 12, while a closing bracket or a final dot gives -1.
    const std::pair<const char*, int> cases[] = {{"iOS 12.4.1", 12},       {"17", 17},      {"v.9.1", 9},
                                                 {"Android (API 33)", -1}, {"iOS 12.", -1}, {"", -1}};
    for (const auto& [name, major] : cases)
    {
        m_Phone->DefineClass(JavaMachine::PlayerClass).Getter("getOperatingSystem", name);
        EXPECT_EQ(App().GetIOSMajorVersionNumber(), major) << name;
    }
}

TEST_F(QorAppTest, KnowsInstalledAppsAndOpensOnlyWebAndStoreLinks)
{
    EXPECT_TRUE(App().IsAppInstalled("com.varnow.zarvybasketball"));
    EXPECT_FALSE(App().IsFacebookAppInstalled());

    Phone::OpenURL(App().SHARE_APP_URL());
    Phone::OpenURL("file:///etc/passwd");
    Phone::OpenURL("--help");
    // Of the three calls only the store link gets through; the file link and the text that looks
    // like a command-line option are dropped.
    EXPECT_EQ(m_Log.Count("Phone: opening"), 1);
    EXPECT_EQ(m_Log.Count("opening https://store.example/store/apps/details?id=com.varnow.zarvybasketball"), 1);
}
