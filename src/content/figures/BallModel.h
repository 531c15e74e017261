#pragma once

#include "engine/scene/GameObject.h"

inline constexpr float BallRadius = 0.28f; // world units; hands and dribbles are posed for it

void AddBallModel(GameObject& ball); // a renderer, for an object of scale 1
