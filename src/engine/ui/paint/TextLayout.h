#pragma once

#include "engine/ui/Sprite.h"
#include "engine/ui/paint/Font.h"

// Marked-up UTF-8 text, broken into lines. Lengths are in ems.
class TextLayout
{
public:
    static constexpr float LineHeight = 1.15f;

    // A glyph or a sprite.
    struct Mark
    {
        char32_t character = 0;
        const Font::Glyph* glyph = nullptr;
        const Sprite* sprite = nullptr;
        std::optional<Colour> colour;
        float advance = 0;
    };

    struct Line
    {
        std::size_t first;
        std::size_t end;
        float width;
    };

    struct Type
    {
        Font* font = &Font::Default();
        float tracking = 0;              // added between letters
        std::string_view drawnAsSprites; // characters that stand for the sprites of their names

        bool operator==(const Type&) const = default;
    };

    static std::string WithoutMarkup(std::string_view text); // a sprite reads as its name

    void Read(std::string_view text, const Type& type);
    float Fit(Vec2 room, float largestSize, bool wraps); // breaks it for the largest size that fits, and answers that
    float Height() const; // from the top of the first line's capitals to the last baseline
    float CapHeight() const { return m_CapHeight; }

    const std::vector<Mark>& Marks() const { return m_Marks; }
    const std::vector<Line>& Lines() const { return m_Lines; }

private:
    void AddSprite(std::string_view name, const Type& type);
    void AddGlyph(char32_t character, const Type& type, std::optional<Colour> colour);
    float Break(float width); // answers the width of the longest line

    std::vector<Mark> m_Marks;
    std::vector<Line> m_Lines;
    float m_CapHeight = 0;
};
