#pragma once

#include "engine/ui/RectTransform.h"

class cUIManager;

// Keeps its rectangle clear of the device's cut-outs. The first three types shrink it; the others only move it.
class cSafeRegionHelper : public Component
{
public:
    enum class eHelperType
    {
        ALL,
        TOP_AND_BOTTOM,
        LEFT_AND_RIGHT,
        TOP,
        BOTTOM,
        LEFT,
        RIGHT
    };

    explicit cSafeRegionHelper(eHelperType type = eHelperType::ALL) : m_HelperType(type) {}

    eHelperType m_HelperType;

private:
    void Awake() override;
    void LateUpdate() override;
    void TakeVerticalBorders();
    void TakeHorizontalBorders();
    bool HaveBordersChanged() const;
    void Resize();
    void Move();
    Vec2 Offset() const;

    Ref<RectTransform> m_FrameRect;
    Ref<cUIManager> m_UIManager;

    // How far the rectangle reaches past its anchors: as authored, and with the safe borders taken off.
    float m_fOrigTopBorder = 0, m_fOrigBottomBorder = 0, m_fOrigLeftBorder = 0, m_fOrigRightBorder = 0;
    float m_fTopBorder = 0, m_fBottomBorder = 0, m_fLeftBorder = 0, m_fRightBorder = 0;

    // What it last saw or set, to tell its own changes from somebody else's.
    float m_fCurrSafeTop = 0, m_fCurrSafeBottom = 0, m_fCurrSafeLeft = 0, m_fCurrSafeRight = 0;
    float m_fSizeDeltaX = 0, m_fSizeDeltaY = 0, m_fAnchorPosX = 0, m_fAnchorPosY = 0;
    float m_fAppliedPosDeltaX = 0, m_fAppliedPosDeltaY = 0;
};
