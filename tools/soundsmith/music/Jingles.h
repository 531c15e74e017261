#pragma once

#include "kit/Signal.h"

// The effects that the band plays, all in the key of the main tune so that they can sound over it.
Clip FirstGold();
Clip SecondGold();
Clip ThirdGold();
Clip PrizeReveal();
Clip GiftFanfare();
Clip LockersLost();
Clip LockersWon();
Clip Celebration();
