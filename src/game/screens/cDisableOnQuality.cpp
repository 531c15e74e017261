/*
 * Once, on waking, this compares the quality category with the component's flags, then switches
 * its object off or cheapens its renderer, and finally disables itself.
 */
#include "game/screens/cDisableOnQuality.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/cMasterManager.h"
#include "game/screens/cMaterialTimeProperty.h"

void cDisableOnQuality::Awake()
{
    const bool isLow = Hub().GetQualityCategory() == cMasterManager::eQualityCategory::LOW;
    const bool isHigh = Hub().GetQualityCategory() == cMasterManager::eQualityCategory::HIGH;
    // The medium flag is tested against "not high", so it also covers low.
    if ((isLow && m_bDisableOnLow) || (!isHigh && m_bDisableOnMedium))
        Object().SetActive(false);

    Renderer* renderer = Object().GetComponent<Renderer>();
    if (renderer && isLow && m_ShaderToSwap)
    {
        renderer->m_Material->m_Shader = m_ShaderToSwap;
        // The clock drives a property of the shader that was just replaced, so it is stopped too.
        if (auto* clock = Object().GetComponent<cMaterialTimeProperty>())
            clock->SetEnabled(false);
    }
    if (renderer && !isHigh && m_bDisableShadowsOnLowEnd)
        renderer->m_CastsShadows = false; // only the floor ever receives any
    SetEnabled(false);
}
