#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

// What there is to see of the game between two frames.
struct Observation
{
    struct Target
    {
        std::string name;
        int x, y; // its centre, in pixels from the top left
    };

    static Observation Take();
    std::string ToJson() const;

    bool HasPage(std::string_view name) const;
    bool ShowsOnlyTheTitle() const; // a debug build's frame counter aside
    bool HasText(std::string_view part) const;
    const Target* FindButton(std::string_view name) const;

    double clock = 0;
    std::string game, run, shooting; // the three state machines; "" before they exist
    std::vector<std::string> pages;
    bool transitioning = false;
    std::string overlay;
    std::vector<Target> buttons;
    std::vector<std::string> texts;

    std::string side;                     // where the next pass must go
    float arrow = 0, gold = 0, green = 0; // percent of the bar, from its centre
    float time = 0;
    int level = 0, score = 0, best = 0, keys = 0, owned = 0;
    int errors = 0;
    int drawCalls = 0;
};
