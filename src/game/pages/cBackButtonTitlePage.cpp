/*
 * Listens for keys while the title page is enabled: back quits and the go-on key starts a run.
 * Both first check that none of the listed pages is active.
 */
#include "game/pages/cBackButtonTitlePage.h"

#include "app/ui/cUIBackButtonManager.h"
#include "engine/Application.h"
#include "engine/scene/GameObject.h"
#include "game/cMasterManager.h"
#include "game/flow/cTapToPlay.h"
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
    // False declines the key, leaving it to another listener.
    if (!IsUncovered())
        return false;
    Application::Quit();
    return true;
}

// The title's own press of Space starts a run, wherever the pointer rests.
bool cBackButtonTitlePage::GoOnKeyPressed()
{
    if (!IsUncovered())
        return false;
    if (cTapToPlay* play = Object().GetComponent<cTapToPlay>())
        play->Play();
    // The key counts as used even if Play refuses, for instance during a page transition.
    return true;
}

bool cBackButtonTitlePage::IsUncovered() const
{
    // An empty list counts as uncovered.
    return std::ranges::none_of(m_CheckForActivePagesBeforeQuitting,
                                [](cPage::ePage page) { return Hub().m_UIMAnager->IsPageActive(page); });
}
