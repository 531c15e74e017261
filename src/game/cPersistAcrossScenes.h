/*
 * Keeps the object it sits on alive when another scene loads.
 */
#pragma once

#include "engine/scene/Scene.h"

class cPersistAcrossScenes : public Component
{
    void Awake() override { Scene::KeepAcrossLoads(Object()); }
};
