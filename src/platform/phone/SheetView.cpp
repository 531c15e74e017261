/*
 * Builds a sheet once, in Awake: a dimming layer, a card on it, and on the card the parts that the
 * sheet has. The card is a column, so the order of the calls in Awake is the order on the screen,
 * and each part must have its size before the column is arranged. A press on a row or a button
 * goes through MakePressable to OnChosen, which hands the action to the listener instead of
 * running it. Once built, only the footnote can change.
 */
#include "platform/phone/SheetView.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace
{
constexpr float CardWidth = 560;
constexpr float TallestCard = 1080;
// Leaves (560 - 488) / 2 = 36 free at each side, which Awake also uses as the padding of the
// card's column.
constexpr float Width = 488; // of what is on the card
constexpr float Gap = 26;
constexpr float RowHeight = 76;
constexpr float RowGap = 8;
// Comes to 6.5 * 84 = 546.
constexpr float TallestList = 6.5f * (RowHeight + RowGap); // half a row shows that there are more
constexpr float TallestPicture = 480;
constexpr float ButtonHeight = 76;

constexpr Colour CardColour = Rgb(0xFAFAFC);
constexpr Colour Well = Rgb(0xECEEF3);
constexpr Colour Accent = Rgb(0x2563D9);
constexpr Colour PaleAccent = Rgb(0xD8E5FD);
constexpr Colour Ink = Rgb(0x1C1F26);
constexpr Colour SoftInk = Rgb(0x4A505C);

struct Lettering
{
    const char* font;
    float size;
    Colour colour;
    float alignment = 0.5f;
    // Above one, Write lets the text wrap; AddParagraph also takes it as the limit for the height
    // of the box.
    int mostLines = 1;
};

constexpr const char* Bold = "LeagueSpartan-Bold";
constexpr const char* Regular = "LeagueSpartan-Medium";
constexpr Lettering TitleLettering{Bold, 38, Ink, 0.5f, 2};
constexpr Lettering BodyLettering{Regular, 30, SoftInk, 0.5f, 9};
constexpr Lettering NoteLettering{Regular, 25, Rgb(0x6B7280), 0.5f, 4};

RectTransform& Frame(const GameObject& object)
{
    return *object.GetComponent<RectTransform>();
}

GameObject& AddBox(GameObject& parent, std::string name, Vec2 size, Vec2 position = {})
{
    GameObject& box = parent.AddChild(std::move(name));
    auto& frame = box.AddComponent<RectTransform>();
    frame.SetSizeDelta(size);
    frame.SetAnchoredPosition(position);
    return box;
}

Image& Fill(GameObject& box, Colour colour, float cornerRadius)
{
    auto& image = box.AddComponent<Image>();
    image.m_Colour = colour;
    image.m_CornerRadius = cornerRadius;
    return image;
}

// The box takes its height from its children. The card depends on this, as it is made with a
// height of 0.
LayoutGroup& Stack(GameObject& box, float spacing, float padding)
{
    auto& column = box.AddComponent<LayoutGroup>();
    column.m_Spacing = spacing;
    column.m_Padding = padding;
    column.m_FitsContent = true;
    return column;
}

Text& Write(GameObject& box, std::string_view words, const Lettering& lettering)
{
    auto& text = box.AddComponent<Text>();
    text.m_Style = {.type = {&Font::Named(lettering.font)},
                    .size = lettering.size,
                    .alignment = {lettering.alignment, 0.5f},
                    .wraps = lettering.mostLines > 1};
    text.m_Colour = lettering.colour;
    text.SetText(words);
    return text;
}

// As tall as its lines. Beyond the lettering's most lines the text shrinks instead.
Text& AddParagraph(GameObject& card, std::string_view words, const Lettering& lettering)
{
    // Counts the lines at full size before the box is made. The height of 10,000 is there so that
    // only the width decides where lines break.
    TextLayout layout;
    layout.Read(words, {&Font::Named(lettering.font)});
    layout.Fit({Width, 10'000}, lettering.size, true);
    // Empty words still get the room of one line. A title that would need three lines gets a box
    // for two, and its text has to shrink into that.
    const int lines = std::clamp(int(layout.Lines().size()), 1, lettering.mostLines);
    return Write(AddBox(card, "Text", {Width, float(lines) * lettering.size * TextLayout::LineHeight}), words,
                 lettering);
}

void AddPicture(GameObject& parent, const SharedTexture& picture, Vec2 room, Vec2 position = {})
{
    // At least 1 each way, so that an empty picture cannot cause a division by zero. The smaller
    // scale keeps the proportions: 1000 by 500 in a room of 488 by 480 is scaled by 0.488 to 488
    // by 244. Small pictures are enlarged in the same way.
    const Vec2 size = glm::max(picture->Size(), 1);
    const float scale = std::min(room.x / size.x, room.y / size.y);
    AddBox(parent, "Picture", size * scale, position).AddComponent<Image>().m_Sprite = Sprite::Of(picture);
}
} // namespace

void SheetView::Awake()
{
    // Lives until Awake returns, so it spans the making of the whole sheet.
    const Scene::BuildScope wakeTogether;
    // Anchored to opposite corners of the parent, the layer covers the game at any screen size;
    // blocking the pointer keeps presses from reaching what lies below.
    Object().AddComponent<RectTransform>().SetAnchors({0, 0}, {1, 1});
    const float darkness = m_Sheet.type == Overlay::Type::Advert ? 0.94f : 0.6f;
    Fill(Object(), Black.WithAlpha(darkness), 0).m_BlocksPointer = true;

    GameObject& card = AddBox(Object(), "Card", {CardWidth, 0});
    Fill(card, CardColour, 32).m_Shadow = {Black.WithAlpha(0.35f), {0, -6}, 10};
    if (!m_Sheet.title.empty())
        AddParagraph(card, m_Sheet.title, TitleLettering);
    // Above a list the picture may be only 2 * 76 = 152 high instead of 480, which leaves the room
    // to the rows.
    if (m_Sheet.picture)
        AddPicture(card, m_Sheet.picture, {Width, m_Sheet.rows.empty() ? TallestPicture : 2 * RowHeight});
    if (!m_Sheet.text.empty())
        AddParagraph(card, m_Sheet.text, BodyLettering);
    if (!m_Sheet.rows.empty())
        AddRows(card);
    // Made even when there is no footnote yet, so that SetFootnote has a text to fill later. The
    // call after it hides the text while it is empty.
    m_Footnote = AddParagraph(card, m_Sheet.footnote, NoteLettering);
    SetFootnote(m_Sheet.footnote);
    if (!m_Sheet.buttons.empty())
        AddButtons(card);
    // Comes after the last part has been added, and arranges at once because the scale below reads
    // the card's height. A card 1350 high is scaled by 1080 / 1350 = 0.8; one of 900 keeps its
    // size.
    Stack(card, Gap, (CardWidth - Width) / 2).Arrange();

    // A sheet with everything on it must not push its buttons off the screen.
    card.SetLocalScale(Vec3(std::min(TallestCard / Frame(card).SizeDelta().y, 1.0f)));
}

// May be called before Awake: the words are then only kept in the sheet, and Awake draws them from
// there.
void SheetView::SetFootnote(std::string_view footnote)
{
    // Awake passes a view of this same string, which std::string can assign to itself.
    m_Sheet.footnote = footnote;
    if (!m_Footnote)
        return;
    m_Footnote->SetText(footnote);
    m_Footnote->Object().SetActive(!footnote.empty());
}

void SheetView::AddRows(GameObject& card)
{
    // There is no gap below the last row: three rows take 3 * 84 - 8 = 244.
    const float height = float(m_Sheet.rows.size()) * (RowHeight + RowGap) - RowGap;
    GameObject& view = AddBox(card, "Rows", {Width, std::min(height, TallestList)});
    GameObject& list = AddBox(view, "List", {Width, height});
    // Hung by its top edge from the top of the view, so that a list longer than the view starts at
    // its first row.
    Frame(list).SetAnchors({0.5f, 1}, {0.5f, 1});
    Frame(list).SetPivot({0.5f, 1});
    Frame(list).SetAnchoredPosition({});
    for (const Overlay::Row& row : m_Sheet.rows)
        AddRow(list, row);
    Stack(list, RowGap, 0);

    // Six rows take 496 and fit as they are. Seven take 580, more than 546, so they are clipped by
    // the mask and scroll.
    if (height <= TallestList)
        return;
    view.AddComponent<Mask>();
    auto& scroll = view.AddComponent<ScrollView>();
    scroll.m_Content = Frame(list);
    scroll.m_Vertical = true;
}

void SheetView::AddRow(GameObject& list, const Overlay::Row& row)
{
    constexpr float Margin = 20;
    constexpr float PictureSize = RowHeight - Margin;
    constexpr float DetailWidth = 130;

    GameObject& line = AddBox(list, row.name.empty() ? "Row" : row.name, {Width, RowHeight});
    GameObject& face = AddBox(line, "Face", {Width, RowHeight});
    Fill(face, row.highlighted ? PaleAccent : Well, 16);
    if (!row.name.empty())
        MakePressable(line, face, row.onPress);

    // Positions count from the middle of the row. With a picture and a detail, left is -244 + 20 +
    // 56 + 10 = -158 and right is 244 - 20 - 130 = 94, so the label is 252 wide around -32. With
    // neither it runs from -224 to 224.
    const float left = -Width / 2 + Margin + (row.picture ? PictureSize + Margin / 2 : 0);
    const float right = Width / 2 - Margin - (row.detail.empty() ? 0 : DetailWidth);
    if (row.picture)
        AddPicture(face, row.picture, Vec2(PictureSize), {(RowHeight - Width) / 2 + 2, 0});
    Write(AddBox(face, "Label", {right - left, PictureSize}, {(left + right) / 2, 0}), row.label,
          {Regular, 28, Ink, 0, 2});
    Write(AddBox(face, "Detail", {DetailWidth, PictureSize}, {right + DetailWidth / 2, 0}), row.detail,
          {Bold, 28, row.highlighted ? Accent : SoftInk, 1});
}

// The last button is the one that the sheet suggests, unless it only closes it.
void SheetView::AddButtons(GameObject& card)
{
    constexpr float Between = 16;
    GameObject& row = AddBox(card, "Buttons", {Width, ButtonHeight});
    // The buttons and the gaps between them fill the width exactly: two buttons are (488 + 16) / 2
    // - 16 = 236 wide each, and 236 + 16 + 236 = 488.
    const Vec2 size{(Width + Between) / float(m_Sheet.buttons.size()) - Between, ButtonHeight};

    // The centre of the first button; with two buttons the centres are at -126 and 126.
    float x = (size.x - Width) / 2;
    for (const Overlay::Action& action : m_Sheet.buttons)
    {
        // Comparing addresses finds the last button even if two have the same name. One that
        // answers the back key stays plain, also when it is the only one.
        const bool suggested = &action == &m_Sheet.buttons.back() && !action.answersBackKey;
        GameObject& button = AddBox(row, action.name, size, {x, 0});
        GameObject& face = AddBox(button, "Face", size);
        Fill(face, suggested ? Accent : Well, ButtonHeight);
        Write(AddBox(face, "Label", size - 2 * Between), action.label, {Bold, 30, suggested ? White : Accent});
        MakePressable(button, face, action.onPress);
        x += size.x + Between;
    }
}

void SheetView::MakePressable(GameObject& object, GameObject& face, std::function<void()> action)
{
    auto& button = object.AddComponent<Button>();
    button.m_Face = face;
    button.m_PressedScale = 0.96f;
    // The closure has its own copy of the action. Raising it as an event lets the listener close
    // the sheet before the action runs, as an action may show another sheet.
    button.OnClick.Subscribe(this, [this, action = std::move(action)] { OnChosen.Raise(action); });
}
