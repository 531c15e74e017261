/*
 * Shows a points gain at a position and hides it when its clip ends. Activate and Disable switch
 * the parent object, which carries the text.
 */
#include "run/score/cAnimatedPoints.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text3D.h"

#include <fmt/core.h>

void cAnimatedPoints::Awake()
{
    // Keeps the text's starting colour, from which Update derives each frame's faded one.
    newColor = m_Text->m_Colour;
}

void cAnimatedPoints::Activate(Vec3 position, int value)
{
    m_Text->SetText(fmt::format("+{}", value));
    Object().Parent()->SetPosition(position);
    Object().Parent()->SetActive(true);
}

void cAnimatedPoints::Disable()
{
    Object().Parent()->SetActive(false);
}

void cAnimatedPoints::Update()
{
    m_Text->m_Colour = newColor.WithAlpha(m_fAlpha);
    if (!m_Animation->IsPlaying())
        Disable();
}
