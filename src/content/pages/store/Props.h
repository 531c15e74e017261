#pragma once

#include "content/ui/Page.h"

// Seconds for which won lockers stay in view, before the page of the new character covers them.
inline constexpr float WinningShirtTime = 0.9f;

// A padlock about one unit tall, for a parent that rests at `parentAngles`: it then faces the player, and `offset`
// moves it as the player sees it.
ObjectTemplate LockIcon(Vec3 parentAngles, Vec3 offset);

// About one unit across, standing on its origin. Its lid is the child "Lid", which rests at GiftLidHeight.
void BuildGiftBox(GameObject& box);
inline constexpr float GiftLidHeight = 0.78f;

// A page that hides the court and has models in its middle. They cannot fade, so they grow from nothing and shrink
// away. With `stageHeight` it has a floor, and a round stage for a model that stands at that height.
Page AddShowroom(Interface& ui, cPage::ePage id, Colour colour, std::optional<float> stageHeight = std::nullopt);
