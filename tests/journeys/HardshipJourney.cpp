// Whatever goes wrong around the game, it stays playable and loses nothing that it had saved.

#include "app/notifications/LocalNotificationAgent.h"
#include "app/notifications/cUserNotificationManager.h"
#include "engine/Application.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"
#include "engine/core/MainThread.h"
#include "engine/storage/StoredSettings.h"
#include "game/cMasterManager.h"
#include "platform/analytics/AnalyticsFile.h"
#include "platform/inventory/StoreInventory.h"
#include "platform/java/Java.h"
#include "savedata/cSaveDataComponent_Player.h"
#include "savedata/cSaveDataManager.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <map>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
// While it lives, every file of this process is cut off after a few bytes.
class FullDisk
{
public:
    FullDisk() : m_Handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_Limit);
        const rlimit tiny{8, m_Limit.rlim_max};
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    }

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_Limit);
        std::signal(SIGXFSZ, m_Handler);
    }

private:
    void (*m_Handler)(int);
    rlimit m_Limit{};
};

// Root ignores permissions, so this thread, and those that it starts, give that power up for the time.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(Path folder) : m_Folder(std::move(folder))
    {
        syscall(SYS_capget, &m_Header, m_Powers.data());
        auto lesser = m_Powers;
        lesser[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        EXPECT_EQ(syscall(SYS_capset, &m_Header, lesser.data()), 0);
        SetWriting(std::filesystem::perm_options::remove);
    }

    ~ReadOnlyFolder()
    {
        SetWriting(std::filesystem::perm_options::add);
        syscall(SYS_capset, &m_Header, m_Powers.data());
    }

private:
    void SetWriting(std::filesystem::perm_options change) const
    {
        permissions(m_Folder, std::filesystem::perms::owner_write, change);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Folder))
            permissions(entry, std::filesystem::perms::owner_write, change);
    }

    Path m_Folder;
    __user_cap_header_struct m_Header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> m_Powers{};
};

class Hardship : public GameTest
{
protected:
    // The local services keep their data in the data folder, as they do for a player.
    static constexpr std::string_view AsInstalled = R"({"services_dir": ""})";

    using Progress = std::array<int, 4>; // best score, keys, characters, runs

    Progress Standing() const
    {
        const Observation seen = Look();
        return {seen.best, seen.keys, seen.owned, Hub().m_PlayerSave()->GetNumberOfCompletedRuns()};
    }

    Progress PlayARun(int levels)
    {
        m_Player->StartRun();
        for (int level = 0; level < levels; ++level)
        {
            m_Player->PlayLevel();
            m_Player->NextLevel();
        }
        m_Player->FailRun();
        m_Player->ReachTitle();
        return Standing();
    }

    Progress SaveSomeProgress()
    {
        LaunchToTitle(AsInstalled);
        return PlayARun(1);
    }

    void ExpectLaunchFinds(const Progress& saved, std::string_view settings = AsInstalled)
    {
        LaunchToTitle(settings);
        EXPECT_EQ(Standing(), saved);
    }

    void ExpectABetterRunThan(const Progress& saved) { EXPECT_GT(PlayARun(3)[0], saved[0]); }

    // Just under its limit, so that the next launch's first record has to trim it.
    void FillTheAnalyticsLog() const
    {
        const Path log = DataFolder() / "analytics.jsonl";
        const std::string records = Files::Read(log).value_or("");
        const std::string opening = R"({"padding": ")", closing = "\"}\n";
        ASSERT_LT(records.size(), AnalyticsFile::SizeLimit / 2 + 1000); // as the last launch's trim left it
        const std::size_t padding = AnalyticsFile::SizeLimit - records.size() - opening.size() - closing.size();
        ASSERT_TRUE(Files::Replace(log, records + opening + std::string(padding, 'x') + closing));
    }
};
} // namespace

TEST_F(Hardship, ADiskThatFillsDuringPlayAndStaysFull)
{
    ExpectError("Cannot write");
    const Progress saved = SaveSomeProgress();
    {
        const FullDisk full;
        ExpectABetterRunThan(saved);
        ExpectLaunchFinds(saved);
        ExpectABetterRunThan(saved);
        Close();
    }
    ExpectLaunchFinds(saved);
}

TEST_F(Hardship, AFirstLaunchOnAFullDiskSavesOnceThereIsRoom)
{
    ExpectError("Cannot write");
    Launch(AsInstalled, "another phone"); // leaves the settings file that the next launch reads
    Close();
    {
        const FullDisk full;
        LaunchToTitle(AsInstalled);
        ExpectABetterRunThan({});
    }
    ExpectLaunchFinds(PlayARun(1));
}

TEST_F(Hardship, AReadOnlyDataFolder)
{
    ExpectError("Cannot write");
    const Progress saved = SaveSomeProgress();
    Close();
    {
        const ReadOnlyFolder readOnly(DataFolder());
        ExpectLaunchFinds(saved);
        ExpectABetterRunThan(saved);
        Close();
    }
    ExpectLaunchFinds(saved);
}

TEST_F(Hardship, ADeadNetwork)
{
    constexpr std::string_view NobodyListens =
        R"({"content_hosts": ["localhost:1", "localhost:2"], "login_host": "localhost:1", "data_host": "localhost:1",
            "advert_fill": false, "services_dir": ""})";
    const Progress saved = SaveSomeProgress();
    ExpectLaunchFinds(saved, NobodyListens);
    ExpectABetterRunThan(saved);
    ExpectLaunchFinds(Standing());
}

TEST_F(Hardship, AClockSetBackDuringPlayAndBetweenLaunches)
{
    constexpr std::chrono::days Jump(400);
    const Progress saved = SaveSomeProgress();
    m_Player->Away(-double(std::chrono::seconds(Jump).count()));
    ExpectABetterRunThan(saved);

    const Progress later = Standing();
    Close();
    m_Now -= Jump;
    ExpectLaunchFinds(later);

    Close();
    m_Now += 2 * Jump;
    ExpectLaunchFinds(later);
}

TEST_F(Hardship, ARunPlayedOnAFullDiskIsKeptWholeWhenThereIsRoomBeforeTheQuit)
{
    ExpectError("Cannot write");
    const Progress saved = SaveSomeProgress();
    Progress shown;
    {
        const FullDisk full;
        shown = PlayARun(3);
        EXPECT_GT(shown[0], saved[0]);
    }
    Close();
    ExpectLaunchFinds(shown);
}

// A phone ends a game that it no longer shows without a word, and a player may quit in the middle of a run. Either way
// the next title shows the best that the results showed, and the run that never ended counts for nothing else.
TEST_F(Hardship, TheBestThatTheResultsShowedOutlivesAKillInTheBackgroundAndAQuitMidRun)
{
    constexpr std::string_view Killed = "killed in the background";
    const auto savedPoints = [] {
        using Stats = cSaveDataComponent_Player;
        return Hub().m_PlayerSave()->GetStatAsInt(Stats::eStats::PLAYER_SCORE, Stats::eStatType::SAVE_STAT);
    };
    LaunchToTitle();
    const Progress saved = PlayARun(1);
    const int points = savedPoints();

    m_Player->StartRun();
    m_Player->PlayLevel(Player::Shooting::Green); // earns no key, whose purchase event would save everything
    while (Look().best <= saved[0])
    {
        m_Player->NextLevel();
        m_Player->PlayLevel(Player::Shooting::Green);
    }
    const Progress shown = Standing();
    EXPECT_THAT(Look().texts, testing::Contains(std::to_string(shown[0])));

    m_Player->Away(5); // what the phone keeps of a game that it kills there is what was on the disk
    std::filesystem::copy(DataFolder(), DataFolder(Killed), std::filesystem::copy_options::recursive);
    m_Player->NextLevel(); // and the player quits while playing it
    for (const std::string_view phone : {std::string_view("phone"), Killed})
    {
        LaunchToTitle("{}", phone);
        EXPECT_EQ(Standing(), shown) << phone;
        EXPECT_THAT(Look().texts, testing::Contains(std::to_string(shown[0]))) << phone;
        EXPECT_EQ(savedPoints(), points) << phone;
    }
}

// Each owner of what the disk refuses writes its newest contents again: while the game runs, once the disk takes
// writes, and as the game quits, when the disk comes back only for the quit's last try.
TEST_F(Hardship, EachOwnerOfARefusedWriteWritesItsNewestContentsAgain)
{
    ExpectError("Cannot write");
    using Record = cSaveDataComponent::cSaveData;
    const auto save = [](int runs, const std::function<bool()>& write) {
        Hub().m_PlayerSave()->GetSaveData().m_NumberOfRunsCompleted = runs;
        EXPECT_FALSE(write());
    };
    const auto runs = [](const std::string& bytes) {
        return Record::Cast<cSaveDataComponent_Player::cSaveDataPlayer>(Record::FromStream(bytes))
            ->GetNumberOfCompletedRuns();
    };
    const auto number = [](const char* where) {
        return [where](const std::string& bytes) {
            return ParseJson(bytes).value_or(Json::object()).value(Json::json_pointer(where), 0);
        };
    };
    const struct
    {
        const char* owner;
        const char* file;
        std::function<void(int)> write;       // the owner's newest contents hold `n`
        std::function<int(std::string)> read; // the `n` of the file's bytes
        bool goesWithTheWorld;                // and so cannot write once it has gone
    } rows[] = {
        {"save record", "vnsvg01_player.vng",
         [&](int n) { save(n, [] { return cSaveDataManager::m_Instance->SaveGame("player"); }); }, runs, true},
        {"full save", "vnsvg01_player.vng",
         [&](int n) { save(n, [] { return cSaveDataManager::m_Instance->SaveGame(); }); }, runs, true},
        {"inventory", "inventory.json", [](int) { StoreInventory::GiveItem("currency_keys", 1); },
         number("/balances/currency_keys"), false},
        {"stored settings", "stored_settings.json", [](int n) { StoredSettings::SetInt("owed", n); }, number("/owed"),
         false},
        {"alarms", "alarms.json",
         [](int) {
             LocalNotificationAgent::Schedule(
                 {.alertBody = "owed", .fireDate = Clock::LocalNow() + std::chrono::hours(1)});
         },
         [](const std::string& bytes) {
             int owed = 0;
             for (const Json& alarm : ParseJson(bytes).value_or(Json::array()))
                 owed += alarm.value("text", "") == "owed";
             return owed;
         },
         false},
        {"game service's profile", "game_service.json",
         [](int n) { JavaClass("com.varnow.android.modules.c").CallStatic("SubmitScore", "owed", n); },
         number("/scores/owed/0/points"), false},
    };
    for (const auto& row : rows)
    {
        const Path file = DataFolder(row.owner) / row.file;
        ASSERT_TRUE(Files::Replace(DataFolder(row.owner) / "game_service.json",
                                   R"({"signed_in": true, "scores": {}, "achievements": {}})"));
        LaunchToTitle(AsInstalled, row.owner);
        std::function<bool()> refusing = [] { return true; };
        const DiskFault fault([&](Files::Step step, const Path& written) {
            return step == Files::Step::Rename && written == file && refusing();
        });
        row.write(1);
        m_Player->Step();
        MainThread::WaitForPendingWork(); // a write on the worker meets the refusal, and nothing reads it as it changes
        refusing = [] { return false; };
        m_Player->Wait(2);
        EXPECT_EQ(row.read(Files::Read(file).value_or("")), 1) << row.owner << " while the game runs";

        // The pause at the quit is the last try for what goes with the world, and the end of the quit for the rest.
        refusing = [&] { return !Application::IsPaused() || (!row.goesWithTheWorld && cSaveDataManager::m_Instance); };
        row.write(2);
        m_Player->Step();
        MainThread::WaitForPendingWork();
        Close();
        EXPECT_EQ(row.read(Files::Read(file).value_or("")), 2) << row.owner << " at the quit";
    }
}

// A fresh install plays a level, which earns a key and a first best, and quits cleanly, while one step of one of the
// game's writes fails; the next launch must find what the game showed, whichever write and step it was.
class OneFailedWrite : public Hardship, public testing::WithParamInterface<Files::Step>
{
protected:
    // Answers how many files the game wrote in its data folder until it had quit.
    int PlayALevelAndQuit(std::string_view phone, int failedWrite)
    {
        int writes = 0;
        {
            const DiskFault fault([&, folder = DataFolder(phone)](Files::Step step, const Path& file) {
                if (file.parent_path() != folder)
                    return false;
                writes += step == Files::Step::Open;
                return step == GetParam() && writes == failedWrite;
            });
            LaunchToTitle(AsInstalled, phone);
            m_Shown = PlayARun(1);
            Close();
        }
        LaunchToTitle(AsInstalled, phone);
        EXPECT_EQ(Standing(), m_Shown) << "write " << failedWrite;
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder(phone)))
            EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
        return writes;
    }

    Progress m_Shown;
};

TEST_P(OneFailedWrite, LosesNothingThatTheGameShowed)
{
    ExpectError("Cannot write");
    const int writes = PlayALevelAndQuit("unharmed", 0);
    const Progress unharmed = m_Shown;
    EXPECT_GT(unharmed[0], 0);
    EXPECT_GT(unharmed[1], 0);
    for (int failed = 1; failed <= writes; ++failed)
    {
        PlayALevelAndQuit(fmt::format("write {}", failed), failed);
        EXPECT_EQ(m_Shown, unharmed) << "write " << failed; // the same seed plays the same game
    }
}

INSTANTIATE_TEST_SUITE_P(EachStep, OneFailedWrite,
                         testing::Values(Files::Step::Open, Files::Step::Write, Files::Step::Sync, Files::Step::Rename,
                                         Files::Step::SyncFolder),
                         [](const auto& step) { return std::string(EnumName(step.param)); });

// A file that holds what the player earned or chose and that cannot be read, as after a broken sector or a run under
// another user, stops the launch before anything is written; once it can be read again, nothing was lost.
TEST_F(Hardship, AFileThatCannotBeReadStopsTheLaunchAndChangesNothing)
{
    using Snapshot = std::map<std::string, std::size_t>; // a hash of each file's bytes
    const auto takeSnapshot = [this] {
        Snapshot files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder()))
            files[entry.path().string()] = std::hash<std::string>()(Files::Read(entry.path()).value_or("a folder"));
        return files;
    };
    const struct
    {
        const char* file;
        int error;
    } cases[] = {{"vnsvg01_player.vng", EIO}, {"vnsvg01_achievements.vng", EACCES}, {"vnsvg01_scores.vng", EIO},
                 {"inventory.json", EACCES},  {"stored_settings.json", EIO},        {"game_service.json", EACCES},
                 {"alarms.json", EIO}};

    LaunchToTitle(AsInstalled);
    m_Player->Press("SETTINGS_SCREEN_ENTER");
    m_Player->Press("NATIVE_SERVICE_LOGIN");
    m_Player->Press("Account0"); // the game service's profile keeps the run's score
    m_Player->ReachTitle();
    Hub().m_NotificationManager()->PlayerResponse_AllowNotifications(); // the quit sets the gift's alarms
    const Progress saved = PlayARun(1);
    Close();
    ASSERT_GT(saved[0], 0);
    ASSERT_GT(saved[1], 0);
    for (const auto& c : cases)
    {
        const Path file = DataFolder() / c.file;
        FillTheAnalyticsLog(); // a stopped launch does not trim it either
        ASSERT_TRUE(Files::Exists(file)) << c.file;
        const Snapshot before = takeSnapshot();
        std::string stop;
        {
            const DiskFault fault(
                [&](Files::Step step, const Path& read) { return step == Files::Step::Read && read == file; }, c.error);
            try
            {
                LaunchToTitle(AsInstalled);
            }
            catch (const UnreadableFile& error)
            {
                stop = error.what();
            }
            Close();
        }
        EXPECT_THAT(stop, testing::HasSubstr(file.string())) << c.file;
        EXPECT_THAT(stop, testing::HasSubstr(std::generic_category().message(c.error))) << c.file;
        EXPECT_EQ(takeSnapshot(), before) << c.file;
        ExpectLaunchFinds(saved);
        Close();
    }
}

// The analytics log holds nothing that the player earned, so one that cannot be read is left as it is and the game
// plays on, saving as ever.
TEST_F(Hardship, AnAnalyticsLogThatCannotBeReadStopsNothingAndIsLeftAsItWas)
{
    const Progress saved = SaveSomeProgress();
    Close();
    const Path log = DataFolder() / "analytics.jsonl";
    FillTheAnalyticsLog();
    const std::optional<std::string> before = Files::Read(log);
    Progress played;
    {
        const DiskFault fault(
            [&](Files::Step step, const Path& read) { return step == Files::Step::Read && read == log; });
        LaunchToTitle(AsInstalled);
        played = PlayARun(1);
        Close();
    }
    EXPECT_TRUE(Files::Read(log) == before);
    EXPECT_EQ(m_Log.Count("Cannot read " + log.string()), 1);
    EXPECT_EQ(played[3], saved[3] + 1);
    ExpectLaunchFinds(played);
}
