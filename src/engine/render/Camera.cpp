/*
 * Derives view and projection matrices afresh from the object's pose and the camera's fields at
 * each call. Enabling and disabling keep a shared list of cameras, which is sorted only when asked
 * for.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace
{
std::vector<Camera*> g_ActiveCameras;

Vec4 ReadFieldOfView(GameObject& object)
{
    const Camera* camera = object.GetComponent<Camera>();
    return Vec4(camera ? camera->m_FieldOfView : 0);
}

void WriteFieldOfView(GameObject& object, const Vec4& value)
{
    if (Camera* camera = object.GetComponent<Camera>())
        camera->m_FieldOfView = value.x;
}
} // namespace

const Channel Channels::FieldOfView{ReadFieldOfView, WriteFieldOfView};

Mat4 Camera::ViewMatrix() const
{
    // Scale is left at 1, so that a scaled object does not zoom its view.
    return inverse(Compose(Object().Position(), Object().Rotation(), Vec3(1)));
}

Mat4 Camera::ProjectionMatrix() const
{
    const float aspect = float(Screen::Width()) / float(Screen::Height());
    if (!m_Orthographic)
        return glm::perspectiveLH_NO(Radians(m_FieldOfView), aspect, m_Near, m_Far);
    // With m_NarrowestAspect 1, size 5 and aspect 0.5, the factor is 2: half the width stays 5,
    // half the height grows to 10.
    const Vec2 half = Vec2(aspect, 1) * m_OrthographicSize * std::max(m_NarrowestAspect / aspect, 1.0f);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_Near, m_Far);
}

Vec2 Camera::WorldToScreen(Vec3 point) const
{
    const Vec4 clip = ProjectionMatrix() * (ViewMatrix() * Vec4(point, 1));
    return (Vec2(clip) / clip.w + 1.0f) * 0.5f * Vec2(Screen::Size());
}

const std::vector<Camera*>& Camera::InDrawingOrder()
{
    // m_Depth may change at any time, so order is checked here; equal depths keep their order in
    // the list.
    if (!std::ranges::is_sorted(g_ActiveCameras, {}, &Camera::m_Depth))
        std::ranges::stable_sort(g_ActiveCameras, {}, &Camera::m_Depth);
    return g_ActiveCameras;
}

void Camera::OnEnable()
{
    g_ActiveCameras.push_back(this);
}

void Camera::OnDisable()
{
    std::erase(g_ActiveCameras, this);
}
