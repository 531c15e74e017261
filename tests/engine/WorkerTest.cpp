#include "engine/core/Worker.h"
#include "engine/core/MainThread.h"
#include "engine/scene/BackgroundJob.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>

#include <atomic>
#include <fcntl.h>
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
// The quit is that of a fresh process of this program, whose worker is the first thread that it starts: a child forked
// from this one would have none of the threads that earlier tests started, the worker among them.
namespace
{
constexpr const char* QuitChild = "ZARVY_WORKER_QUIT_TEST"; // in the fresh process: the descriptor to write to

// Before main, in the fresh process alone, so that nothing else has run yet.
[[maybe_unused]] const bool g_RanQuitChild = [] {
    const char* out = std::getenv(QuitChild);
    if (!out)
        return false;
    const int fd = std::atoi(out);
    std::atomic<bool> begun = false;
    Worker::Run([&begun, fd] {
        begun = true;
        while (!Worker::IsStopping())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        (void)!::write(fd, "gave up ", 8);
    });
    for (int job = 0; job < 10; ++job)
        Worker::Run([fd] { (void)!::write(fd, "ran ", 4); });
    while (!begun)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::exit(Worker::IsStopping() ? 1 : 0); // the main thread is never stopping
}();
} // namespace

TEST(Worker, AQuitDropsTheJobsNotBegunAndTellsTheRunningOneToGiveUp)
{
    int pipe[2];
    ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0); // so that no other child holds it open
    const std::string variable = std::string(QuitChild) + "=" + std::to_string(pipe[1]);
    char* const argv[] = {const_cast<char*>("engine_tests"), nullptr};
    std::vector<char*> envp{const_cast<char*>(variable.c_str())}; // and this one's, the sanitizers' options among them
    for (char** entry = environ; *entry; ++entry)
        envp.push_back(*entry);
    envp.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0)
    {
        ::fcntl(pipe[1], F_SETFD, 0);                  // the one end that the fresh process keeps
        ::execve("/proc/self/exe", argv, envp.data()); // only what is safe between a fork and an exec
        ::_exit(127);
    }
    ::close(pipe[1]);
    std::string written;
    char buffer[64];
    for (ssize_t got = 0; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        written.append(buffer, std::size_t(got));
    ::close(pipe[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(written, "gave up ");
}
