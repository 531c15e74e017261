/*
 * Turns marked-up text into a row of marks, glyphs or sprites with their advances, and breaks that
 * row into lines that fit a given room. Read has to come first; Fit then tries ever smaller sizes,
 * calling Break for each. Lines refer to marks by index, so after another Read they mean nothing
 * until Fit has run again. Widths and heights are in ems, and a size turns them into the units of
 * the room.
 */
#include "engine/ui/paint/TextLayout.h"

#include <bit>

namespace
{
// When the text starts with the tag `opening...>`, takes it off and answers the dots.
std::optional<std::string_view> TakeTag(std::string_view& text, std::string_view opening)
{
    constexpr std::size_t LongestTag = 64; // or a long text of unclosed ones would be searched once for each
    // In "<sprite=coin>" the bracket is at 12 and the opening is 8 long, which leaves the 4
    // letters of "coin". With no bracket among the first 64 bytes the text is left untouched and
    // reads as plain characters.
    const std::size_t close = text.starts_with(opening) ? text.substr(0, LongestTag).find('>') : text.npos;
    if (close == text.npos)
        return std::nullopt;
    const std::string_view value = text.substr(opening.size(), close - opening.size());
    text.remove_prefix(close + 1);
    return value;
}

// A broken sequence gives some character or other, and never reads past the end.
char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = std::uint8_t(text.front());
    // The leading ones of the first byte count the bytes of the sequence, with 0 for plain ASCII.
    // C3 A9 has two: 3 from the lead, shifted by 6 and joined with 0x29, gives 0xE9.
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7F >> length);
    text.remove_prefix(1);
    // Stops before a byte that does not continue the sequence, so that byte starts the next
    // character.
    for (int taken = 1; taken < length && !text.empty() && (text.front() & 0xC0) == 0x80; ++taken)
    {
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

// A link or a path has no spaces, so it may break where its next part begins.
bool IsJointOfLink(char32_t before, char32_t after)
{
    return (before == '/' || before == '?') && after >= 'a' && after <= 'z';
}
} // namespace

std::string TextLayout::WithoutMarkup(std::string_view text)
{
    std::string plain;
    while (!text.empty())
    {
        if (const auto name = TakeTag(text, "<sprite="))
            plain += *name;
        else if (!TakeTag(text, "<color=") && !TakeTag(text, "</color"))
        {
            // Copying byte by byte keeps longer characters whole, since their bytes follow one
            // another.
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

// Colours do not nest: a closing tag drops the colour rather than going back to the one before.
void TextLayout::Read(std::string_view text, const Type& type)
{
    m_Marks.clear();
    m_CapHeight = type.font->CapHeight();
    std::optional<Colour> colour;
    while (!text.empty())
    {
        if (const auto name = TakeTag(text, "<sprite="))
            AddSprite(*name, type);
        else if (const auto code = TakeTag(text, "<color="))
            colour = Colour::Parse(*code);
        else if (TakeTag(text, "</color"))
            colour.reset();
        else if (type.drawnAsSprites.find(text.front()) == text.npos)
            AddGlyph(TakeCharacter(text), type, colour);
        else
        {
            AddSprite(text.substr(0, 1), type);
            text.remove_prefix(1);
        }
    }
}

void TextLayout::AddSprite(std::string_view name, const Type& type)
{
    // An unknown name adds no mark. A sprite of 32 by 64 advances by 0.5, as a picture one em tall
    // would.
    if (const Sprite* sprite = Sprite::Find(name))
        m_Marks.push_back({.sprite = sprite, .advance = sprite->size.x / sprite->size.y + type.tracking});
}

void TextLayout::AddGlyph(char32_t character, const Type& type, std::optional<Colour> colour)
{
    // Control characters borrow the glyph of the space, while the mark keeps the character itself,
    // by which Break finds '\n'.
    const Font::Glyph& glyph = type.font->GlyphFor(std::max(character, U' '));
    if (!m_Marks.empty() && m_Marks.back().glyph)
        m_Marks.back().advance += type.font->Kerning(*m_Marks.back().glyph, glyph);
    m_Marks.push_back({character, &glyph, nullptr, colour, glyph.advance + type.tracking});
}

float TextLayout::Fit(Vec2 room, float largestSize, bool wraps)
{
    constexpr float ShrinkStep = 0.96f;
    constexpr float SmallestSize = 1;
    for (float size = largestSize;; size *= ShrinkStep)
    {
        // Dividing by the size gives the room in ems: 200 units at size 40 hold 5. Without
        // wrapping, '\n' alone starts a new line.
        const float width = Break(wraps ? room.x / size : INFINITY);
        // At the smallest size the text is accepted even if it overflows, which also ends the
        // loop. The lines stay as broken for the size returned.
        if (size <= SmallestSize || (width * size <= room.x && Height() * size <= room.y))
            return size;
    }
}

float TextLayout::Height() const
{
    // The last line counts by its capitals alone, so three lines take two line heights and one cap
    // height.
    return float(m_Lines.size() - 1) * LineHeight + m_CapHeight;
}

float TextLayout::Break(float width)
{
    // There is at least one line even without marks, which Height and the search for the widest
    // rely on.
    m_Lines.assign(1, Line{});
    std::optional<Line> upToBreak; // the current line, were it to end at the last place where it may
    for (std::size_t index = 0; index < m_Marks.size(); ++index)
    {
        const Mark& mark = m_Marks[index];
        if (mark.character == '\n')
        {
            m_Lines.push_back({index + 1, index + 1, 0});
            upToBreak.reset();
            continue;
        }

        Line& line = m_Lines.back();
        if (mark.character == ' ' ||
            (index > line.first && IsJointOfLink(m_Marks[index - 1].character, mark.character)))
            upToBreak = line;
        line.end = index + 1;
        line.width += mark.advance;
        // A space may hang over the edge; the next visible mark causes the break. A word with no
        // place to break runs past the width, and Fit then shrinks the text.
        if (line.width > width && upToBreak && mark.character != ' ')
        {
            // With a width of 5 and marks 1 wide, "aa bbb" overflows at its last letter. The first
            // line ends after "aa", and the rest, 4 wide, drops its space and keeps 3.
            Line rest{upToBreak->end, line.end, line.width - upToBreak->width};
            if (m_Marks[rest.first].character == ' ')
                rest.width -= m_Marks[rest.first++].advance;
            // Written before push_back, which may move the lines and leave this reference
            // dangling.
            line = *upToBreak;
            m_Lines.push_back(rest);
            upToBreak.reset();
        }
    }
    return std::ranges::max(m_Lines, {}, &Line::width).width;
}
