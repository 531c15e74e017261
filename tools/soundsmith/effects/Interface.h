/*
 * Declares the menu, score, pickup and locker sounds, none needing arguments.
 */
#pragma once

#include "kit/Signal.h"

Clip ButtonPress();
Clip CarouselStep();
Clip ScoreTick();
Clip Pickup();
Clip KeyArrives();
Clip LockerOpens();
Clip LockerCloses();
Clip LockersShuffle();
