/*
 * Builds lettering that stands in the scene as textured quads in a shared batch. SetText lays the
 * text out once, and AppendTriangles then adds a quad for each glyph, first for the outline and
 * then for the letters. Vertices carry world positions, colour and a paint number, so texts with
 * different transforms and colours can share one material.
 */
#include "engine/ui/Text3D.h"

#include "engine/scene/GameObject.h"

namespace
{
constexpr std::uint8_t LetterPaint = 0;
constexpr std::uint8_t OutlinePaint = 1;

// The glyph's alpha is a field that rises towards the inside of the letter, so the outline's lower
// edge value lies further out. Cover is 0.5 on the edge itself and goes from 0 to 1 over about a
// pixel at any distance. The floor under fwidth avoids a division by zero where the field is flat.
constexpr const char* LetteringSurface = R"(
vec4 Surface(Fragment f)
{
    float field = Texel(f.uv).a;
    float edge = f.paint == 0 ? 0.5 : 0.27;
    float cover = clamp((field - edge) / max(fwidth(field), 0.001) + 0.5, 0.0, 1.0);
    return vec4(f.colour.rgb, f.colour.a * cover);
}
)";

// Shared, so that all lettering in a scene is one draw call.
SharedMaterial Lettering()
{
    static const auto material = std::make_shared<Material>(std::make_shared<Shader>(Shader{
        .m_Name = "Lettering", .m_Surface = LetteringSurface, .m_Blending = Shader::Blending::Alpha, .m_Lit = false}));
    return material;
}
} // namespace

Text3D::Text3D()
{
    m_Material = Lettering();
    m_CastsShadows = m_ShowsInReflections = false;

    // One call reads one sheet of the atlas, so the figures go in before foreign names can fill it. The material
    // has that sheet from the start, so that the right program is warmed up.
    for (const char figure : std::string_view("0123456789+x"))
        m_Material->m_Texture = m_Font->GlyphFor(figure).field.texture;
}

void Text3D::SetText(std::string_view text)
{
    if (text == m_Text)
        return;
    m_Text = text;
    m_Layout.Read(m_Text, {m_Font});
    // Unlimited room without wrapping means that the text is never shrunk or broken to fit.
    m_Layout.Fit(Vec2(INFINITY), 1, false);
}

void Text3D::AppendTriangles(Mesh& batch, const Camera&) const
{
    // AppendLine needs a first line to centre on.
    if (m_Text.empty())
        return;
    // The outline goes in first so that the letters blend over it. It fades with them: alpha 0.8
    // with letters at 0.5 gives 0.4.
    if (m_OutlineColour.a > 0)
        AppendLine(batch, m_OutlineColour.WithAlpha(m_OutlineColour.a * m_Colour.a), OutlinePaint);
    AppendLine(batch, m_Colour, LetterPaint);
}

void Text3D::AppendLine(Mesh& batch, Colour colour, std::uint8_t paint) const
{
    // Scales by capitals, not by ems: if they are 0.7 of an em high, a height of 1.4 gives an em
    // of 2.
    const float em = m_Height / m_Layout.CapHeight();
    // Centres the text on the object's origin, both ways.
    Vec2 pen(-m_Layout.Lines().front().width * em / 2, -m_Height / 2);
    for (const TextLayout::Mark& mark : m_Layout.Marks())
    {
        // A mark without a glyph or texture draws nothing but still advances the pen.
        if (const Field* field = mark.glyph ? &mark.glyph->field : nullptr; field && field->texture)
        {
            // The material is shared, so this sets the sheet for all lettering.
            m_Material->m_Texture = field->texture;
            for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
            {
                const Vec3 local(pen + glm::mix(field->bounds.min, field->bounds.max, corner) * em, 0);
                // Texture rows run downwards, so the top corners of the quad take the smallest v.
                batch.m_Vertices.push_back({.position = TransformPoint(Object().WorldMatrix(), local),
                                            .uv = glm::mix(field->uv.min, field->uv.max, Vec2(corner.x, 1 - corner.y)),
                                            .colour = colour,
                                            .paint = paint});
            }
            batch.CloseQuad();
        }
        pen.x += mark.advance * em;
    }
}
