#pragma once

#include "engine/ui/paint/Atlas.h"

#include <functional>

class Font;

// An outline about one unit across, around its origin. It is put into the atlas when it is first drawn and stays there,
// so make each shape once.
class Shape
{
public:
    using Distance = std::function<float(Vec2 point)>; // to the edge; negative inside

    Shape(Font& font, char32_t character); // a unit is an em, and the origin is the middle of its ink
    explicit Shape(Distance distance, int texelsPerUnit = 64, float spread = 0.2f); // within -0.5 to 0.5

    static const Shape& Disc();

    const Field& GetField() const;

private:
    std::function<Field()> m_Make;
    mutable std::optional<Field> m_Field;
};
