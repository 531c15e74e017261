#pragma once

#include "kit/Signal.h"

// Both bring a clip to a loudness (the RMS of its loudest fifth of a second, in dB of full scale, deep bass left out)
// and hold its peaks clear of full scale.

Clip MasterOneShot(Clip clip, double loudness); // also drops the inaudible tail and fades both ends to zero
Clip MasterLoop(Clip clip, double loudness, double seconds); // what rings on after `seconds` is folded into the start
