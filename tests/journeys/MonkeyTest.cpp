/*
 * Lets a Monkey act on the running game, for four seeds, until a frame budget is spent or an error
 * is logged. A launch that has not quit must still reach the title and start a run.
 */
#include "playtest/Monkey.h"
#include "engine/core/Numbers.h"
#include "support/GameTest.h"

namespace
{
struct MonkeyPlays : GameTest, testing::WithParamInterface<std::uint32_t>
{
    // For a long soak, set ZARVY_MONKEY_FRAMES.
    static std::int64_t Frames()
    {
        const char* wanted = std::getenv("ZARVY_MONKEY_FRAMES");
        return ParseInt64(wanted ? wanted : "").value_or(12'000);
    }
};
} // namespace

TEST_P(MonkeyPlays, AndLeavesNoErrorAndNoDeadEnd)
{
    constexpr std::int64_t FramesBetweenRestarts = 4'000;
    Monkey monkey(GetParam());
    for (std::int64_t played = 0; played < Frames() && m_Log.Errors().empty(); played += Time::FrameCount())
    {
        // Set before Launch, so that later launches differ: seed 1 after 4,000 frames gives 4001.
        m_Seed = GetParam() + std::uint32_t(played);
        Player& player = Launch(R"({"time_zone": "Europe/Berlin"})");
        while (Time::FrameCount() < FramesBetweenRestarts && !player.HasQuit())
            monkey.Act(player);
        if (player.HasQuit())
            continue;
        player.ReachTitle();
        player.StartRun();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyPlays, testing::Range(1u, 5u));
