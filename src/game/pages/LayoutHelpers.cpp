/*
 * Small layout components that adjust scale, image size or expose the canvas resolution.
 */
#include "game/pages/LayoutHelpers.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/cMasterManager.h"
#include "game/pages/cUIManager.h"

void ciPhoneXScaler::OnEnable()
{
    // A top border of 0 leaves the scale untouched.
    if (Hub().m_UIMAnager->m_UIBorderTop != 0)
        Object().SetLocalScale(m_iPhoneScale == Vec3() ? Vec3(0.83f, 0.83f, 1) : m_iPhoneScale);
}

void cGetUIReferenceRes::Start()
{
    m_CanvasScaler = Object().GetComponent<CanvasScaler>();
}

Vec2 cGetUIReferenceRes::GetReferenceResolution()
{
    // Valid only after a cGetUIReferenceRes has started, since Start sets the shared scaler.
    return m_CanvasScaler->m_ReferenceResolution;
}

void cPopupNativeSizer::ResetNativeSize()
{
    m_TheImage->SetNativeSize();
}
