/*
 * Checks how the engine's files are written and read back, on real files, with DiskFault making
 * chosen steps of a file operation fail. Changed settings go to the worker at a frame's end, or
 * are written at once by a save or a pause, and a write that the disk refused is remembered and
 * tried again at growing intervals. A kept file that cannot be read blocks further writes until
 * the engine is made anew. The tests of numbers and JSON need no engine and check limits and
 * malformed text.
 */
#include "engine/core/Json.h"
#include "engine/core/MainThread.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/core/Worker.h"
#include "engine/storage/Settings.h"
#include "engine/storage/StoredSettings.h"
#include "engine/storage/Tables.h"
#include "engine/storage/Unsaved.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <mutex>
#include <thread>

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Storage = EngineTest;

TEST_F(Storage, StoredSettingsReachTheDiskAtTheEndOfTheirFrame)
{
    const Path file = Paths::Data() / "stored_settings.json";
    StoredSettings::SetInt("runs", 7);
    StoredSettings::SetString("name", "Zoë \"Z\"");
    Step();
    MainThread::WaitForPendingWork(); // for the worker, which writes them
    const std::string written = Files::Read(file).value();
    // Empties the settings before the engine ends, so nothing written at its end can make the test
    // pass. The bytes put back below are those from the end of the frame.
    StoredSettings::DeleteAll();
    m_Engine.reset();
    ASSERT_TRUE(Files::Replace(file, written)); // as if the process had been killed after that frame

    Restart();
    EXPECT_EQ(StoredSettings::GetInt("runs"), 7);
    EXPECT_EQ(StoredSettings::GetString("name"), "Zoë \"Z\"");
    EXPECT_EQ(StoredSettings::GetInt("name", -1), -1);
}

// No frame waits for the disk; what the worker has not begun, a Save or a pause writes before it returns, newest, and
// the worker's older copy is then left out.
TEST_F(Storage, StoredSettingsAreWrittenOnTheWorkerYetASaveOrAPauseWritesThemAtOnce)
{
    const Path file = Paths::Data() / "stored_settings.json";
    std::mutex lock;
    std::vector<std::thread::id> writers; // of the file's renames
    // Used here to watch and not to fail: returning false lets each step go ahead. It is called on
    // the worker as well as on this thread, hence the lock.
    const DiskFault watching([&](Files::Step step, const Path& written) {
        const std::scoped_lock locked(lock);
        if (step == Files::Step::Rename && written == file)
            writers.push_back(std::this_thread::get_id());
        return false;
    });
    const auto takeWriters = [&] {
        const std::scoped_lock locked(lock);
        return std::exchange(writers, {});
    };
    const auto stored = [&] {
        return ParseJson(Files::Read(file).value_or("")).value_or(Json::object()).value("n", 0);
    };
    StoredSettings::SetInt("n", 1);
    Step();
    MainThread::WaitForPendingWork();
    EXPECT_EQ(stored(), 1);
    EXPECT_THAT(takeWriters(), testing::ElementsAre(testing::Ne(std::this_thread::get_id()))) << "on the worker";

    const struct
    {
        const char* what;
        std::function<bool()> write;
    } rows[] = {
        {"a save", [] { return StoredSettings::Save(); }},
        {"a pause",
         [&] {
             m_Engine->SetPaused(true);
             m_Engine->SetPaused(false);
             return true;
         }},
    };
    int n = 1;
    for (const auto& row : rows)
    {
        std::atomic<bool> held = true;
        Worker::Run([&held] {
            while (held)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        const int before = stored();
        StoredSettings::SetInt("n", ++n);
        // In the first row n is 2 here and 3 after the next line. The job for 2 waits behind the
        // held one, so the file still says 1 until the row's write puts 3 there from this thread.
        StoredSettings::SaveNewChanges(); // as at a frame's end, behind the job that holds the worker
        StoredSettings::SetInt("n", ++n);
        EXPECT_EQ(stored(), before) << row.what;
        EXPECT_TRUE(row.write()) << row.what;
        EXPECT_EQ(stored(), n) << row.what;
        held = false;
        MainThread::WaitForPendingWork();
        EXPECT_EQ(stored(), n) << row.what;
        // A single rename, made by this thread. Had the worker's older copy been written after
        // all, there would be a second entry, and the file would have gone back to the older
        // number.
        EXPECT_THAT(takeWriters(), testing::ElementsAre(std::this_thread::get_id())) << row.what;
    }
}

TEST_F(Storage, DamagedStoredSettingsAreMovedAsideAndLogged)
{
    const Path file = Paths::Data() / "stored_settings.json";
    for (const char* copy : {".damaged", ".damaged-2"})
    {
        // The text is no JSON, so the restart moves the file aside. It doubles as the suffix
        // expected, which shows that the second damaged file does not overwrite the first.
        ASSERT_TRUE(Files::Replace(file, copy));
        Restart();
        EXPECT_EQ(Files::Read(Path(file) += copy), copy);
    }
    EXPECT_EQ(m_Log.Errors().size(), 2u);
}

TEST_F(Storage, AKeptFileThatCannotBeReadStopsEveryWriteUntilTheNextEngine)
{
    const Path file = Paths::Data() / "record";
    ASSERT_TRUE(Files::Replace(file, "earned"));
    EXPECT_EQ(Files::ReadKept(Paths::Data() / "missing"), std::nullopt);
    EXPECT_THAT(Files::Read("/proc/self/status").value_or(""), HasSubstr("Name:")); // whose size says 0
    {
        // Just the Read steps use this up, as && stops at any other step. Two tries are
        // interrupted and the third gets through.
        int interruptions = 2;
        const DiskFault fault(
            [&](Files::Step step, const Path&) { return step == Files::Step::Read && interruptions-- > 0; }, EINTR);
        EXPECT_EQ(Files::ReadKept(file), "earned"); // a signal that cuts the open short is no fault of the file
    }
    {
        const DiskFault fault({Files::Step::Read}, EACCES);
        EXPECT_THAT([&] { Files::ReadKept(file); },
                    ThrowsMessage<UnreadableFile>(AllOf(HasSubstr(file.string()), HasSubstr("Permission denied"),
                                                        HasSubstr("Nothing was changed"))));
        try
        {
            Files::ReadKept(file);
        }
        catch (const std::exception&) // as a reader that takes any failure for an ordinary one would
        {
        }
    }
    // The fault is over and the disk would take these. They are refused because of the failed read
    // alone, even though its exception was swallowed.
    EXPECT_FALSE(Files::Replace(file, "lost"));
    EXPECT_FALSE(Files::MoveAside(file));
    EXPECT_FALSE(Files::Remove(file));
    EXPECT_EQ(Files::Read(file), "earned");
    EXPECT_THROW(Step(), UnreadableFile); // the game does not carry on

    Restart();
    EXPECT_TRUE(Files::Replace(file, "more"));
    EXPECT_NO_THROW(Step());
}

TEST_F(Storage, AFailedReplacementLeavesTheOldFileAndIsLoggedOnce)
{
    const Path file = m_Folder / "save";
    ASSERT_TRUE(Files::Replace(file, "old"));
    // A replacement is first written beside the file under this name. Through the link its bytes
    // go to /dev/full, which can be opened but fails each write for lack of space.
    std::filesystem::create_symlink("/dev/full", Path(file) += ".tmp");
    EXPECT_FALSE(Files::Replace(file, "new"));
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_EQ(m_Log.Count("No space left"), 1);
    EXPECT_TRUE(Files::Replace(file, "old"));

    using enum Files::Step;
    for (const Files::Step failing : {Open, Write, Sync, Rename, SyncFolder})
    {
        const std::string bytes = fmt::format("step {}", int(failing));
        {
            const DiskFault fault({failing});
            EXPECT_FALSE(Files::Replace(file, bytes));
            EXPECT_FALSE(Files::Replace(file, bytes));
        }
        if (failing != SyncFolder) // then the rename has been done, but may not outlast a power cut
        {
            EXPECT_EQ(Files::Read(file), "old") << bytes;
        }
        EXPECT_FALSE(Files::Exists(Path(file) += ".tmp")) << bytes;
        // Puts "old" back for the next round and also ends the run of failures, so that the next
        // failing step is logged anew. With the one before the loop, that makes 1 + 5 errors and
        // as many recoveries.
        EXPECT_TRUE(Files::Replace(file, "old"));
    }
    EXPECT_EQ(m_Log.Errors().size(), 1u + 5); // a file's first failure only, and not each try after it
    EXPECT_EQ(m_Log.Count("Wrote " + file.string() + " again"), 1 + 5);
}

TEST_F(Storage, WhatTheDiskRefusedIsWrittenAgainWithItsNewestContents)
{
    const Path file = Paths::Data() / "record";
    std::string newest = "1";
    int tries = 0;
    const std::function<bool()> write = [&] { return ++tries, Files::Replace(file, newest); };
    const auto save = [&] { write() ? Unsaved::Forget("record") : Unsaved::Remember("record", write); };
    const struct Forgetting
    {
        ~Forgetting() { Unsaved::Forget("record"); } // whose writing holds this test's locals
    } forgetting;
    {
        const DiskFault fault({Files::Step::Rename});
        save();
        // The first try is at 0 seconds and the next ones at 1, 3, 7, 15, 31 and 63, which makes
        // 7. The one after is due at 127, beyond this wait.
        Wait(100);
        EXPECT_EQ(tries, 7); // after 1, 2, 4, 8, 16 and 32 seconds, and then every 64
        Step(100);
        EXPECT_EQ(tries, 7);
        newest = "2";
    }
    // A write that lands, even of another file, brings the waiting one forward to the next Step.
    // It writes "2", as the function holds newest by reference.
    ASSERT_TRUE(Files::Replace(Paths::Data() / "another", "")); // the disk takes writes again
    Step();
    EXPECT_EQ(Files::Read(file), "2");
    EXPECT_FALSE(Unsaved::Any());

    {
        const DiskFault fault({Files::Step::Rename});
        newest = "3";
        save();
    }
    m_Engine->SetPaused(true);
    EXPECT_EQ(Files::Read(file), "3");
    EXPECT_FALSE(Unsaved::Any());
    EXPECT_EQ(m_Log.Errors().size(), 2u); // one a time that it fails, however often it is tried
    EXPECT_EQ(m_Log.Count("again"), 2);
}

// As a full save does when the disk refuses one of its records: each try writes the others again, and they land.
TEST_F(Storage, WhileOneFileKeepsFailingTheTriesBackOffToAMinuteAndNothingIsWrittenInBetween)
{
    const Path refused = Paths::Data() / "refused", taken = Paths::Data() / "taken";
    std::vector<double> tries;
    int writesOfTheOther = 0;
    const DiskFault fault([&](Files::Step step, const Path& file) {
        writesOfTheOther += step == Files::Step::Open && file == taken;
        return step == Files::Step::Rename && file == refused;
    });
    const std::function<bool()> save = [&] {
        tries.push_back(Time::SinceStart());
        // This lands at each try, but must not count as a sign that the disk has recovered, or the
        // next try would follow in the very next frame. The refused file is named first in the
        // return, so it is tried whether or not this one landed.
        const bool landed = Files::Replace(taken, "other");
        return Files::Replace(refused, "record") && landed;
    };
    const struct Forgetting
    {
        ~Forgetting() { Unsaved::Forget("both"); } // whose writing holds this test's locals
    } forgetting;

    Unsaved::Note("both", save(), save);
    Wait(400);
    std::vector<long> waits;
    for (std::size_t next = 1; next < tries.size(); ++next)
        waits.push_back(std::lround(tries[next] - tries[next - 1]));
    // The waits add up to 63 + 5 * 64 = 383 seconds. A twelfth would end at 447, after the 400
    // waited.
    EXPECT_EQ(waits, (std::vector<long>{1, 2, 4, 8, 16, 32, 64, 64, 64, 64, 64}));
    EXPECT_EQ(writesOfTheOther, int(tries.size()));
}

// A kill between the write of a replacement and its rename leaves the file whole and its new bytes beside it.
TEST_F(Storage, WhatACutShortReplacementLeftIsRemovedForTheFilesOfOnePrefixAlone)
{
    const Path folder = m_Folder / "cache";
    const auto cutShort = [](const Path& file) {
        ASSERT_TRUE(Files::Replace(file, "old"));
        // Refusing Remove as well keeps Replace from clearing up after its failed rename, so the
        // temporary file stays behind as it would after a kill.
        const DiskFault killed(
            [](Files::Step step, const Path&) { return step == Files::Step::Rename || step == Files::Step::Remove; });
        EXPECT_FALSE(Files::Replace(file, "new"));
    };
    const Path download = folder / "_dl_a.mp4", save = folder / "save.vng";
    cutShort(download);
    cutShort(save);
    ASSERT_TRUE(Files::Exists(Files::TemporaryFor(download)) && Files::Exists(Files::TemporaryFor(save)));
    std::filesystem::create_directories(Files::TemporaryFor(folder / "_dl_folder"));

    Files::RemoveTemporaries(folder, "_dl_");
    EXPECT_FALSE(Files::Exists(Files::TemporaryFor(download)));
    EXPECT_EQ(Files::Read(download), "old");
    EXPECT_TRUE(Files::Exists(Files::TemporaryFor(save))) << "another owner's";
    EXPECT_EQ(Files::Read(save), "old");
    EXPECT_TRUE(Files::Exists(Files::TemporaryFor(folder / "_dl_folder"))) << "no file";
}

TEST_F(Storage, AFolderThatCannotBeSyncedKeepsItsRenames)
{
    const Path file = Paths::Data() / "record";
    {
        // EINVAL is how a file system says that it cannot sync a folder at all. That counts as
        // success, unlike the SyncFolder failure in the loop of the earlier test.
        const DiskFault fault({Files::Step::SyncFolder}, EINVAL);
        EXPECT_TRUE(Files::Replace(file, "new"));
    }
    EXPECT_EQ(Files::Read(file), "new");
    EXPECT_TRUE(m_Log.Errors().empty());
}

TEST_F(Storage, ABadSettingsFileIsRefusedWithItsCause)
{
    const struct
    {
        const char *settings, *cause;
    } cases[] = {{R"({"advert_full": true})", "unknown setting \"advert_full\""},
                 {R"({"advert_fill": "yes"})", "must be true or false"},
                 {R"({"content_hosts": ["a", 2]})", "must be a list of texts"},
                 {"[]", "must hold a JSON object"},
                 {"{", "parse error"}};
    for (const auto& c : cases)
        EXPECT_THAT([&] { Restart(c.settings); }, ThrowsMessage<FatalError>(HasSubstr(c.cause)));

    Restart(R"({"time_zone": "Asia/Tokyo"})");
    // Not named in this file, so it is the default that is read. Tokyo has no summer time, so the
    // 9 hours below hold on any date.
    EXPECT_TRUE(Settings::Flag("advert_fill"));
    EXPECT_EQ(Clock::LocalNow().time_since_epoch(), Clock::Now().time_since_epoch() + std::chrono::hours(9));
    EXPECT_EQ(Clock::FromLocal(Clock::LocalNow()), Clock::Now());
}

TEST(Numbers, AreParsedWholeAndSaturate)
{
    EXPECT_EQ(ParseInt(" +42\n"), 42);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15);
    // The last is INT32_MAX + 1, which is refused here and not clamped. Clamping is left to
    // Saturate.
    for (const char* bad : {"", "+-1", "1,5", "12abc", "2147483648"})
        EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
    for (const char* bad : {"nan", "-inf", "infinity", "1e40"})
        EXPECT_EQ(ParseFloat(bad), std::nullopt) << bad;
    EXPECT_EQ(ParseDouble("NaN"), std::nullopt);
    EXPECT_EQ(Saturate(1e30f), INT32_MAX);
    EXPECT_EQ(Saturate(NAN), 0);
    // The true product is -4294967294, below the smallest int, so it stops at INT32_MIN.
    EXPECT_EQ(SaturatingMultiply(INT32_MAX, -2), INT32_MIN);
}

TEST(JsonText, IsBoundedInDepthAndWrittenAsAscii)
{
    EXPECT_FALSE(ParseJson(std::string(100, '[') + std::string(100, ']')));
    // The text starts with an escaped quote. Taking that for the end of the text would make the
    // 100 brackets after it count as nesting.
    EXPECT_TRUE(ParseJson("[\"\\\"" + std::string(100, '[') + "\"]")) << "brackets in a text are no nesting";
    EXPECT_EQ(WriteJson(*ParseJson(R"({"b": "é", "a": 1})")), R"({"b":"\u00e9","a":1})");
}

TEST(JsonText, IsReadAsTheLibraryReadsItInOneStepAKey)
{
    // The key "b" comes three times in the outer object and must keep its first place with its
    // last value, 2. The two long numbers are the largest unsigned and the smallest signed of 64
    // bits, which a double could not hold exactly.
    for (const char* text :
         {R"({"b": 1, "a": [true, null, {"c": -2, "b": 3.5}], "b": {"x": [1]}, "b": 2, "z": ""})",
          R"([[], {}, [[1], {"a": {"a": []}}], 18446744073709551615, -9223372036854775808])", "\"text\"", " 7 "})
        EXPECT_EQ(ParseJson(text), Json::parse(text)) << text; // with a key's first place and its last value
    // Among these, 1e400 is too large for a double and the byte FF cannot occur in UTF-8.
    for (const char* malformed : {"", "{", "[1,]", "1 2", R"({"a" 1})", "{\"a\": 1e400}", "\"\xFF\""})
        EXPECT_FALSE(ParseJson(malformed)) << malformed;

    std::string wide = "{";
    // The keys count down while the values count up, so the text's order is the reverse of the
    // sorted one. Key 9999 has value 0 and comes first, and key 0 has value 9999.
    for (int key = 0; key < 10'000; ++key) // as many as a text may hold
        wide += fmt::format(R"({}"{:0>16}": {})", key == 0 ? "" : ",", 9'999 - key, key);
    const std::optional<Json> read = ParseJson(wide + "}");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), 10'000u);
    EXPECT_EQ(read->begin().key(), fmt::format("{:0>16}", 9'999)) << "in the text's order";
    EXPECT_EQ(read->at(fmt::format("{:0>16}", 0)), 9'999);
    // wide was left without its closing brace, so this adds key 10,001, one past the limit.
    EXPECT_FALSE(ParseJson(wide + R"(, "one more": 0})"));
}

// Other tests write and remove files of tens of megabytes beside this one, so the disk's own free space would move
// under it: the data folder's disk holds a known amount free, and the others cannot say.
TEST_F(Storage, ACacheMayTakeOnlyTheRoomThatTheSavesDoNotNeed)
{
    constexpr std::uintmax_t Spare = 10 << 20; // bytes beyond the saves' room
    const struct Faking
    {
        explicit Faking(std::uintmax_t available)
        {
            // Answers for the data folder itself and for no other path, so a folder not yet made
            // has to be traced up to it.
            Files::FakeAvailableSpace([available](const Path& folder) -> std::optional<std::uintmax_t> {
                return folder == Paths::Data() ? std::optional(available) : std::nullopt;
            });
        }
        ~Faking() { Files::FakeAvailableSpace({}); }
    } faking(Files::RoomForSaves + Spare);
    EXPECT_TRUE(Files::HasRoomFor(Paths::Data() / "not/made/yet", Spare)) << "the nearest folder that is there counts";
    EXPECT_FALSE(Files::HasRoomFor(Paths::Data(), Spare + 1)) << "it would eat into the saves' room";
    // Adding the saves' room to this size would wrap round to a small number that seems to fit.
    EXPECT_FALSE(Files::HasRoomFor(Paths::Data(), std::numeric_limits<std::uintmax_t>::max()));
    EXPECT_FALSE(Files::HasRoomFor("/", 0)) << "a disk that cannot say";

    // Takes the place of the first fake while that one still exists. With less free than the saves
    // need, an unsigned subtraction would wrap to a huge remainder, so even 0 bytes must be
    // refused.
    const Faking full(Files::RoomForSaves - 1);
    EXPECT_FALSE(Files::HasRoomFor(Paths::Data(), 0)) << "the saves' room is already short";
}
