#pragma once

#include "engine/Engine.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

inline constexpr std::int64_t StartTime = 1'780'000'000; // of every test: Thursday 28 May 2026, 20:26:40 UTC

Path FixtureFile(std::string_view name); // under tests/fixtures/

// An empty folder that is removed with everything in it.
class TemporaryFolder
{
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& Get() const { return m_Path; }
    Path operator/(const Path& name) const { return m_Path / name; }

private:
    Path m_Path;
};

// While it lives, each step of a write, read or removal that `fails` names fails with `error`, as a broken disk would.
class DiskFault
{
public:
    explicit DiskFault(std::function<bool(Files::Step, const Path& file)> fails, int error = EIO)
    {
        Files::InjectFault(std::move(fails), error);
    }
    // Every one of `steps`, of whatever file.
    explicit DiskFault(std::initializer_list<Files::Step> steps, int error = EIO)
    {
        const auto fails = [failing = std::vector(steps)](Files::Step step, const Path&) {
            return std::ranges::count(failing, step) > 0;
        };
        Files::InjectFault(fails, error);
    }
    DiskFault(const DiskFault&) = delete;
    ~DiskFault() { Files::InjectFault({}); }
};

// Collects the log while it lives.
class LogCapture
{
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    ~LogCapture();

    int Count(std::string_view part) const; // lines that hold `part`
    const std::vector<std::string>& Errors() const { return m_Errors; }

private:
    Log::Sink m_Previous;
    std::vector<std::string> m_Lines;
    std::vector<std::string> m_Errors;
};

// A replayable engine at 30 frames a second, with an empty scene and an empty data folder.
class EngineTest : public testing::Test
{
protected:
    static constexpr float FrameTime = 1.0f / 30;

    EngineTest();

    void Step(int frames = 1);
    void Wait(float seconds);
    void Restart(std::string_view settingsJson = "{}"); // a new engine on the same data folder

    LogCapture m_Log;
    TemporaryFolder m_Folder;
    std::unique_ptr<Engine> m_Engine;
};
