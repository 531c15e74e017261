#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Slides a frame in over the screen's edges while time is short. Its own object must always be active.
class cScreenEdgeWarningManager : public Component
{
public:
    Ref<GameObject> m_Countdown; // the frame: 640 by 960, under a parent whose unit is one pixel
    Vec3 m_OffsetScale{0.5f, 0.5f, 0};

    void Show();
    void Hide();
    void UpdateScreenSize();

private:
    void Awake() override;
    void Update() override;

    Vec3 FittingScale() const { return {xScale, yScale, 1}; }

    float xScale = 1;
    float yScale = 1;
    Vec3 m_TargetScale;
    Vec3 m_Velocity;
    bool m_bHiding = false;
};
