/*
 * Fits a rectangle to the borders that cUIManager holds, in canvas units. Awake records the
 * authored size and position, and LateUpdate compares the manager's borders and the rectangle with
 * what was last seen, resizing and moving only on a difference. Resize must come before Move,
 * because Move's offset is worked out from the borders that Resize renews.
 */
#include "game/pages/cSafeRegionHelper.h"

#include "engine/scene/GameObject.h"
#include "game/cMasterManager.h"
#include "game/pages/cUIManager.h"

void cSafeRegionHelper::Awake()
{
    m_FrameRect = Object().GetComponent<RectTransform>();
    if (!m_FrameRect)
        return;
    m_UIManager = Hub().m_UIMAnager;
    const Vec2 size = m_FrameRect->SizeDelta(), position = m_FrameRect->AnchoredPosition();
    m_fSizeDeltaX = size.x;
    m_fSizeDeltaY = size.y;
    m_fAnchorPosX = position.x;
    m_fAnchorPosY = position.y;
    m_fOrigTopBorder = size.y / 2 - position.y;
    m_fOrigBottomBorder = size.y / 2 + position.y;
    m_fOrigLeftBorder = size.x / 2 - position.x;
    m_fOrigRightBorder = size.x / 2 + position.x;
    TakeVerticalBorders();
    TakeHorizontalBorders();
}

void cSafeRegionHelper::TakeVerticalBorders()
{
    // Taken from the authored border each time, so repeated changes don't add up.
    m_fTopBorder = m_fOrigTopBorder - m_UIManager->m_UIBorderTop;
    m_fBottomBorder = m_fOrigBottomBorder - m_UIManager->m_UIBorderBottom;
}

void cSafeRegionHelper::TakeHorizontalBorders()
{
    m_fLeftBorder = m_fOrigLeftBorder - m_UIManager->m_UIBorderLeft;
    m_fRightBorder = m_fOrigRightBorder - m_UIManager->m_UIBorderRight;
}

bool cSafeRegionHelper::HaveBordersChanged() const
{
    const cUIManager& ui = *m_UIManager;
    // The remembered borders start at 0, so while the manager's are 0 too, an untouched rectangle
    // stays as authored.
    return ui.m_UIBorderTop != m_fCurrSafeTop || ui.m_UIBorderBottom != m_fCurrSafeBottom ||
           ui.m_UIBorderLeft != m_fCurrSafeLeft || ui.m_UIBorderRight != m_fCurrSafeRight;
}

void cSafeRegionHelper::LateUpdate()
{
    if (!m_FrameRect)
        return;
    const bool changed = HaveBordersChanged();
    // Relies on the order of eHelperType: a type that resizes must not stand after LEFT_AND_RIGHT.
    const bool resizes = m_HelperType <= eHelperType::LEFT_AND_RIGHT;
    if (resizes && (changed || m_FrameRect->SizeDelta() != Vec2(m_fSizeDeltaX, m_fSizeDeltaY)))
        Resize();
    if (changed || m_FrameRect->AnchoredPosition() != Vec2(m_fAnchorPosX, m_fAnchorPosY))
        Move();
}

void cSafeRegionHelper::Resize()
{
    Vec2 size = m_FrameRect->SizeDelta();
    if (m_HelperType != eHelperType::LEFT_AND_RIGHT)
    {
        TakeVerticalBorders();
        // Authored height 100 at position 0 with a top border of 20: 30 + 50 gives 80.
        size.y = m_fTopBorder + m_fBottomBorder;
    }
    if (m_HelperType != eHelperType::TOP_AND_BOTTOM)
    {
        TakeHorizontalBorders();
        size.x = m_fLeftBorder + m_fRightBorder;
    }
    m_FrameRect->SetSizeDelta(size);
    // Both axes are recorded, also one left alone here, or LateUpdate would see a difference again
    // next frame.
    m_fSizeDeltaX = size.x;
    m_fSizeDeltaY = size.y;
}

void cSafeRegionHelper::Move()
{
    // Stored before Offset is called, which reads them for the types that follow one side.
    m_fCurrSafeTop = m_UIManager->m_UIBorderTop;
    m_fCurrSafeBottom = m_UIManager->m_UIBorderBottom;
    m_fCurrSafeLeft = m_UIManager->m_UIBorderLeft;
    m_fCurrSafeRight = m_UIManager->m_UIBorderRight;

    // Our earlier offset is taken back, unless somebody else has moved the rectangle since: then that is its new base.
    Vec2 position = m_FrameRect->AnchoredPosition();
    // Each axis is judged by itself. In the example above the offset is 10 and the position -10;
    // when the top border grows to 30, -10 + 10 gives back 0, and the new offset of 15 makes it
    // -15.
    position.x += position.x == m_fAnchorPosX ? m_fAppliedPosDeltaX : 0;
    position.y += position.y == m_fAnchorPosY ? m_fAppliedPosDeltaY : 0;
    const Vec2 offset = Offset();
    position -= offset;

    m_FrameRect->SetAnchoredPosition(position);
    m_fAnchorPosX = position.x;
    m_fAnchorPosY = position.y;
    m_fAppliedPosDeltaX = offset.x;
    m_fAppliedPosDeltaY = offset.y;
}

Vec2 cSafeRegionHelper::Offset() const
{
    const Vec2 centre = Vec2(m_fRightBorder - m_fLeftBorder, m_fBottomBorder - m_fTopBorder) * 0.5f;
    switch (m_HelperType)
    {
    case eHelperType::TOP_AND_BOTTOM: return {0, centre.y};
    case eHelperType::LEFT_AND_RIGHT: return {centre.x, 0};
    case eHelperType::TOP: return {0, m_fCurrSafeTop};
    case eHelperType::BOTTOM: return {0, -m_fCurrSafeBottom};
    case eHelperType::LEFT: return {m_fCurrSafeLeft, 0};
    case eHelperType::RIGHT: return {-m_fCurrSafeRight, 0};
    default: return centre;
    }
}
