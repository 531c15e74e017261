#include "engine/core/Worker.h"
#include "engine/core/MainThread.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>

#include <thread>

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
