/*
 * Runs one game frame by frame and turns lines of text into input for it. An input method feeds
 * its event and then steps, so the game gets a frame to react before the next event arrives.
 * Execute splits a line into words, Perform carries them out, and the answer is either a fresh
 * observation or the error. LazyGraphics holds the screen's back end until the first Draw, when an
 * offscreen context takes over.
 */
#include "playtest/Playtest.h"

#include "desktop/OffscreenContext.h"
#include "engine/Application.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace
{
// A type of its own, so that Execute turns just these into an answer and lets other exceptions
// through.
struct BadCommand : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

double NumberIn(const std::string& word, double min, double max)
{
    const std::optional<double> number = ParseDouble(word);
    // Written as a negated range so that NaN is refused too: both of its comparisons are false.
    if (!number || !(*number >= min && *number <= max))
        throw BadCommand(fmt::format("\"{}\" is not a number from {} to {}", word, min, max));
    return *number;
}

int FramesIn(const std::string& word)
{
    constexpr int Most = 1'000'000'000;
    const std::optional<std::int32_t> frames = ParseInt(word);
    if (!frames || *frames < 0 || *frames > Most)
        throw BadCommand(fmt::format("\"{}\" is not a whole number from 0 to {}", word, Most));
    return *frames;
}

Vec2 PositionOf(const std::vector<std::string>& words)
{
    return {NumberIn(words[1], -1e5, 1e5), NumberIn(words[2], -1e5, 1e5)};
}

Key KeyNamed(const std::string& name)
{
    constexpr std::pair<std::string_view, Key> Keys[] = {
        {"back", Key::Back}, {"left", Key::Left}, {"right", Key::Right}, {"space", Key::Jump}};
    for (const auto& [known, key] : Keys)
        if (name == known)
            return key;
    throw BadCommand(fmt::format("unknown key \"{}\"", name));
}

Vec2 FromTopLeft(Vec2 position)
{
    // On a screen 800 pixels high, 100 from the top becomes 700 from the bottom.
    return {position.x, float(Screen::Height()) - position.y};
}
} // namespace

// Members are initialised in the order of their declaration: the error count is taken before the
// game can log anything, and the back end is in place before the game is built.
Playtest::Playtest(const EngineOptions& options) : m_EarlierErrors(Log::ErrorCount()), m_Game(options) {}

Playtest::~Playtest() = default;

void Playtest::Step(int frames)
{
    const auto stepFrame = [this] { m_Game.Step(1 / float(Application::TargetFrameRate())); };
    // HasQuit is asked before each frame, so a long step ends when the game closes. A hook in
    // m_AroundFrame must call stepFrame itself, or the frame is counted without being played.
    for (int frame = 0; frame < frames && !HasQuit(); ++frame)
        m_AroundFrame ? m_AroundFrame(stepFrame) : stepFrame();
}

void Playtest::Tap(Vec2 position)
{
    Down(position);
    Up();
}

void Playtest::Down(Vec2 position)
{
    m_Pointer = FromTopLeft(position);
    Input::FeedPointerButton(m_Pointer, true);
    Step();
}

void Playtest::Move(Vec2 position)
{
    m_Pointer = FromTopLeft(position);
    Input::FeedPointerMove(m_Pointer);
    Step();
}

void Playtest::Up()
{
    // Releases where the last Down or Move left the pointer.
    Input::FeedPointerButton(m_Pointer, false);
    Step();
}

void Playtest::PressKey(Key key)
{
    Input::FeedKey(key);
    Step();
}

void Playtest::Away(double seconds)
{
    // The clock jumps while the game is paused, so the skipped time falls between pause and resume
    // and is not played frame by frame.
    m_Game.SetPaused(true);
    Clock::Skip(seconds);
    m_Game.SetPaused(false);
}

// Written in place, not replaced: the name may be a pipe or a device.
bool Playtest::Shot(const Path& file)
{
    // The flush brings write errors out before the stream is turned into a bool.
    return bool(std::ofstream(file, std::ios::binary) << Screen::Capture().EncodePng() << std::flush);
}

Observation Playtest::Look() const
{
    Observation seen = Observation::Take();
    // The log counts for the whole process: with 3 errors before this game and 5 now, it reports
    // 2.
    seen.errors -= m_EarlierErrors;
    seen.drawCalls = m_Graphics.DrawCalls();
    return seen;
}

bool Playtest::HasQuit() const
{
    return Application::WantsToQuit();
}

std::string Playtest::Execute(std::string_view line)
{
    std::vector<std::string> words = Split(Trim(line), ' ');
    if (words.size() > 1 && words[0] == "shot") // a file's name may hold blanks
        words = {"shot", std::string(Trim(Trim(line).substr(words[0].size())))};
    // Repeated blanks leave empty words behind; without them "tap  10   20" is three words.
    std::erase(words, "");
    try
    {
        Perform(words);
        return Look().ToJson();
    }
    catch (const BadCommand& error)
    {
        return WriteJson({{"error", error.what()}});
    }
}

void Playtest::Perform(const std::vector<std::string>& words)
{
    // The count is compared first, so a blank line never reads words[0], and "tap 5" ends as an
    // unknown command before PositionOf could reach for words[2].
    const auto is = [&](std::string_view command, std::size_t arguments) {
        return words.size() == arguments + 1 && words[0] == command;
    };
    if (is("step", 1))
        Step(FramesIn(words[1]));
    else if (is("tap", 2))
        Tap(PositionOf(words));
    else if (is("down", 2))
        Down(PositionOf(words));
    else if (is("move", 2))
        Move(PositionOf(words));
    else if (is("up", 0))
        Up();
    else if (is("key", 1))
        PressKey(KeyNamed(words[1]));
    else if (is("away", 1))
        Away(NumberIn(words[1], -1e10, 1e10));
    else if (is("quit", 0))
        Application::Quit();
    else if (!is("shot", 1))
        throw BadCommand(fmt::format("unknown command \"{}\"", Join(words, " ")));
    else if (!Shot(words[1]))
        throw BadCommand(fmt::format("cannot write {}", words[1]));
}

Playtest::LazyGraphics::LazyGraphics()
{
    Screen::SetGraphics(this);
}

Playtest::LazyGraphics::~LazyGraphics()
{
    // Runs before m_Context is destroyed, so the screen lets go of its back end first.
    Screen::SetGraphics(nullptr);
}

void Playtest::LazyGraphics::Draw()
{
    m_Context = std::make_unique<OffscreenContext>(); // takes our place as the screen's back end
    m_Context->GetGraphics().Draw();
}

Picture Playtest::LazyGraphics::ReadPixels()
{
    // Needs an earlier Draw, since there is no context until then.
    return m_Context->GetGraphics().ReadPixels();
}

int Playtest::LazyGraphics::DrawCalls() const
{
    return m_Context ? m_Context->GetGraphics().DrawCalls() : 0;
}
