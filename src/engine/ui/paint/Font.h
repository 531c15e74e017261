#pragma once

#include "engine/ui/paint/Atlas.h"

#include <unordered_map>

struct FT_FaceRec_;

// A typeface. Measures are in ems, from the pen's place on the baseline. Its file is not opened, and no glyph is made,
// until something is drawn.
class Font
{
public:
    struct Glyph
    {
        Field field;
        Rect ink;
        float advance = 0;
        unsigned index = 0;
    };

    static Font& Named(std::string_view name); // the file fonts/<name>.otf among the resources
    static Font& Default() { return Named("LeagueSpartan-Bold"); }

    explicit Font(std::string name) : m_Name(std::move(name)) {}

    const Glyph& GlyphFor(char32_t character);
    float Kerning(const Glyph& left, const Glyph& right);
    float CapHeight() { return GlyphFor('H').ink.max.y; }

private:
    FT_FaceRec_* Face();
    Glyph Render(unsigned index);

    std::string m_Name;
    std::optional<std::shared_ptr<FT_FaceRec_>> m_Face; // null once it has failed to open
    std::unordered_map<unsigned, Glyph> m_Glyphs;       // by index: all the characters that it lacks share one
};
