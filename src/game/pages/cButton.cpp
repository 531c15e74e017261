#include "game/pages/cButton.h"

#include "app/ui/cUIBackButtonManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/audio/cAudioManager.h"
#include "game/cMasterManager.h"
#include "game/pages/ButtonActions.h"
#include "run/cInputManager.h"

cButton::cButton(eButton action, Button& button) : m_Button(action), m_ButtonComponent(button)
{
    button.OnClick.Subscribe(this, &cButton::ButtonPressed);
}

void cButton::ButtonPressed()
{
    PlaySound(cAudioManager::eSound::BUTTON_PRESS);
    Hub().m_InputManager->ResetInput();
    RunButtonAction(m_Button);
}

void cButton::SetInteractable(bool bInteractable)
{
    m_ButtonComponent->m_Interactable = bInteractable;
}

void cButton::RegisterBackButton()
{
    if (AnswersAKey() && Hub().m_BackButtonManager())
        Hub().m_BackButtonManager()->RegisterBackButton(this);
}

// Whatever its flags say by now: the locker's way out stops answering while a paid door is shut.
void cButton::DeregisterBackButton()
{
    if (Hub().m_BackButtonManager())
        Hub().m_BackButtonManager()->DeRegisterBackButton(this);
}

bool cButton::BackButtonPressed()
{
    return m_RespondToBackButton && AnswerKey(true);
}

bool cButton::GoOnKeyPressed()
{
    return AnswersAKey() && AnswerKey(m_AnswersGoOnKey);
}

bool cButton::AnswersAKey() const
{
    return m_RespondToBackButton || m_AnswersGoOnKey;
}

// A button that a transition has locked, or one that does not go on, still uses the key up, or the page behind it would
// get the key. A key presses it as a click does, so that every handler of the click runs.
bool cButton::AnswerKey(bool presses)
{
    if (!Object().IsActiveSelf())
        return false;
    if (presses && m_ButtonComponent->m_Interactable)
        m_ButtonComponent->OnClick.Raise();
    return true;
}
