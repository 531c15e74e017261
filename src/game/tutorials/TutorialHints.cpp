/*
 * Two hint components that place or animate their widgets from game state. The tap hint reads the
 * path's next direction and moves its finger and shade to opposite markers. The swipe hint keeps
 * its own state, which picks the arrow and the clip and moves on whenever it is disabled.
 */
#include "game/tutorials/TutorialHints.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cMasterManager.h"
#include "run/cPathManager.h"

namespace
{
// Its anchors move too, so that it stays there when the screen changes size.
void MoveAcrossTo(RectTransform& rect, const RectTransform& marker)
{
    // Both anchors move by the same amount, which keeps the width: anchors 0.1 to 0.3 with a
    // marker centred on 0.75 shift by 0.55, to 0.65 and 0.85.
    const Vec2 shift(marker.AnchorCentre().x - rect.AnchorCentre().x, 0);
    rect.SetAnchors(rect.AnchorMin() + shift, rect.AnchorMax() + shift);
    rect.SetAnchoredPosition({marker.AnchoredPosition().x, rect.AnchoredPosition().y});
}
} // namespace

void cTutorialTapController::WorkOutDirection()
{
    const bool goesLeft = Hub().m_PathManager->GetStepDirection() == cPathManager::ePathDirection::LEFT;
    const RectTransform& otherSide = goesLeft ? *m_RightPos : *m_LeftPos;
    MoveAcrossTo(*m_Finger, goesLeft ? *m_LeftPos : *m_RightPos);
    MoveAcrossTo(*m_Background, otherSide);
    // Comes last because it replaces the position set by the move, and takes the marker's height
    // as well.
    m_Background->Object().SetLocalPosition(otherSide.Object().LocalPosition());
}

void cSwipeTutorialController::Awake()
{
    Hub().m_SwipeTutorialController = this;
}

void cSwipeTutorialController::OnEnable()
{
    if (m_State == eState::DONE)
        return;
    m_ArrowLeft->Object().SetActive(m_State == eState::SWIPE_LEFT);
    m_ArrowRight->Object().SetActive(m_State == eState::SWIPE_RIGHT);
    m_FingerAnimation->Play(ClipName());
}

void cSwipeTutorialController::OnDisable()
{
    // Advancing here and not in OnEnable keeps the arrow, the clip and the fade on one direction
    // for the whole showing. DONE stays DONE.
    m_State = m_State == eState::SWIPE_RIGHT ? eState::SWIPE_LEFT : eState::DONE;
}

void cSwipeTutorialController::Update()
{
    if (m_State != eState::DONE)
        m_FingerImage->m_Colour.a = m_FingerAlphaCurve.Evaluate(m_FingerAnimation->NormalisedTime(ClipName()));
}

std::string_view cSwipeTutorialController::ClipName() const
{
    return m_State == eState::SWIPE_RIGHT ? "Tutorial_Swipe_Right" : "Tutorial_Swipe_Left";
}
