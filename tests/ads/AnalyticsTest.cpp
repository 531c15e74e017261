/*
 * Checks which analytics records are written, and when, by reading them back from the file shared
 * by the local services. AnalyticsTest launches a manager with local game and usage services and
 * looks at consent, sessions, new players, play time and the file's own size limit and disk
 * errors. RemoteConfigTest puts a configuration file in place, lets the component fetch it, and
 * counts how often the tunables are refreshed. Stored settings and files last over launches within
 * a test, which is how restarts are checked.
 */
#include "ads/cAnalyticsManager.h"
#include "ads/cFirebaseRemoteConfig.h"
#include "ads/cFlurrySetup.h"
#include "app/privacy/cPrivacyHelper.h"
#include "engine/core/Strings.h"
#include "engine/storage/StoredSettings.h"
#include "game/cMasterManager.h"
#include "platform/analytics/AnalyticsFile.h"
#include "platform/analytics/LocalGameAnalytics.h"
#include "platform/analytics/LocalRemoteConfig.h"
#include "platform/analytics/LocalUsageAnalytics.h"
#include "run/tuning/cTweakablesManager.h"
#include "support/PhoneTest.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace
{
using Texts = std::vector<std::string>;

class AnalyticsTest : public PhoneTest
{
protected:
    // Quits while m_Game and m_Usage still exist, as members are destroyed after this body and the
    // components may use them until then.
    ~AnalyticsTest() override { m_Engine->Quit(); }

    // Each call is a new launch of the game, with fresh services. An empty usageKey leaves usage
    // analytics without a key.
    cAnalyticsManager& Launch(std::string usageKey = "key")
    {
        Boot();
        m_Game.emplace();
        m_Usage.emplace();
        // Puts the test's player in a zone where consent must be asked for, so nothing may be
        // recorded until a test gives it.
        Add<cPrivacyHelper>([](cPrivacyHelper& privacy) { privacy.m_EUZoneStrings = {"UTC"}; });
        Add<cFlurrySetup>([&](cFlurrySetup& setup) { setup.m_googleStoreApiKey = usageKey; });
        auto& manager = Add<cAnalyticsManager>();
        Step();
        return manager;
    }

    std::optional<LocalGameAnalytics> m_Game;
    std::optional<LocalUsageAnalytics> m_Usage;
};

// Counts how often the tweakables manager asks for its values to be read again.
struct Consumer : Trackable, ITweakable
{
    void UpdateTweakables() override { ++updates; }

    int updates = 0;
};

class RemoteConfigTest : public PhoneTest
{
protected:
    // Answers how often the fetch had the tunables read again.
    int Fetch(std::string_view file)
    {
        // The file has to be there before the component is added, since that starts the fetch.
        EXPECT_TRUE(Files::Replace(Paths::Data() / "remote-config.json", file));
        Add<cMasterManager>();
        Consumer consumer;
        Add<cTweakablesManager>().RegisterForTweakablesUpdate(&consumer);
        Step();
        // Drops updates from registering and from the first frame, so the result counts those of
        // the fetch alone.
        consumer.updates = 0;
        Add<cFirebaseRemoteConfig>({}, cFirebaseRemoteConfig::ObjectName);
        Step(5);
        return consumer.updates;
    }

    static cFirebaseRemoteConfig& Config() { return *cFirebaseRemoteConfig::ms_Instance; }
};
} // namespace

TEST_F(AnalyticsTest, EventsFlowOnlyWhileTheLastAnswerIsYes)
{
    cAnalyticsManager& manager = Launch();
    manager.LogVideoUnavailable("unasked");
    cPrivacyHelper::SetConsentGiven(false);
    manager.LogVideoUnavailable("refused");
    // Not even an empty file may appear before the first yes.
    EXPECT_FALSE(Files::Exists(AnalyticsFile::Location()));

    // The first two rounds each leave a choice and, within the 121 seconds, one frame rate
    // average. The third leaves nothing, as the last answer is then no.
    for (const bool consent : {true, true, false})
    {
        cPrivacyHelper::SetConsentGiven(consent);
        manager.LogAdvertRemovalScreen(cAnalyticsManager::eAdvertRemoval::Video);
        Wait(121);
    }
    EXPECT_EQ(AnalyticsRecords("game-analytics", "name"),
              (Texts{"AdsPopup:Choice:Video", "FrameRate:Average", "AdsPopup:Choice:Video", "FrameRate:Average"}));
    // The second yes changes nothing, so it must not open a second session.
    EXPECT_EQ(AnalyticsRecords("usage-analytics"), Texts{"session"});
}

TEST_F(AnalyticsTest, UsageAnalyticsNeedsAKeyAndReportsASessionThatNeverEnded)
{
    Launch("");
    cPrivacyHelper::SetConsentGiven(true);
    EXPECT_EQ(AnalyticsRecords("usage-analytics"), Texts{});

    // The consent from the first launch still holds, so these two launches record one session
    // each.
    Launch();
    Launch();
    // Ends the service before the file is planted. Otherwise the next Launch would end it after
    // that, when emplace replaces it, and could take the file away.
    m_Usage.reset();
    // A session.open file found at launch means that the last session never ended; a crash is
    // recorded ahead of the new session.
    ASSERT_TRUE(Files::Replace(Paths::Data() / "session.open", "0.9"));
    Launch();
    EXPECT_EQ(AnalyticsRecords("usage-analytics"), (Texts{"session", "session", "crash", "session"}));
}

TEST_F(AnalyticsTest, APlayerIsNewOnlyUnderTheVersionThatTheyStartedWith)
{
    cPrivacyHelper::SetConsentGiven(true);
    Launch();
    EXPECT_EQ(StoredSettings::GetString("prefs_original_version"), "0.1");
    // Too late to count: the first launch has already stored an original version, so the next one
    // still reports "Updated".
    cAnalyticsManager::FlagNewUser();
    Launch();
    // With no stored version the flag takes hold, and the last launch reports "New".
    StoredSettings::DeleteKey("prefs_original_version");
    cAnalyticsManager::FlagNewUser();
    Launch();
    EXPECT_EQ(AnalyticsRecords("game-analytics", "dimension01"), (Texts{"Updated", "Updated", "New"}));
}

TEST_F(AnalyticsTest, PlayTimeAddsUpOverLaunchesAndNeverRunsBackwards)
{
    // A stored time that cannot be read counts as zero; 14 seconds later the player is still in
    // the lowest class.
    StoredSettings::SetString("PLAY_TIME", "not a number");
    cAnalyticsManager& manager = Launch();
    Clock::Skip(14);
    EXPECT_EQ(manager.GetTimePlayedCategory(), "< 15 seconds");
    // The bounds belong to the class above: exactly 15 seconds is already "15-30 seconds".
    Clock::Skip(1);
    EXPECT_EQ(manager.GetTimePlayedCategory(), "15-30 seconds");

    Launch();
    // The clock goes back during a session. The launch after it must add nothing, and must not
    // take away the 15 seconds saved before.
    Clock::Skip(-1000);
    Launch();
    // Three days are 259200 seconds, and 15 of them were played already, so the sum lands exactly
    // on the bound.
    Clock::Skip(259200 - 15);
    EXPECT_EQ(Launch().GetTimePlayedCategory(), "3+ days");
    EXPECT_EQ(StoredSettings::GetString("PLAY_TIME"), "259200");
}

TEST_F(AnalyticsTest, TheFileKeepsItsNewestWholeRecordsWithinItsLimit)
{
    for (int index = 0; index < 400; ++index)
        AnalyticsFile::Append("test", std::to_string(index), {{"padding", std::string(1000, 'x')}});
    EXPECT_LE(std::filesystem::file_size(AnalyticsFile::Location()), AnalyticsFile::SizeLimit);
    const Texts kept = AnalyticsRecords("test");
    EXPECT_GT(kept.size(), 100u);
    // Ties the first record kept to the number kept: if 150 remain, the first must be "250". A gap
    // or a loss at the newer end would break this.
    EXPECT_EQ(kept.front(), std::to_string(400 - kept.size()));
}

// Whatever the size of the log, as a sparse file that a broken disk or program left may have any, a trim reads only the
// end that it keeps and keeps whole records of it. A record that a kill cut short is ended before the next, which is
// then whole too.
TEST_F(AnalyticsTest, ALogOfAnySizeKeepsItsNewestWholeRecordsAndACutOneCostsNoOther)
{
    constexpr std::uintmax_t Terabyte = std::uintmax_t{1} << 40;
    const std::string cut = R"({"time": 5, "service": "test", "ki)";
    // The numbers follow from a kept end of 131072 bytes. That is 1024 records of 128 bytes, or
    // 1310 of 100 bytes, since the 1311th would be only partly inside. A cut record takes some of
    // those bytes, which leaves 1023 whole ones.
    const struct
    {
        const char* log;
        std::uintmax_t zeros; // bytes of a hole that comes first
        int records, length;  // each of `length` bytes with its line's end
        bool isCut;
        int firstKept;
    } cases[] = {
        {"whole records, a record after the kept half", 0, 2100, 128, false, 2100 - 1024},
        {"a terabyte, then records", Terabyte, 3000, 100, false, 3000 - 1310},
        {"a terabyte, then records and a cut one", Terabyte, 2100, 128, true, 2100 - 1023},
        {"a record and a cut one", 0, 1, 128, true, 0},
        {"a cut one alone", 0, 0, 128, true, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.log);
        const Path file = AnalyticsFile::Location();
        ASSERT_TRUE(Files::Replace(file, ""));
        // Growing the file leaves a hole that takes no disk space, so a terabyte costs neither
        // room nor time.
        std::filesystem::resize_file(file, c.zeros);
        {
            std::ofstream log(file, std::ios::app | std::ios::binary);
            for (int index = 0; index < c.records; ++index)
            {
                const std::string start = R"({"time": 5, "service": "test", "kind": ")" + std::to_string(index) + '"';
                // The 17 are the bytes around the padding: 14 to open it and 3 for the closing
                // quote, the brace and the line's end. Each line is thus exactly c.length bytes.
                log << start << R"(, "padding": ")" << std::string(c.length - start.size() - 17, 'x') << "\"}\n";
            }
            log << (c.isCut ? cut : "");
        }
        AnalyticsFile::Append("test", "next", {});

        EXPECT_LE(std::filesystem::file_size(file), AnalyticsFile::SizeLimit);
        std::vector<std::string> lines = Split(Files::Read(file).value_or(""), '\n');
        EXPECT_EQ(lines.back(), "") << "the log ends with a whole record";
        lines.pop_back();
        // The records kept, plus the one just appended, plus the cut one where there is one.
        const std::size_t expected = std::size_t(c.records - c.firstKept + (c.isCut ? 2 : 1));
        EXPECT_EQ(lines.size(), expected);
        // The checks below index lines by these numbers and would run past its end if there were
        // fewer.
        if (lines.size() != expected)
            continue;
        EXPECT_EQ(Json::parse(lines.back())["kind"], "next");
        EXPECT_EQ(lines.end()[-2] == cut, c.isCut) << "a cut record stays on a line of its own";
        for (int index = c.firstKept; index < c.records; ++index)
            EXPECT_EQ(Json::parse(lines[std::size_t(index - c.firstKept)])["kind"], std::to_string(index));
    }
}

TEST_F(AnalyticsTest, AFullDiskIsLoggedAtItsFirstRefusalAndAtTheFirstRecordThatLandsAfterIt)
{
    const Path file = AnalyticsFile::Location(), aside = Path(file) += ".aside";
    std::error_code missing; // the first time, there are no records to put aside
    for (int time = 0; time < 2; ++time)
    {
        std::filesystem::rename(file, aside, missing);
        // Linux's /dev/full refuses each write as a full disk would, so the link makes appending
        // fail without filling anything.
        std::filesystem::create_symlink("/dev/full", file);
        for (int record = 0; record < 5; ++record)
            AnalyticsFile::Append("test", "refused", {});
        std::filesystem::remove(file);
        std::filesystem::rename(aside, file, missing);
        for (int record = 0; record < 3; ++record)
            AnalyticsFile::Append("test", "landed", {});
    }
    // Ten refusals and six landed records make just two lines of each kind, one for each round:
    // the log tells of the change, not of each record.
    EXPECT_EQ(m_Log.Count("Cannot add to " + file.string()), 2);
    EXPECT_EQ(m_Log.Count("Added to " + file.string() + " again"), 2);
    EXPECT_EQ(AnalyticsRecords("test"), Texts(6, "landed"));
}

TEST_F(AnalyticsTest, ALogThatCannotBeReadForItsTrimIsLeftAsItWasAndStopsNothing)
{
    const Path file = AnalyticsFile::Location();
    // The text around the padding is 16 bytes long, which makes the file exactly as large as the
    // limit.
    const std::string full = R"({"padding": ")" + std::string(AnalyticsFile::SizeLimit - 16, 'x') + "\"}\n";
    ASSERT_TRUE(Files::Replace(file, full)); // so that the next record trims it
    {
        const DiskFault fault({Files::Step::Read});
        for (int record = 0; record < 3; ++record)
            AnalyticsFile::Append("test", "the trim's", {});
    }
    AnalyticsFile::Append("test", "readable again", {}); // but not until the game starts again
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print the whole log on a failure.
    EXPECT_TRUE(Files::Read(file) == full);
    // Four records were refused, but the failure is logged once.
    EXPECT_EQ(m_Log.Count("Cannot read " + file.string()), 1);
    EXPECT_TRUE(Files::Replace(Paths::Data() / "saved.json", "{}")) << "the player's files are written as ever";
}

TEST_F(RemoteConfigTest, AValueThatIsNoIntegerIsSkippedAndTheRestGoesOn)
{
    LocalRemoteConfig service;
    EXPECT_EQ(Fetch(R"({"a": 1, "b": "words", "c": 4294967298, "d": true})"), 1);
    // The text and the boolean leave no record, yet "c", which comes after the text, is still
    // reached.
    EXPECT_EQ(AnalyticsRecords("remote-config", "value"), (Texts{"1", "4294967298"}));

    int number = 0;
    bool flag = false;
    // 4294967298 is 2 to the power of 32, plus 2. Read as an int it keeps its low 32 bits, which
    // are 2.
    EXPECT_TRUE(Config().TryGetValue("c", number) && number == 2);
    EXPECT_TRUE(Config().TryGetValue("d", flag) && flag);
    EXPECT_FALSE(Config().TryGetValue("b", number) || Config().TryGetValue("b", flag) ||
                 Config().TryGetValue("e", number));
    EXPECT_EQ(m_Log.Errors(), Texts{});
}

TEST_F(RemoteConfigTest, AFailedFetchRefreshesNothingButStillAsksForTheInstanceId)
{
    LocalRemoteConfig service;
    int requests = 0;
    // Gives the current activity a method that counts its calls. It must be there before Fetch,
    // which makes the component call it.
    LocalObject::From<LocalObject>(JavaClass(JavaMachine::PlayerClass).GetStatic<JavaValue>("currentActivity"))
        .Method("fetchFirebaseInstanceID", [&] { ++requests; });
    EXPECT_EQ(Fetch("{damaged"), 0);
    EXPECT_EQ(m_Log.Count("Fetch failed for unknown reason."), 1);
    EXPECT_EQ(requests, 1);
}

TEST_F(RemoteConfigTest, DependenciesThatCannotBeFixedEndTheStartUp)
{
    struct Unfixable : LocalRemoteConfig
    {
        DependencyStatus CheckDependencies() override { return DependencyStatus::UnavailableDisabled; }
    } service;
    // The file is a good one, so nothing but the answer about the dependencies can have stopped
    // the fetch.
    EXPECT_EQ(Fetch(R"({"a": 1})"), 0);
    EXPECT_EQ(m_Log.Errors(), Texts{"Could not resolve all Firebase dependencies: UnavailableDisabled"});
}
