#pragma once

#include "playtest/Playtest.h"

#include <functional>

// Somebody who knows the game, for tests and benchmarks. Whatever cannot be done throws, and says what was on screen.
class Player : public Playtest
{
public:
    enum class Shooting
    {
        Gold,
        Green,
        Miss
    };

    using Condition = std::function<bool(const Observation&)>;
    using Playtest::Playtest;

    void Wait(float seconds);
    void WaitUntil(std::string_view what, const Condition& condition, float patience = 30); // in seconds of play
    void WaitForPage(std::string_view page);                                                // until it is at rest
    void WaitForOverlay(std::string_view kind);                                             // "" for none
    void Settle();                                                                          // until no page moves
    void Press(std::string_view button);                                                    // waits for it, and taps it
    void TapScreen();                                                                       // where there is no button

    // From anywhere to the title at rest: fails a run in progress, declines every offer and accepts the privacy terms.
    void ReachTitle();

    void StartRun();                // from the title
    void Pass(bool correct = true); // one pass, as soon as the game takes it
    void PassToTheEnd();
    void Shoot(Shooting kind);                      // the tutorial's shot is always gold
    void PlayLevel(Shooting kind = Shooting::Gold); // from its start to the success results at rest
    void NextLevel(); // from the success results, past lockers and adverts, into the next level
    void FailRun();   // by a wrong pass, declining the continue; ends on the failed results at rest

private:
    void TapSide(bool left);
    bool DismissPrompt(const Observation& seen);
    [[noreturn]] void GiveUp(std::string_view what) const;
};
