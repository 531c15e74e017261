#pragma once

#include "kit/Signal.h"

namespace soundsmith
{
Clip MainTune();
double MainTuneSeconds(); // once round, without the ring of its last notes
Clip ResultsSting();
} // namespace soundsmith
