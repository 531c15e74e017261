/*
 * Measures the members along one axis, resizes the group if it is to fit them, then moves each
 * member to its place in the line. Both passes visit the same members in child order. Positions
 * across the axis are left alone.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace
{
template <class Visit>
void ForEachMember(GameObject& group, Visit visit)
{
    for (GameObject* child : group.Children())
        if (auto* rect = child->IsActiveSelf() ? child->GetComponent<RectTransform>() : nullptr)
            visit(*rect);
}

void Move(RectTransform& rect, int axis, float distance)
{
    Vec2 position = rect.AnchoredPosition();
    position[axis] += distance;
    // Skips rounding noise, so that a settled line is not placed anew every frame.
    if (std::abs(distance) > 1e-3f)
        rect.SetAnchoredPosition(position);
}

void Resize(RectTransform& rect, int axis, float length)
{
    Vec2 size = rect.SizeDelta();
    size[axis] += length - rect.LocalRect().Size()[axis];
    if (size != rect.SizeDelta())
        rect.SetSizeDelta(size);
}
} // namespace

void LayoutGroup::Arrange()
{
    auto* own = Object().GetComponent<RectTransform>();
    if (!own)
        return;

    const int axis = m_Direction == Direction::Row ? 0 : 1;
    // With y up, a column runs towards smaller values.
    const float forwards = m_Direction == Direction::Row ? 1 : -1;
    // Starts one gap short, as n members have n - 1 gaps between them.
    float length = -m_Spacing;
    ForEachMember(Object(), [&](RectTransform& member) { length += member.LocalRect().Size()[axis] + m_Spacing; });
    if (m_FitsContent)
        Resize(*own, axis, std::max(length, 0.0f) + 2 * m_Padding);

    // Taken after the resize, which can shift the centre and the members. In a column centred on
    // 0, members of 20 and 40 with a spacing of 10 are 70 long: the edge starts at 35 and their
    // middles land at 25 and -15.
    float edge = own->LocalRect().Centre()[axis] - forwards * length / 2;
    ForEachMember(Object(), [&](RectTransform& member) {
        const float size = member.LocalRect().Size()[axis];
        const float middle = member.Object().LocalPosition()[axis] + member.LocalRect().Centre()[axis];
        Move(member, axis, edge + forwards * size / 2 - middle);
        edge += forwards * (size + m_Spacing);
    });
}
