#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

// Wrapped text that shrinks rather than leave its rectangle. It knows <sprite=NAME> and <color=#RRGGBB>...</color>.
class Text : public Graphic
{
public:
    void SetText(std::string_view text); // costs nothing when it is unchanged
    const std::string& GetText() const;
};

// One line of text standing in the world, centred on its object and read from -z.
class Text3D : public Renderer
{
public:
    float m_Height = 1;
    Colour m_Colour = White;

    void SetText(std::string_view text);
    const std::string& GetText() const;
};
