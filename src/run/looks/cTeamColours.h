/*
 * Plain colour record read when dressing players and the crowd.
 */
#pragma once

#include "engine/core/Colour.h"

// One team's kit.
struct cTeamColours
{
    Colour Shoe;
    Colour JerseyMain;
    Colour JerseyAlt;
    Colour Shorts;
    Colour Number;
};
