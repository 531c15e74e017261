#include "engine/core/Worker.h"
#include "engine/core/BackgroundJob.h"
#include "engine/core/MainThread.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>

#include <atomic>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using Worker_ = EngineTest;

TEST_F(Worker_, RunsJobsInOrderOffTheMainThreadAndAReplayWaitsForWhatTheyPost)
{
    const std::thread::id main = std::this_thread::get_id();
    std::vector<int> arrived;
    bool offMain = true;
    for (int job = 0; job < 5; ++job)
        Worker::Run([&offMain, &arrived, main, job] {
            offMain = offMain && std::this_thread::get_id() != main;
            std::this_thread::sleep_for(std::chrono::milliseconds(5 - job)); // the first would finish last if alone
            MainThread::Post([&arrived, job] { arrived.push_back(job); });
        });
    Worker::Run([] { throw std::runtime_error("a job that fails"); });
    Step(); // a replay waits for the jobs before the frame runs what they posted
    EXPECT_THAT(arrived, testing::ElementsAre(0, 1, 2, 3, 4));
    EXPECT_TRUE(offMain);
    EXPECT_THAT(m_Log.Errors(), testing::ElementsAre(testing::HasSubstr("a job that fails")));
}

// A job's result is read on the main thread once the frame has taken what it posted; one that throws is done too, with
// its result as it was made, so that nothing waits for it for ever.
TEST_F(Worker_, ABackgroundJobIsDoneWithItsResultOrWithNoneWhenItThrows)
{
    const BackgroundJob<std::string> answering([] { return std::string("answered"); });
    const BackgroundJob<std::string> failing([]() -> std::string { throw std::runtime_error("a job that fails"); });
    EXPECT_FALSE(answering.IsDone()) << "its result comes in a later frame, however fast the job";
    Step();
    ASSERT_TRUE(answering.IsDone() && failing.IsDone());
    EXPECT_EQ(answering.Get(), "answered");
    EXPECT_EQ(failing.Get(), "");
    EXPECT_THAT(m_Log.Errors(), testing::ElementsAre(testing::HasSubstr("a job that fails")));
}

// As the game ends, the job running is told to give up and the jobs not begun never run; so a quit waits for a step.
TEST_F(Worker_, AQuitDropsTheJobsNotBegunAndTellsTheRunningOneToGiveUp)
{
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = fork();
    if (child == 0)
    {
        std::atomic<bool> begun = false;
        Worker::Run([&begun, out = pipe[1]] {
            begun = true;
            while (!Worker::IsStopping())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            (void)!::write(out, "gave up ", 8);
        });
        for (int job = 0; job < 10; ++job)
            Worker::Run([out = pipe[1]] { (void)!::write(out, "ran ", 4); });
        while (!begun)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::exit(Worker::IsStopping() ? 1 : 0); // the main thread is never stopping
    }
    ::close(pipe[1]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    std::string written(64, '\0');
    written.resize(std::size_t(std::max<ssize_t>(::read(pipe[0], written.data(), written.size()), 0)));
    ::close(pipe[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(written, "gave up ");
}
