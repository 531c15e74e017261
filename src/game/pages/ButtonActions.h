#pragma once

#include "game/pages/cButton.h"

void RunButtonAction(cButton::eButton action); // what each of the game's buttons does
