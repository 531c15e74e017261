#pragma once

#include "kit/Signal.h"

Clip MainTune();
double MainTuneSeconds(); // once round, without the ring of its last notes
Clip ResultsSting();
