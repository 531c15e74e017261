#pragma once

#include "kit/Signal.h"
#include "music/Score.h"

// Plays a score on the sound font's instruments, in stereo, and lets the last note ring out.
Clip Perform(const Score& score);
