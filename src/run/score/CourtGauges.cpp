/*
 * Drives two gauges on the court: a bar filled through its material and a distance written as
 * text.
 */
#include "run/score/CourtGauges.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text3D.h"

#include <fmt/core.h>

void cStaminaBar::Awake()
{
    m_Material = Object().GetComponent<Renderer>()->MaterialInstance();
    UpdateBar(1);
}

void cStaminaBar::UpdateBar(float percentage)
{
    m_Material->SetFloat("_Level", Clamp01(percentage));
}

void cStaminaBar::SetEnabled(bool enabled)
{
    // Acts on the parent, so whatever else hangs below it is shown or hidden too.
    Object().Parent()->SetActive(enabled);
}

void cYardageTextUpdater::Awake()
{
    m_Text = Object().GetComponent<Text3D>();
}

void cYardageTextUpdater::UpdateText(int value)
{
    // A value of 12 reads "12>" forwards and "<12" backwards.
    if (m_TextType == eText::FORWARD)
        m_Text->SetText(fmt::format("{}>", value));
    else if (m_TextType == eText::BACKWARD)
        m_Text->SetText(fmt::format("<{}", value));
}
