#include "engine/video/VideoStream.h"
#include "engine/core/SharedLibrary.h"
#include "engine/core/Worker.h"
#include "support/Fixtures.h"

#include <future>
#include <unistd.h>

namespace
{
using namespace std::chrono_literals;

constexpr auto Generously = 30s; // for what takes a millisecond, on a machine however busy

// Polls `done` until it holds or `Generously` has passed; answers whether it holds.
bool Eventually(const std::function<bool()>& done)
{
    for (const auto until = std::chrono::steady_clock::now() + Generously; !done();)
    {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// A decoder's open that holds, as the demuxer does on a hostile file, until it is interrupted or, when it pays no
// heed, as a library busy between two reads, until it is released.
struct HeldOpen
{
    const bool heedsInterrupt;
    std::atomic<bool> hasBegun = false, isInterrupted = false, isReleased = false, hasReturned = false;

    std::unique_ptr<VideoDecoder> Open(const std::atomic<bool>& interrupted)
    {
        hasBegun = true;
        while (!(heedsInterrupt && interrupted) && !isReleased)
        {
            isInterrupted = interrupted.load();
            std::this_thread::sleep_for(1ms);
        }
        isInterrupted = interrupted.load();
        hasReturned = true;
        return nullptr;
    }
};

using VideoStream_ = EngineTest;

// The stream's going, as a quit takes it, interrupts the open and waits for it a moment; an open that goes on is let
// go, and ends on its own, later. Nothing that it holds keeps a replay waiting.
TEST_F(VideoStream_, ItsGoingInterruptsAnOpenThatHoldsAndWaitsForNoLibraryCall)
{
    for (const bool heedsInterrupt : {true, false})
    {
        const auto held = std::make_shared<HeldOpen>(heedsInterrupt);
        auto stream =
            std::make_unique<VideoStream>([held](const Path&, const ListedFile&, const std::atomic<bool>& interrupted) {
                return held->Open(interrupted);
            });
        stream->Open("held.mp4");
        ASSERT_TRUE(Eventually([&held] { return held->hasBegun.load(); }));

        std::future<void> gone = std::async(std::launch::async, [&stream] { stream.reset(); });
        const bool isGone = gone.wait_for(Generously) == std::future_status::ready;
        EXPECT_TRUE(Eventually([&held] { return held->isInterrupted.load(); })) << heedsInterrupt;
        held->isReleased = true; // the library call ends at last
        EXPECT_TRUE(isGone) << heedsInterrupt;
        EXPECT_TRUE(Eventually([&held] { return held->hasReturned.load(); })) << heedsInterrupt;
        Step(); // a replay waits for every frame that is wanted, and that one is not any more
    }
}

// A new file interrupts the open of the last, so that a file that holds the demuxer never holds the next.
TEST_F(VideoStream_, ANewFileInterruptsTheOpenOfTheLast)
{
    const auto held = std::make_shared<HeldOpen>(true);
    VideoStream stream([held](const Path& file, const ListedFile&,
                              const std::atomic<bool>& interrupted) -> std::unique_ptr<VideoDecoder> {
        return file == "held.mp4" ? held->Open(interrupted) : nullptr;
    });
    stream.Open("held.mp4");
    ASSERT_TRUE(Eventually([&held] { return held->hasBegun.load(); }));
    stream.Open("next.mp4");
    EXPECT_TRUE(Eventually([&held] { return held->hasReturned.load(); }));
    EXPECT_TRUE(held->isInterrupted);
    held->isReleased = true;
    const VideoFrame* next = stream.Peek(); // a replay waits for it here
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->kind, VideoFrame::Kind::Failure) << "the next file is opened";
}

// The module hands the flag to the library, which gives up at its next read: of the open, or of the pictures.
TEST(VideoModule, GivesUpAtItsNextReadOnceInterrupted)
{
    const SharedLibrary module("Video");
    const auto open = module.Find<decltype(OpenVideo)>("OpenVideo");
    ASSERT_NE(open, nullptr) << module.Error();
    const Path trailer = Paths::Resource("EmbeddedRemoteData_pancake_peak.mp4");
    const auto picturesAfter = [&](int interruptedAfter) {
        std::atomic<bool> interrupted = interruptedAfter == 0;
        std::unique_ptr<VideoDecoder> decoder;
        open(trailer.c_str(), interrupted, decoder);
        if (!decoder)
            return -1;
        VideoFrame frame;
        int pictures = 0;
        for (decoder->ReadNext(frame); frame.kind == VideoFrame::Kind::Picture; decoder->ReadNext(frame))
            if (++pictures == interruptedAfter)
                interrupted = true;
        return pictures;
    };
    const int whole = picturesAfter(-1);
    EXPECT_EQ(whole, 192);
    EXPECT_EQ(picturesAfter(0), -1) << "the open gives up";
    EXPECT_LT(picturesAfter(1), whole);
}

// Once the game has written what it owes, the process ends with its status, and without a thread let go that is still
// inside a library call: the statics' and libraries' destructors, which it may be using, never run. The worker's job is
// asked to give up first and waited for, as those destructors would, so that what it opens or writes ends.
TEST(LooseThread, TheProcessEndsWithItsStatusWithoutAThreadStuckInALibrary)
{
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // the child starts afresh, without the threads of other tests
    const auto end = [](void (*body)()) {
        {
            const LooseThread thread(body);
        }
        std::_Exit(LooseThread::EndProcess(3) + 1); // 4 when it answers, in a child that needs no destructors
    };
    EXPECT_EXIT(end([] {}), testing::ExitedWithCode(4), "");
    EXPECT_EXIT(end([] {
                    for (;;)
                        pause();
                }),
                testing::ExitedWithCode(3), "without waiting for the threads");
    EXPECT_EXIT(
        {
            std::atomic<bool> hasBegun = false;
            Worker::Run([&hasBegun] {
                hasBegun = true;
                while (!Worker::IsStopping())
                    std::this_thread::sleep_for(1ms);
                std::fprintf(stderr, "the job gave up\n");
            });
            while (!hasBegun)
                std::this_thread::sleep_for(1ms);
            end([] {
                for (;;)
                    pause();
            });
        },
        testing::ExitedWithCode(3), "without waiting for the threads.*the job gave up");
    GTEST_FLAG_SET(death_test_style, style);
}
} // namespace
