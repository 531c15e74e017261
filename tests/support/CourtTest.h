#pragma once

#include "game/cMasterManager.h"
#include "run/RunSupport.h"
#include "support/GameTest.h"

// The game at its title, played by somebody who has been through the tutorials. No advert is ever ready.
class CourtTest : public GameTest
{
protected:
    static constexpr float FrameTime = 1.0f / 30;

    void SetUp() override;

    // Starts a run whose first level is "passes,seconds,runners,least runner seconds,most runner seconds".
    void StartLevel(std::string_view row);
    void ReachShot();                          // plays a level of one pass, up to the swinging arrow
    void Publish(std::string_view tweakables); // hands out the elements of a new "tweakables" data set

    void Step(int frames = 1) { m_Player->Step(frames); }
    static int Stat(RunStat stat);
};
