#pragma once

#include "content/ui/Widget.h"

class cLocker;

inline constexpr Vec2 LockerSize{176, 244};

// One locker, which is a button of that name. The page adds its key and its effects, over all the lockers.
cLocker& AddLocker(Widget parent, const std::string& name, Vec2 place);
