#pragma once

#include "content/shooting/ShotMotions.h"

// Where a team-mate waits for the green pass, where the defender stands, and the two ways in which it can end.
struct Play
{
    struct Ending
    {
        const Dunk* dunk;
        const Motion* reaction;
    };

    Side shooter; // the side from which it is played
    Vec3 teamMate;
    float yaw; // of the team-mate, who faces the hoop
    Vec3 defender;
    std::array<Ending, 2> endings;
};

std::vector<Play> Plays(); // left and right by turns

constexpr Vec3 ShooterSpot(Side side)
{
    return {4 * Sign(side), 0, 4.3f};
}

std::string CameraClipName(const Dunk& dunk, Side shooter);
