/*
 * Turns anchors, pivot, anchored position and size delta into an object's local position and a
 * size. Every setter ends in Place, which alone writes the results and lays out the children if
 * the size has changed. Conversions to and from pixels go through the placement that the nearest
 * canvas above gives the object.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

#include <utility>

namespace
{
RectTransform& RectOf(GameObject& object)
{
    return *Ref<RectTransform>(object.GetComponent<RectTransform>());
}

void LayOutChildren(GameObject& object)
{
    for (GameObject* child : object.Children())
        if (auto* rect = child->GetComponent<RectTransform>())
            rect->LayOut();
}

Placement ScreenPlacement(const GameObject& object)
{
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    return canvas ? canvas->PlacementOf(object) : Placement();
}
} // namespace

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    m_AnchorMin = min;
    m_AnchorMax = max;
    LayOut();
}

void RectTransform::SetPivot(Vec2 pivot)
{
    m_Pivot = pivot;
    LayOut();
    // The pivot shifts the local rectangle that children are anchored in, even when the size stays
    // the same and Place passes nothing down.
    LayOutChildren(Object());
}

Vec2 RectTransform::AnchoredPosition() const
{
    // Adds whatever the object was moved by since it was last placed: anchored at 10, placed at 50
    // and now found at 60, it reports 20.
    return m_AnchoredPosition + (Vec2(Object().LocalPosition()) - m_PlacedAt);
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    Place(position);
}

void RectTransform::SetSizeDelta(Vec2 size)
{
    m_SizeDelta = size;
    LayOut();
}

Rect RectTransform::ScreenRect() const
{
    return ScreenPlacement(Object()).Bounds(LocalRect());
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const
{
    return LocalRect().Contains(ScreenToLocal(point));
}

Vec2 RectTransform::ScreenToLocal(Vec2 point) const
{
    return ScreenPlacement(Object()).ToLocal(point);
}

void RectTransform::LayOut()
{
    // Reads the position back first, so a direct move of the object survives the new layout.
    Place(AnchoredPosition());
}

void RectTransform::Place(Vec2 anchoredPosition)
{
    const Rect parent = ParentRect();
    const Rect anchors{parent.min + parent.Size() * m_AnchorMin, parent.min + parent.Size() * m_AnchorMax};

    m_AnchoredPosition = anchoredPosition;
    // In a parent from 0 to 200, anchors at 0.25 and 0.75 lie at 50 and 150. With a pivot of 0.5
    // and an anchored position of 10 the object goes to 110, and a size delta of -20 makes it 80
    // wide.
    m_PlacedAt = anchors.min + anchors.Size() * m_Pivot + anchoredPosition;
    Object().SetLocalPosition({m_PlacedAt, Object().LocalPosition().z});

    const Vec2 size = anchors.Size() + m_SizeDelta;
    // The new size is stored before the children are visited, because their ParentRect reads it. A
    // mere move needs no visit, as children's positions are relative to this object.
    if (std::exchange(m_Size, size) != size)
        LayOutChildren(Object());
}

Rect RectTransform::ParentRect() const
{
    const GameObject* parent = Object().Parent();
    const auto* rect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->LocalRect() : Rect();
}

const Channel Channels::AnchoredPosition{
    [](GameObject& object) { return Vec4(RectOf(object).AnchoredPosition(), 0, 0); },
    [](GameObject& object, const Vec4& value) { RectOf(object).SetAnchoredPosition(value); }};

const Channel Channels::SizeDelta{[](GameObject& object) { return Vec4(RectOf(object).SizeDelta(), 0, 0); },
                                  [](GameObject& object, const Vec4& value) { RectOf(object).SetSizeDelta(value); }};
