#include "engine/core/Worker.h"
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
