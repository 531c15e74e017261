/*
 * Runs a page through showing, resting and leaving. Awake registers the page with the UI manager
 * and switches its content off. Show and Hide lock the buttons and fire an animator trigger, and
 * the two state hooks report back through TransitionInComplete and TransitionOutComplete. A page
 * without an animator skips all that and switches its content at once.
 */
#include "game/pages/cPage.h"

#include "ads/AdFrameworkManager.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/cMasterManager.h"
#include "game/flow/cGameManager.h"
#include "game/pages/cButton.h"
#include "game/pages/cUIManager.h"
#include "store/collection/cCharacterManager.h"

void cPage::Awake()
{
    // A page whose id is already taken stops here: m_PageObject stays null, so IsPageActive
    // answers false.
    if (!cMasterManager::m_Instance || !Hub().m_UIMAnager->RegisterPage(m_Page, *this))
        return;
    m_PageObject = Object().Children().at(0);
    m_Animator = Object().GetComponent<Animator>();
    if (m_Animator)
        m_Animator->SetEnabled(false);
    const std::vector<cButton*> buttons = Object().GetComponentsInChildren<cButton>();
    m_Buttons.assign(buttons.begin(), buttons.end());
    m_PageObject->SetActive(false);
}

bool cPage::IsPageActive() const
{
    return m_PageObject && m_PageObject->IsActiveSelf();
}

void cPage::Show()
{
    // A page on its way out passes this test, so it can be called back before it has gone.
    if (IsPageActive() && !m_bIsTransitioningOUT)
        return;
    m_PageObject->SetActive(true);
    SetButtonsInteractable(!m_Animator);
    if (m_Animator)
    {
        BeginTransition("TransitionIn");
        m_bIsTransitioningIN = true;
        m_bIsTransitioningOUT = false;
    }
    ++m_nShownCount;
    // Decided anew by each page shown; Hide leaves it as it is.
    Input::SetMultiTouch(m_Page == ePage::GAME_TEXT);
}

void cPage::Hide()
{
    if (!IsPageActive() || m_bIsTransitioningOUT)
        return;
    SetButtonsInteractable(false);
    m_bIsTransitioningIN = false;
    if (!m_Animator)
        return m_PageObject->SetActive(false);
    BeginTransition("TransitionOut");
    m_bIsTransitioningOUT = true;
}

void cPage::BeginTransition(std::string_view trigger)
{
    m_Animator->SetEnabled(true);
    m_Animator->SetTrigger(trigger);
}

void cPage::TransitionInComplete()
{
    // The resting state's update calls this again and again, so it may only do what bears
    // repeating.
    m_bIsTransitioningIN = false;
    SetButtonsInteractable(true);
}

void cPage::TransitionOutComplete()
{
    m_Animator->SetEnabled(false); // or the hook would call again
    m_bIsTransitioningOUT = false;
    // Reached only by way of the animator: Hide on a page without one never comes here.
    RunClosingAction();
    if (m_PageObject)
        m_PageObject->SetActive(false);
}

void cPage::RunClosingAction()
{
    if (m_Page == ePage::SHOW_ADS)
        Hub().m_GameManager->SetAdsPageClosedTime();
    else if (m_Page == ePage::SETTINGS_SCREEN)
        AdFrameworkManager::m_Instance->ShowInterstitial("Settings");
    else if (m_Page == ePage::CHARACTER_SELECT)
        Hub().m_CharacterManager->ShowInterstitalOnExitCharacterSelectScreen();
}

void cPage::SetButtonsInteractable(bool interactable)
{
    for (cButton* button : m_Buttons)
        if (button)
            button->SetInteractable(interactable);
}

void cPageStaticOn::OnStateUpdate(Animator& animator)
{
    animator.Object().GetComponent<cPage>()->TransitionInComplete();
}

void cPageStaticOff::OnStateUpdate(Animator& animator)
{
    animator.Object().GetComponent<cPage>()->TransitionOutComplete();
}
