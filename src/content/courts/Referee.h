#pragma once

#include "engine/core/Math.h"

class GameObject;

void AddReferee(GameObject& parent, Vec3 position, float yaw); // he signals now and then
