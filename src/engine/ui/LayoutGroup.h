#pragma once

#include "engine/scene/Component.h"

// Lines its active children up in a row or a column.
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
    float m_Padding = 0;
    bool m_FitsContent = false; // resizes its own rectangle to hold them
};
