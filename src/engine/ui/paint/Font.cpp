/*
 * Opens typefaces through FreeType and hands out their glyphs, measured in ems and kept once made.
 * A request opens the face if need be, turns the character into the font's own index, and renders
 * that index the first time it comes up. A face that cannot be opened still yields empty glyphs
 * and zero kerning.
 */
#include "engine/ui/paint/Font.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/ui/paint/GlyphField.h"

#include <ft2build.h>

#include <freetype/freetype.h>

#include <map>

namespace
{
constexpr int TexelsPerEm = 60;
// An em is 64 * 60 = 3840 of FreeType's units, so an advance of 1920 comes out as 0.5.
constexpr float EmsPerStep = 1.0f / 64 / TexelsPerEm; // FreeType measures in 64ths of a texel

std::shared_ptr<FT_LibraryRec_> OpenLibrary()
{
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    return {library, FT_Done_FreeType};
}

std::shared_ptr<FT_FaceRec_> OpenFace(const Path& file)
{
    static const auto library = OpenLibrary();
    FT_Face face = nullptr;
    if (FT_New_Face(library.get(), file.c_str(), 0, &face) != 0)
    {
        Log::Error("Cannot open the font {}", file.string());
        return nullptr;
    }
    FT_Set_Pixel_Sizes(face, 0, TexelsPerEm);
    // The face holds on to the library, since FT_Done_FreeType frees the faces still open, and
    // closing one after that would touch freed memory.
    return {face, [owner = library](FT_Face open) { FT_Done_Face(open); }};
}
} // namespace

Font& Font::Named(std::string_view name)
{
    // This map and m_Glyphs leave their elements in place as they grow, so references handed out
    // earlier stay valid.
    static std::map<std::string, Font, std::less<>> fonts;
    const auto found = fonts.find(name);
    return (found != fonts.end() ? found : fonts.emplace(name, std::string(name)).first)->second;
}

const Font::Glyph& Font::GlyphFor(char32_t character)
{
    const unsigned index = Face() ? FT_Get_Char_Index(Face(), character) : 0;
    // The test for '?' ends the recursion: a font without one renders index 0 after all.
    if (index == 0 && character != '?')
        return GlyphFor('?'); // the font's own stand-in is blank, and a foreign name would vanish
    const auto found = m_Glyphs.find(index);
    return (found != m_Glyphs.end() ? found : m_Glyphs.emplace(index, Render(index)).first)->second;
}

float Font::Kerning(const Glyph& left, const Glyph& right)
{
    FT_Vector kerning{};
    if (Face())
        FT_Get_Kerning(Face(), left.index, right.index, FT_KERNING_UNFITTED, &kerning);
    return float(kerning.x) * EmsPerStep;
}

FT_Face Font::Face()
{
    // A null face is stored too, so a missing file is tried and logged once per font, not at every
    // call.
    if (!m_Face)
        m_Face = OpenFace(Paths::Resource("fonts/" + m_Name + ".otf"));
    return m_Face->get();
}

Font::Glyph Font::Render(unsigned index)
{
    if (!Face() || FT_Load_Glyph(Face(), index, FT_LOAD_NO_HINTING) != 0)
        return {};

    const FT_GlyphSlot slot = Face()->glyph;
    const FT_Glyph_Metrics metrics = slot->metrics;
    const Vec2 corner(metrics.horiBearingX, metrics.horiBearingY - metrics.height);
    const Rect ink{corner * EmsPerStep, (corner + Vec2(metrics.width, metrics.height)) * EmsPerStep};
    return {MakeGlyphField(*slot, TexelsPerEm), ink, float(metrics.horiAdvance) * EmsPerStep, index};
}
