#include "game/pages/cBackButtonTitlePage.h"

#include "app/ui/cUIBackButtonManager.h"
#include "engine/Application.h"
#include "game/cMasterManager.h"
#include "game/pages/cUIManager.h"

void cBackButtonTitlePage::RegisterBackButton()
{
    if (cUIBackButtonManager* manager = Hub().m_BackButtonManager())
        manager->RegisterBackButton(this);
}

void cBackButtonTitlePage::DeregisterBackButton()
{
    if (cUIBackButtonManager* manager = Hub().m_BackButtonManager())
        manager->DeRegisterBackButton(this);
}

bool cBackButtonTitlePage::BackButtonPressed()
{
    for (const cPage::ePage page : m_CheckForActivePagesBeforeQuitting)
        if (Hub().m_UIMAnager->IsPageActive(page))
            return false;
    Application::Quit();
    return true;
}
