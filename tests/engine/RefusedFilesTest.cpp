/*
 * Checks which files the game declines to open again, and for how long. An explicit refusal lasts
 * for the run, while an open that did not end is found in a record on disk at the next launch.
 * Restart plays the part of that launch, so what is refused after it was read back from the
 * record.
 */
#include "engine/storage/RefusedFiles.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>

#include <thread>

namespace
{
using RefusedFilesTest = EngineTest;

// An open that never ends, as in a game that died inside it. Its names are short, so that nothing of it is on the heap.
class Unended
{
public:
    Unended(std::string_view use, const ListedFile& file) : m_Opening(use, file) {}
    ~Unended() {} // leaves the record as it is

private:
    // A union does not destroy its members by itself, so the destructor of the opening, which
    // would mark the open as ended, does not run.
    union {
        FileOpening m_Opening;
    };
};

std::size_t RecordBytes()
{
    return Files::Read(Paths::Data() / "OpenFiles.log").value_or("").size();
}

TEST_F(RefusedFilesTest, ARefusalForItsBytesLastsTheRunAndIsForgottenByANewListing)
{
    RefusedFiles refused("set");
    refused.Refuse("tweakables", "12");
    EXPECT_TRUE(refused.IsRefused("tweakables", "12"));
    EXPECT_FALSE(refused.IsRefused("tweakables", "13")) << "listed anew";
    EXPECT_FALSE(RefusedFiles("asset").IsRefused("tweakables", "12")) << "another use";
    Restart();
    EXPECT_FALSE(RefusedFiles("set").IsRefused("tweakables", "12")) << "a new launch asks once more";
}

TEST_F(RefusedFilesTest, AnOpenThatDidNotEndIsRefusedAtLaterLaunchesUntilItsListingChanges)
{
    const std::string odd = "a\tb\nc\\";
    {
        const FileOpening ended("set", {"notes", "1"});
        const Unended crashed("set", {"a", "1"});
        const Unended picture("pic", {"b", ""});
        const Unended oddPicture("pic", {odd, ""});
    }
    const ListedFile unlisted{"", "5"};
    const FileOpening nameless("set", unlisted);
    // The second launch matters: by then the record has been written afresh by the open at the end
    // of the first, and the three refusals must have been carried over.
    for (int launch = 0; launch < 2; ++launch)
    {
        Restart();
        EXPECT_TRUE(RefusedFiles("set").IsRefused("a", "1")) << launch;
        EXPECT_TRUE(RefusedFiles("pic").IsRefused("b")) << launch;
        EXPECT_TRUE(RefusedFiles("pic").IsRefused(odd)) << launch << ": tabs, line breaks and backslashes";
        EXPECT_FALSE(RefusedFiles("set").IsRefused("notes", "1")) << launch << ": its open ended";
        EXPECT_FALSE(RefusedFiles("set").IsRefused("", "5")) << launch;
        const FileOpening later("set", {"notes", "2"}); // writes the record afresh
    }
    // One line each for "a", "b" and the odd name. Logging them again at the second launch would
    // make it 6.
    EXPECT_EQ(m_Log.Count("was being opened when the game last ended"), 3) << "at the launch that finds each";

    // Asking is not without effect: a question with another listing drops the old refusal, so the
    // order of these two checks matters. The open below then writes the record without it.
    EXPECT_FALSE(RefusedFiles("set").IsRefused("a", "2")) << "listed anew";
    EXPECT_FALSE(RefusedFiles("set").IsRefused("a", "1")) << "forgotten with its listing";
    {
        const FileOpening later("set", {"notes", "3"});
    }
    Restart();
    EXPECT_FALSE(RefusedFiles("set").IsRefused("a", "1")) << "forgotten at later launches too";
    EXPECT_TRUE(RefusedFiles("pic").IsRefused("b"));
}

TEST_F(RefusedFilesTest, TheRecordKeepsTheNewestRefusalsAndStaysWithinItsSizeHoweverManyOpens)
{
    // Leaves f0 to f(MostRefused + 7), which is 8 too many, so f0 to f7 are dropped and f8 is the
    // oldest kept.
    for (std::size_t file = 0; file < OpenRecord::MostRefused + 8; ++file)
        const Unended crashed("set", {fmt::format("f{}", file), "1"});
    Restart();
    EXPECT_FALSE(RefusedFiles("set").IsRefused("f7", "1")) << "the oldest give way";
    EXPECT_TRUE(RefusedFiles("set").IsRefused("f8", "1"));
    EXPECT_TRUE(RefusedFiles("set").IsRefused(fmt::format("f{}", OpenRecord::MostRefused + 7), "1"));

    const std::string longest(OpenRecord::LongestName + 500, 'n');
    std::size_t largest = 0;
    for (int open = 0; open < 400; ++open)
    {
        const FileOpening ordinary("pic", {longest + std::to_string(open), ""});
        // Measured while the open is under way, so that its own entry is counted.
        largest = std::max(largest, RecordBytes());
    }
    EXPECT_LE(largest, OpenRecord::LargestRecord + OpenRecord::LongestName + 100);
    Restart();
    EXPECT_TRUE(RefusedFiles("set").IsRefused("f8", "1")) << "kept when the record is written afresh";
    EXPECT_FALSE(RefusedFiles("pic").IsRefused(longest + "0"));
}

// Where two threads open at once, one that writes the record afresh keeps the other's open in it.
TEST_F(RefusedFilesTest, AnOpenOnAnotherThreadOutlivesTheRecordBeingWrittenAfresh)
{
    {
        const Unended crashed("set", {"a", "1"});
    }
    Restart();
    std::optional<Unended> video;
    // The optional outlives the thread, so this open is still unended when the main thread writes
    // the record below. Joining first fixes the order of the two.
    std::thread([&] { video.emplace("video", ListedFile{"v", "9"}); }).join();
    EXPECT_FALSE(RefusedFiles("set").IsRefused("a", "2")) << "listed anew, so the record is written afresh";
    {
        const FileOpening picture("pic", {"p", ""}); // the first write since the listing changed: afresh
    }
    Restart();
    EXPECT_THAT(OpenRecord::TakeUnfinished("video"), testing::ElementsAre(testing::Field(&ListedFile::name, "v")));
    EXPECT_FALSE(RefusedFiles("set").IsRefused("a", "1"));
    EXPECT_FALSE(RefusedFiles("pic").IsRefused("p"));
}
} // namespace
