#pragma once

#include "content/ui/Widget.h"

// A padlock about one unit tall, for a parent that rests at `parentAngles`: it then faces the player, and `offset`
// moves it as the player sees it.
ObjectTemplate LockIcon(Vec3 parentAngles, Vec3 offset);

// About one unit across, standing on its origin. Its lid is the child "Lid", which rests at GiftLidHeight.
void BuildGiftBox(GameObject& box);
inline constexpr float GiftLidHeight = 0.78f;

// A floor that fills the screen below `y`, with a round stage on it for a model to stand at that height.
void AddStage(Widget parent, float y, Colour colour);
