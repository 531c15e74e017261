/*
 * Starts four asynchronous tasks that publish one shared list of sample people into the same
 * folder, and requires that none of them ends with an exception.
 */
#include "platform/socialnetwork/local/SamplePeople.h"
#include "support/Fixtures.h"

#include <future>

namespace
{
using SamplePeople = EngineTest;

TEST_F(SamplePeople, GamesThatShareAFolderCanPublishThemAtOnce)
{
    const std::vector<SamplePerson> people = ReadSamplePeople();
    std::vector<std::future<void>> games(4);
    for (std::future<void>& game : games)
        game = std::async(std::launch::async, [&] { PublishSamplePeople(people, m_Folder.Get()); });
    for (std::future<void>& game : games)
        EXPECT_NO_THROW(game.get());
}
} // namespace
