#include "game/flow/cTapToPlay.h"

#include "engine/scene/GameObject.h"
#include "game/cMasterManager.h"
#include "game/flow/cGameManager.h"
#include "game/pages/cUIManager.h"
#include "run/cInputManager.h"

namespace
{
bool IsTitleCovered()
{
    using enum cPage::ePage;
    const cUIManager& pages = *Hub().m_UIMAnager;
    for (const auto page :
         {SHARE_CHARACTER_UNLOCK, CHARACTER_SELECT, RESULTS_SCREEN_FAILED, FREE_GIFT_SCREEN, PRIVACY_SCREEN})
        if (pages.IsPageActive(page))
            return true;
    return pages.IsTransitioning();
}
} // namespace

// The go-on key comes to Play through the title's key listener, so that a page over the title takes it first.
void cTapToPlay::Update()
{
    Vec2 press;
    if (Hub().m_InputManager->IsPressed(press.x, press.y) && TappedToPlay(press))
        Play();
}

void cTapToPlay::Play()
{
    cGameManager& game = *Hub().m_GameManager;
    if (game.m_State == cGameManager::eState::TITLE_SCREEN_MENU && !IsTitleCovered())
        game.StartState(cGameManager::eState::TITLE_SCREEN_GAME_START);
}

bool cTapToPlay::TappedToPlay(Vec2 inputPos) const
{
    for (const RectTransform* area : m_ButtonRect)
        if (area && area->Object().IsActiveInHierarchy() && area->ContainsScreenPoint(inputPos))
            return false;

    const float edge = float(Screen::Height() / 16); // the system's own swipes begin there
    return inputPos.y >= edge && float(Screen::Height()) - inputPos.y > edge;
}
