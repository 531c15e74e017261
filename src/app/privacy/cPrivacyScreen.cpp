#include "app/privacy/cPrivacyScreen.h"

#include "app/privacy/cPrivacyHelper.h"
#include "game/cMasterManager.h"
#include "game/pages/LayoutHelpers.h"

void cPrivacyScreen::Awake()
{
    Hub().m_PrivacyScreen = this;
}

void cPrivacyScreen::Start()
{
    // A player outside both regions can still open the page from the settings, and gets the stricter popup.
    m_AmericanPopup->SetActive(cPrivacyHelper::m_bShowAmericanPopup);
    m_EuropeanPopup->SetActive(cPrivacyHelper::m_bShowEuropeanPopup || !cPrivacyHelper::m_bShowAmericanPopup);

    m_CanvasScale = cGetUIReferenceRes::GetReferenceResolution();
    m_NewScale = Vec3(m_CanvasScale / Vec2(m_InitialResScale), 0);
    const float scale = std::min(m_NewScale.x, m_NewScale.y);
    Object().SetLocalScale({scale, scale, 1});
}
