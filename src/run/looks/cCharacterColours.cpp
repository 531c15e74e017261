/*
 * Gathers a model's renderers once and colours them through one shared set of shader properties.
 * UpdateColours and UpdateOnFire each change their part of the set, and ApplyProperties then gives
 * the whole set to every renderer.
 */
#include "run/looks/cCharacterColours.h"

#include "engine/scene/GameObject.h"

void cCharacterColours::Initialise()
{
    // Starts from an empty set, so calling this again drops the colours until UpdateColours runs.
    m_PropertyBlock = {};
    m_RenderersList.clear();
    for (Renderer* renderer : Object().GetComponentsInChildren<Renderer>())
        if (renderer->Object().m_Tag != NumberTag)
            m_RenderersList.emplace_back(renderer);
    m_RenderesCount = static_cast<int>(m_RenderersList.size());
    m_bInitialised = true;
}

void cCharacterColours::UpdateColours(const SharedMaterial& shirtType, const cTeamColours& teamColours,
                                      Colour skinColour, Colour hairColour)
{
    if (m_bIsMascot)
        return;
    // Collected on first use, so callers need not call Initialise themselves.
    if (!m_bInitialised)
        Initialise();

    // Only stored here, as the number's renderer is not in the list.
    m_NumberColour = teamColours.Number;
    m_PropertyBlock.SetColour("_Shoe", teamColours.Shoe);
    m_PropertyBlock.SetColour("_Jersey_Main", teamColours.JerseyMain);
    m_PropertyBlock.SetColour("_Jersey_Alt", teamColours.JerseyAlt);
    m_PropertyBlock.SetColour("_Shorts", teamColours.Shorts);
    m_PropertyBlock.SetColour("_Hair", hairColour);
    m_PropertyBlock.SetColour("_Skin", skinColour);
    ApplyProperties();

    if (shirtType)
        for (Renderer* renderer : m_RenderersList)
            if (renderer && !renderer->m_CastsShadows)
                renderer->m_Material = shirtType;
}

void cCharacterColours::UpdateOnFire(int onFireAmount)
{
    if (!m_bInitialised)
        Initialise();
    // An amount of 3 gives 0.6; 4 and anything above it give 0.8, and negative amounts give 0.
    m_PropertyBlock.SetFloat("_OnFire", static_cast<float>(std::clamp(onFireAmount, 0, 4)) * 0.2f);
    ApplyProperties();
}

void cCharacterColours::ApplyProperties()
{
    for (Renderer* renderer : m_RenderersList)
        if (renderer)
            renderer->m_Properties = m_PropertyBlock;
}
