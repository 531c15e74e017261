/*
 * Start settles on one material for all the targets that are set, and Update then writes the
 * advancing time into it, so they animate in step.
 */
#include "game/screens/cMaterialTimeProperty.h"

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

void cMaterialTimeProperty::Start()
{
    if (m_Image)
        SetupImageMaterial();
    if (m_Renderer)
        SetupRendererMaterial(false);
    if (m_TextSubMeshUI)
        SetupInlineGraphicMaterial();
}

void cMaterialTimeProperty::ShareWith(Graphic& graphic)
{
    // The first caller finds no material and lends its own; later ones receive that one.
    if (m_MaterialInstance)
        graphic.m_Material = m_MaterialInstance;
    else
        m_MaterialInstance = graphic.m_Material;
}

void cMaterialTimeProperty::SetupRendererMaterial(bool bForceChange)
{
    if (m_MaterialInstance && !bForceChange)
        m_Renderer->m_Material = m_MaterialInstance;
    else
        m_MaterialInstance = m_Renderer->MaterialInstance();
}

void cMaterialTimeProperty::Update()
{
    if (!m_MaterialInstance)
        return;
    m_CurrentTime += Time::DeltaTime() * m_TimeMultiplier;
    // Subtracting keeps the overshoot, so the motion stays even: with a maximum of 1, a time of
    // 1.03 goes on from 0.03.
    if (m_CurrentTime > m_TimeMax)
        m_CurrentTime -= m_TimeMax;
    m_MaterialInstance->SetFloat(m_MaterialPropertyName, m_CurrentTime);
}
