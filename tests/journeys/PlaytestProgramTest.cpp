#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <csignal>

using testing::HasSubstr;

namespace
{
class Programs : public GameTest
{
protected:
    struct Outcome
    {
        bool succeeded;
        std::string output, log;
    };

    Outcome Run(std::string_view program, std::string_view flags, std::string_view input = "",
                std::string_view environment = "")
    {
        EXPECT_TRUE(Files::Replace(m_Folder / "in", input));
        const std::string command = fmt::format(
            "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY {} '{}' {} <in >out 2>log", m_Folder.Get().string(),
            environment, (Paths::Program().parent_path() / program).string(), flags);
        const bool succeeded = std::system(command.c_str()) == 0;
        return {succeeded, Files::Read(m_Folder / "out").value(), Files::Read(m_Folder / "log").value()};
    }
};
} // namespace

TEST_F(Programs, TheSameSeedAndCommandsGiveTheSameAnswersAndPictures)
{
    ASSERT_TRUE(Files::Replace(m_Folder / "tokyo.json", R"({"time_zone": "Asia/Tokyo"})"));
    const auto play = [&](std::string_view name) {
        return Run("playtest", fmt::format("--data-dir {} --seed 7 --now 1780000000 --settings tokyo.json", name),
                   fmt::format("step 0\nstep 90\ndance\ntap 270 480\nstep 40\nkey left\nkey right\nstep 5\nshot "
                               "{}.png\nquit\nstep 1\n",
                               name));
    };
    const Outcome first = play("a"), second = play("b");
    ASSERT_TRUE(first.succeeded) << first.log;
    EXPECT_EQ(first.output, second.output);
    EXPECT_TRUE(Files::Read(m_Folder / "a.png").value() == Files::Read(m_Folder / "b.png").value());

    const std::vector<std::string> answers = Split(Trim(first.output), '\n');
    ASSERT_EQ(answers.size(), 10u) << "nothing is read after quit";
    EXPECT_EQ(Json::parse(answers[0])["game"], "");
    EXPECT_TRUE(Json::parse(answers[2]).contains("error"));
    EXPECT_EQ(Json::parse(answers[8])["game"], "RUNNING");
    EXPECT_GT(Json::parse(answers[8])["draw_calls"], 0);

    std::vector<std::string> fields;
    const Json answer = Json::parse(answers[0]);
    for (const auto& field : answer.items())
        fields.push_back(field.key());
    EXPECT_EQ(Join(fields, " "), "clock game run shooting pages transitioning overlay buttons texts side arrow gold "
                                 "green time level score best keys owned errors draw_calls");
}

TEST_F(Programs, AMalformedCommandIsAnsweredWithItsCauseAndPlaysNoFrame)
{
    Player& player = Launch();
    const double clock = Look().clock;
    const struct
    {
        const char *line, *cause;
    } cases[] = {{"step 1.5", "not a whole number"}, {"step -1", "not a whole number"}, {"tap 1 nan", "not a number"},
                 {"away 1e11", "not a number"},      {"key up", "unknown key"},         {"STEP 1", "unknown command"},
                 {"shot", "unknown command"},        {"tap 1 2 3", "unknown command"}};
    for (const auto& c : cases)
        EXPECT_THAT(Json::parse(player.Execute(c.line)).value("error", ""), HasSubstr(c.cause)) << c.line;
    EXPECT_EQ(Look().clock, clock);
    EXPECT_GT(Json::parse(player.Execute("step 1"))["clock"].get<double>(), clock) << "and the tool goes on";
}

TEST_F(Programs, WhatStopsThemIsOneClearLineAndAFailure)
{
    Launch();
    ASSERT_TRUE(Files::Replace(m_Folder / "bad.json", R"({"colour": 1})"));
    const struct
    {
        const char *program, *flags, *cause, *environment = "";
    } cases[] = {{"playtest", "--data-dir phone", "another game"},
                 {"playtest", "--data-dir d --settings bad.json", "unknown setting"},
                 {"playtest", "--data-dir d --size 5", "--size"},
                 {"zarvy-basketball", "--fullscreen", "--fullscreen"},
                 {"zarvy-basketball", "--data-dir d", "display"},
                 // refused before it looks for a sound device, which may be missing and say so
                 {"zarvy-basketball", "--data-dir phone", "another game", "SDL_VIDEODRIVER=offscreen"}};
    for (const auto& c : cases)
    {
        const Outcome outcome = Run(c.program, c.flags, "", c.environment);
        EXPECT_FALSE(outcome.succeeded) << c.flags;
        EXPECT_THAT(Split(Trim(outcome.log), '\n'), testing::ElementsAre(HasSubstr(c.cause)));
    }
}

TEST_F(Programs, DrawingAPictureLeavesThePlaytestOpenToInterruption)
{
    const auto inherited = std::signal(SIGTERM, SIG_DFL);
    ASSERT_TRUE(Launch().Shot(m_Folder / "picture.png"));
    EXPECT_EQ(std::signal(SIGTERM, inherited), SIG_DFL);
}
