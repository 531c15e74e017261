// Whatever goes wrong around the game, it stays playable and loses nothing that it had saved.

#include "app/notifications/cUserNotificationManager.h"
#include "engine/core/EnumNames.h"
#include "game/cMasterManager.h"
#include "platform/analytics/AnalyticsFile.h"
#include "savedata/cSaveDataComponent_Player.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <csignal>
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
    const auto fillTheAnalyticsLog = [this] { // so that the launch's first record has to trim it
        const Path log = DataFolder() / "analytics.jsonl";
        const std::string records = Files::Read(log).value_or("");
        const std::string opening = R"({"padding": ")", closing = "\"}\n";
        ASSERT_LT(records.size(), AnalyticsFile::SizeLimit / 2 + 1000); // as the last launch's trim left it
        const std::size_t padding = AnalyticsFile::SizeLimit - records.size() - opening.size() - closing.size();
        ASSERT_TRUE(Files::Replace(log, records + opening + std::string(padding, 'x') + closing));
    };
    const struct
    {
        const char* file;
        int error;
    } cases[] = {{"vnsvg01_player.vng", EIO}, {"vnsvg01_achievements.vng", EACCES}, {"vnsvg01_scores.vng", EIO},
                 {"inventory.json", EACCES},  {"stored_settings.json", EIO},        {"game_service.json", EACCES},
                 {"alarms.json", EIO},        {"analytics.jsonl", EACCES}};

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
        fillTheAnalyticsLog();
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
