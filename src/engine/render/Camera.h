#pragma once

#include "engine/animation/Clip.h"
#include "engine/core/Event.h"

struct DrawList;

// Looks along its object's +z. Active cameras draw in order of m_Depth.
class Camera : public Component
{
public:
    bool m_Orthographic = true;
    float m_OrthographicSize = 5; // half the height of the view
    float m_NarrowestAspect = 0;  // orthographic: a slimmer screen sees more height instead of less width
    float m_FieldOfView = 50;     // vertical, degrees
    float m_Near = 0.1f;          // may be negative when orthographic
    float m_Far = 100;
    std::uint32_t m_LayerMask = ~0u;
    int m_Depth = 0;
    std::optional<Colour> m_Background; // none: draws over the cameras before it

    Event<DrawList&> OnDrawInterface; // its canvas fills the list

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Vec2 WorldToScreen(Vec3 point) const;

    static const std::vector<Camera*>& InDrawingOrder(); // the active ones

protected:
    void OnEnable() override;
    void OnDisable() override;
};

namespace Channels
{
extern const Channel FieldOfView;
} // namespace Channels
