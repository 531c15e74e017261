#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/storage/Descriptor.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>

using testing::HasSubstr;

namespace
{
using Texts = std::vector<std::string>;

// An X server that takes connections and never answers them, so that a message box waits as it would for a player
// who has not closed it yet. Its socket is abstract: it needs no file and goes with the test.
class SilentDisplay
{
public:
    SilentDisplay()
    {
        for (m_Number = 200; m_Number < 300; ++m_Number)
        {
            const std::string name = fmt::format("/tmp/.X11-unix/X{}", m_Number);
            sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
            name.copy(address.sun_path + 1, name.size()); // after the NUL that makes it abstract
            const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
            if (bind(m_Socket.Get(), reinterpret_cast<const sockaddr*>(&address), length) == 0)
                break;
        }
        EXPECT_LT(m_Number, 300) << "no display number from 200 to 299 is free";
        EXPECT_EQ(listen(m_Socket.Get(), 8), 0);
    }

    std::string Name() const { return fmt::format(":{}", m_Number); }

    // The connection of the next message box, or none if no box shows within `seconds`.
    Descriptor AwaitBox(int seconds) const
    {
        pollfd waiting{m_Socket.Get(), POLLIN, 0};
        const bool knocks = poll(&waiting, 1, seconds * 1000) > 0;
        return Descriptor(knocks ? accept4(m_Socket.Get(), nullptr, nullptr, SOCK_CLOEXEC) : -1);
    }

    // Whether the box's connection closes within `seconds`, as it does once the process that shows it has gone.
    static bool Closes(const Descriptor& box, int seconds)
    {
        char bytes[256];
        for (pollfd waiting{box.Get(), POLLIN, 0}; poll(&waiting, 1, seconds * 1000) > 0;)
            if (read(box.Get(), bytes, sizeof bytes) <= 0)
                return true;
        return false;
    }

private:
    Descriptor m_Socket{socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    int m_Number = 0;
};

// Null-terminated pointers to `texts`, as exec takes them.
std::vector<char*> Pointers(Texts& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Starts the game with `flags` and this environment, less its display, plus `variables`. Its standard error goes to
// `log`.
pid_t StartGame(Texts flags, Texts variables, const Path& log)
{
    const Path program = Paths::Program().parent_path() / "zarvy-basketball";
    flags.insert(flags.begin(), program.string());
    for (char** variable = environ; *variable; ++variable)
        if (const std::string_view name = *variable; !name.starts_with("DISPLAY=") && !name.starts_with("WAYLAND_"))
            variables.emplace_back(name);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t game = -1;
    EXPECT_EQ(
        posix_spawn(&game, program.c_str(), &actions, nullptr, Pointers(flags).data(), Pointers(variables).data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    return game;
}

// The exit status of `child`, or -1 when it has not ended within `seconds`, and is then killed.
int ExitStatus(pid_t child, int seconds)
{
    int status = 0;
    for (int tries = seconds * 10; waitpid(child, &status, WNOHANG) == 0; --tries)
    {
        if (tries == 0)
        {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        usleep(100'000);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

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

// The stop's message is on standard error before its box shows, for whoever reads it there, and a request to stop while
// the box waits ends the game, and the box with it, with the same failure as the box's OK.
TEST_F(Programs, WhileTheStopsBoxWaitsItsMessageIsOnStandardErrorAndASignalEndsTheGameAsAFailure)
{
    const SilentDisplay display;
    for (const int request : {SIGTERM, SIGINT})
    {
        const Path folder = m_Folder / fmt::format("phone-{}", request), log = Path(folder) += ".log";
        std::filesystem::create_directories(folder / "inventory.json"); // a save that cannot be read
        const pid_t game =
            StartGame({"--data-dir", folder.string()}, {"SDL_VIDEODRIVER=offscreen", "DISPLAY=" + display.Name()}, log);
        const Descriptor box = display.AwaitBox(60);
        EXPECT_TRUE(box) << Files::Read(log).value_or("");
        const std::string stop = fmt::format("Cannot read {}: Is a directory", (folder / "inventory.json").string());
        EXPECT_THAT(Files::Read(log).value_or(""), HasSubstr(stop)) << "while the box waits";

        kill(game, request);
        EXPECT_EQ(ExitStatus(game, 10), EXIT_FAILURE) << strsignal(request);
        EXPECT_TRUE(SilentDisplay::Closes(box, 10)) << strsignal(request) << ": the box goes with the game";
        const Texts lines = Split(Files::Read(log).value_or(""), '\n');
        EXPECT_EQ(std::ranges::count_if(lines, [&](const std::string& line) { return line.find(stop) != line.npos; }),
                  1);
    }
}
