#pragma once

#include "engine/scene/GameObject.h"

// Gives the object of cObstacleNumbersManager a child for each shirt number.
void AddBackNumbers(GameObject& pool);
