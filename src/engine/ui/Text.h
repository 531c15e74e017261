#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/paint/TextLayout.h"

// Wrapped text that shrinks rather than leave its rectangle. It knows <sprite=NAME> and <color=#RRGGBB>...</color>.
// It is laid out only when it is drawn.
class Text : public Graphic
{
public:
    struct Style
    {
        TextLayout::Type type;
        float size = 32;      // an em, in canvas units
        Vec2 alignment{0.5f}; // (0, 0) is bottom left, (1, 1) top right
        bool wraps = true;

        bool operator==(const Style&) const = default;
    };

    Style m_Style;

    void SetText(std::string_view text); // costs nothing when it is unchanged
    const std::string& GetText() const { return m_Text; }
    float FittedSize(); // its size as it is drawn

private:
    void Paint(Painter& painter, const Rect& rect, const Brush& brush) override;
    void PaintMark(Painter& painter, const TextLayout::Mark& mark, Vec2 pen, Brush brush) const;
    void LayOut(Vec2 room);

    std::string m_Text;
    TextLayout m_Layout;
    std::optional<Style> m_LaidOutStyle; // none: the text has changed
    Vec2 m_LaidOutRoom;
    float m_FittedSize = 0;
};
