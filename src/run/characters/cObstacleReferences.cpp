/*
 * Gathers its references once, on waking, so parts that are added below the object later are not
 * among them.
 */
#include "run/characters/cObstacleReferences.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

void cObstacleReferences::Awake()
{
    m_Animation = Object().GetComponentInChildren<ClipPlayer>();
    const auto renderers = Object().GetComponentsInChildren<Renderer>();
    m_Renderers.assign(renderers.begin(), renderers.end());
    SetEnabled(false);
}
