/*
 * Holds the settings key under which cGameManager counts runs, and a helper that moves a whole
 * object tree to one layer.
 */
#pragma once

#include "engine/scene/GameObject.h"

struct cGlobalData
{
    static constexpr std::string_view PREFS_KEY_RUNS_PER_SESSION = "prefs_key_runs_per_session";
    static constexpr int Layer_UI = Layer::UI;

    static void SetLayerRecursively(GameObject& object, int newLayer)
    {
        object.ForEachInTree([newLayer](GameObject& part) { part.m_Layer = newLayer; });
    }
};
