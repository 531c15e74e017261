#pragma once

#include "engine/core/Log.h"
#include "fuzz/Inputs.h"
#include "playtest/Player.h"

#include <mutex>
#include <span>

class LocalServer;

namespace Fuzz
{
// The game that is fed the inputs, and a content host of its own. A launch is slow, so one serves many inputs.
class Subject
{
public:
    explicit Subject(Path folder); // its own, to write in
    ~Subject();

    Player& Launch(const std::vector<Section>& dataFiles = {}); // a fresh install that has these files

    // As the last input left it, or launched afresh to the title once that many have been fed.
    Player& Running(int inputsPerLaunch = 20'000, const std::function<void(Player&)>& afterLaunch = {});

    void Play(int frames, std::string_view input);                     // the monkey does, and alike for the same input
    void Publish(std::string_view path, std::string_view bytes) const; // under the content root

    // Throws for any error logged since the last call that holds none of these texts. The engine logs an exception
    // and goes on, so this is where most faults show.
    void CheckLog(std::span<const std::string_view> expectedErrors);

private:
    Path m_Folder;
    std::unique_ptr<LocalServer> m_Host;
    Log::Sink m_PreviousSink;
    std::mutex m_Mutex; // guards m_Errors
    std::vector<std::string> m_Errors;
    std::unique_ptr<Player> m_Player;
    int m_InputsLeft = 0; // before the next launch
};

void Require(bool holds, std::string_view what); // throws when it does not
void WriteFile(const Path& file, std::string_view bytes);
} // namespace Fuzz
