/*
 * Scales a frame between a size that fits the screen and a larger one beyond its edges. Show and
 * Hide set a target and reset the velocity; Update eases towards it and, after a hide, deactivates
 * the frame on arrival.
 */
#include "run/timer/cScreenEdgeWarningManager.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/cMasterManager.h"

#include <utility>

namespace
{
constexpr float FrameWidth = 640;
constexpr float FrameHeight = 960;
constexpr float SlideTime = 0.35f;
constexpr float CloseEnough = 0.001f; // smoothing alone never arrives
} // namespace

void cScreenEdgeWarningManager::Awake()
{
    Hub().m_ScreenEdgeWarningManager = this;
    UpdateScreenSize();
}

// A 1280 by 1920 screen gives a scale of 2 both ways. A new size reaches the frame only at the
// next Show or Hide.
void cScreenEdgeWarningManager::UpdateScreenSize()
{
    xScale = static_cast<float>(Screen::Width()) / FrameWidth;
    yScale = static_cast<float>(Screen::Height()) / FrameHeight;
}

void cScreenEdgeWarningManager::Show()
{
    m_TargetScale = FittingScale();
    m_Countdown->SetLocalScale(m_TargetScale + m_OffsetScale);
    m_Countdown->SetActive(true);
    m_bHiding = false;
    m_Velocity = {};
}

void cScreenEdgeWarningManager::Hide()
{
    m_TargetScale = FittingScale() + m_OffsetScale;
    m_bHiding = true;
    m_Velocity = {};
}

void cScreenEdgeWarningManager::Update()
{
    if (const Vec3 scale = m_Countdown->LocalScale(); scale != m_TargetScale)
    {
        const Vec3 next = SmoothDamp(scale, m_TargetScale, m_Velocity, SlideTime, Time::DeltaTime());
        // Snaps to the target when close, because the comparison above is exact and the hiding
        // branch waits for equality.
        m_Countdown->SetLocalScale(glm::distance(next, m_TargetScale) < CloseEnough ? m_TargetScale : next);
    }
    else if (std::exchange(m_bHiding, false))
        m_Countdown->SetActive(false);
}
