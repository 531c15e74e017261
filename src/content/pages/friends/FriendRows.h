#pragma once

#include "engine/scene/GameObject.h"

inline constexpr float FriendRowWidth = 528;

// The templates of the friends panel's lists.
void BuildLeaderboardRow(GameObject& object);
void BuildInviteRow(GameObject& object);
