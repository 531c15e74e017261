/*
 * Moves the content's anchored position with the pointer, and after the release lets it coast or
 * spring back. Press notes where the pointer is, Hold starts a drag once it has gone far enough,
 * and Release leaves the velocity to LateUpdate, which stands still while the pointer is held. All
 * of them measure against Travel, the range in which no edge is overrun.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <utility>

namespace
{
constexpr float DragThreshold = 12;       // canvas units
constexpr float Give = 0.35f;             // of a drag past the edge
constexpr float SpeedKeptASecond = 0.12f; // while coasting
constexpr float SpringTime = 0.1f;
constexpr float VelocityMemory = 0.08f; // seconds of a drag that decide the speed of its throw
constexpr float RestSpeed = 4;
} // namespace

Vec2 ScrollView::NormalisedPosition() const
{
    const Rect travel = Travel();
    // The highest position shows the left and bottom edges, hence the reversed direction. The
    // floor avoids a division by zero where the content fits the view.
    return (travel.max - m_Content->AnchoredPosition()) / glm::max(travel.Size(), 1e-3f);
}

void ScrollView::SetNormalisedPosition(Vec2 position)
{
    const Rect travel = Travel();
    // An axis that does not scroll has weight 0 and keeps its position.
    m_Content->SetAnchoredPosition(
        glm::mix(m_Content->AnchoredPosition(), travel.max - travel.Size() * position, Axes()));
    m_Velocity = {};
}

bool ScrollView::IsADrag(Vec2 from, Vec2 to) const
{
    return glm::length((View().ScreenToLocal(to) - View().ScreenToLocal(from)) * Axes()) > DragThreshold;
}

void ScrollView::Press(Vec2 point)
{
    m_Held = true;
    m_PressPoint = m_LastPoint = point;
    m_Velocity = {};
}

void ScrollView::Hold(Vec2 point)
{
    if (!m_Dragging && !IsADrag(m_PressPoint, point))
        return;
    // The content may have moved since the press, so its start is noted only when the drag begins.
    if (!std::exchange(m_Dragging, true))
        m_PressPosition = m_Content->AnchoredPosition();

    const Vec2 pulledTo = m_PressPosition + (View().ScreenToLocal(point) - View().ScreenToLocal(m_PressPoint)) * Axes();
    // Takes back 65% of what lies past the edge: a pull of 100 too far shows as 35.
    const Vec2 position = pulledTo - Overshoot(pulledTo) * (1 - Give);
    // A running average, in which a frame of 0.016 seconds has a weight of 0.2. It compares with
    // the old position, so it has to come before the move.
    if (const float seconds = Time::DeltaTime(); m_Inertia && seconds > 0)
        m_Velocity = Lerp(m_Velocity, (position - m_Content->AnchoredPosition()) / seconds, seconds / VelocityMemory);
    m_Content->SetAnchoredPosition(position);

    if (std::exchange(m_LastPoint, point) != point)
        OnDrag.Raise();
}

void ScrollView::Release(bool)
{
    m_Held = false;
    if (glm::length(m_Velocity) < RestSpeed) // a finger that has stopped throws nothing
        m_Velocity = {};
    if (std::exchange(m_Dragging, false))
        OnDragEnd.Raise();
}

void ScrollView::OnDisable()
{
    m_Held = m_Dragging = false;
    m_Velocity = {};
}

void ScrollView::LateUpdate()
{
    const float seconds = Time::DeltaTime();
    if (m_Held || !m_Content || seconds <= 0)
        return;

    Vec2 position = m_Content->AnchoredPosition();
    const Vec2 overshoot = Overshoot(position);
    if (overshoot == Vec2() && m_Velocity == Vec2())
        return;

    for (int axis = 0; axis < 2; ++axis)
    {
        float& speed = m_Velocity[axis];
        // The spring takes over the speed of the throw and aims at the nearest edge.
        if (std::abs(overshoot[axis]) > 0.1f)
            position[axis] = SmoothDamp(position[axis], position[axis] - overshoot[axis], speed, SpringTime, seconds);
        else
        {
            const bool coasts = m_Inertia && overshoot[axis] == 0 && std::abs(speed) > RestSpeed;
            // The power makes the decay independent of the frame rate: a speed of 1000 is 120
            // after a second, however many frames that took.
            speed = coasts ? speed * std::pow(SpeedKeptASecond, seconds) : 0;
            // Removes a remaining overshoot of up to 0.1 at once, which ends the spring.
            position[axis] += speed * seconds - overshoot[axis];
        }
    }
    m_Content->SetAnchoredPosition(position);
}

const RectTransform& ScrollView::View() const
{
    return *Ref<RectTransform>(Object().GetComponent<RectTransform>());
}

// Content smaller than the view rests where its own pivot says.
Rect ScrollView::Travel() const
{
    const Rect view = View().LocalRect();
    const Rect content = m_Content->LocalRect();
    // The local position less the anchored one is where the anchors put the pivot, however far the
    // content is scrolled.
    const Vec2 anchor = Vec2(m_Content->Object().LocalPosition()) - m_Content->AnchoredPosition();
    const Vec2 spare = glm::max(view.Size() - content.Size(), 0.0f);
    const Vec2 highest = view.min - content.min - anchor + spare * m_Content->Pivot();
    // A view from -50 to 50 and content of 300, both centred, give a highest position of 100 and a
    // lowest of -100. Content that fits has equal limits, so every drag of it counts as overshoot.
    return {highest - glm::max(content.Size() - view.Size(), 0.0f), highest};
}

Vec2 ScrollView::Overshoot(Vec2 position) const
{
    const Rect travel = Travel();
    return (position - glm::clamp(position, travel.min, travel.max)) * Axes();
}
