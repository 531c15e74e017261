#pragma once

#include "engine/scene/Component.h"

// Lines its active children up in a row or a column, in its own middle. They keep their sizes.
class LayoutGroup : public Component
{
public:
    enum class Direction
    {
        Row,
        Column
    };

    Direction m_Direction = Direction::Column;
    float m_Spacing = 0;
    float m_Padding = 0;        // before the first and after the last
    bool m_FitsContent = false; // resizes its own rectangle to hold them

    void Arrange(); // now; it does so by itself at the end of every frame

private:
    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }
};
