#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/paint/TextLayout.h"

// One line of text standing in the world, centred on its object and read from -z.
class Text3D : public Renderer
{
public:
    Text3D();

    Font* m_Font = &Font::Named("LeagueSpartan-Black"); // set it before the text
    float m_Height = 1;                                 // of its capitals and digits
    Colour m_Colour = White;
    Colour m_OutlineColour = Rgb(0x16204A); // transparent for none

    void SetText(std::string_view text);
    const std::string& GetText() const { return m_Text; }

    void AppendTriangles(Mesh& batch, const Camera& camera) const override;

private:
    void AppendLine(Mesh& batch, Colour colour, std::uint8_t paint) const;

    std::string m_Text;
    TextLayout m_Layout;
};
