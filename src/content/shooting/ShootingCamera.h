#pragma once

#include "engine/scene/GameObject.h"

// Adds the perspective Camera and the ClipPlayer with its clips, which move the object in world space.
void BuildShootingCamera(GameObject& object);
