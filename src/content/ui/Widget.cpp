/*
 * Builds the interface as a tree of objects, with a light handle that adds one child or changes
 * one property and answers a handle for chaining. Larger pieces are made of smaller ones: buttons,
 * ribbons and panels all come down to AddGroup plus an Image or Text. Later siblings cover earlier
 * ones, so the order of adding is the order of drawing. Sizes and positions pass through the
 * rectangle's anchors and size delta, which is why Sized, Stretched and At affect one another.
 * AddCanvas makes the root from which such a tree grows.
 */
#include "content/ui/Widget.h"

#include "app/ui/DisableComponents.h"
#include "content/ui/Motions.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Terms.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "game/screens/cDisableOnQuality.h"

namespace
{
constexpr float EdgeWidth = 4;
constexpr Colour SoftShadow = Palette::Ink.WithAlpha(0.35f);

Widget Lined(Widget group, LayoutGroup::Direction direction, float spacing)
{
    auto& layout = group.Add<LayoutGroup>();
    layout.m_Direction = direction;
    layout.m_Spacing = spacing;
    layout.m_FitsContent = true;
    return group;
}

// The dark side of something thick, with the outline that goes round all of it.
void AddBase(Widget block, Colour colour, float cornerRadius)
{
    // Restyled finds this panel by the name "Base", so the two must change together.
    auto& base = block.AddPanel("Base", colour, cornerRadius).Get<Image>();
    base.m_Outline = {Palette::Ink, EdgeWidth};
    base.m_Shadow = {SoftShadow, {0, -6}};
}

// The lit side is lighter at its top and comes down to the colour itself at its lower edge.
void PaintTop(Image& top, Colour colour)
{
    const Colour lit = Palette::Lighter(colour, 0.18f);
    top.m_Colour = lit;
    // The tint multiplies the colour, so lit times this gives the plain colour at the lower edge.
    // A channel of 0.5 is lit to 0.59 and tinted by 0.847, which is 0.5 again. Lightening lifts
    // even a channel of 0 to 0.18, so the division never meets a zero.
    top.m_BottomTint = {colour.r / lit.r, colour.g / lit.g, colour.b / lit.b, 1};
}

// The lit side, with a gleam across its upper half.
void AddTop(Widget face, Colour colour, float cornerRadius)
{
    PaintTop(face.AddPanel("Top", colour, cornerRadius).Get<Image>(), colour);

    const Widget gleam = face.AddPanel("Gleam", White.WithAlpha(0.34f), cornerRadius - 5);
    gleam.Get<Image>().m_BottomTint = White.WithAlpha(0.15f);
    gleam.Frame().SetAnchors({0, 0.5f}, {1, 1});
    gleam.Frame().SetSizeDelta({-12, -5});
    // The gleam is 5 shorter than half the face. Moving it down by half of that leaves the whole
    // gap at the top and its lower edge exactly at the middle.
    gleam.At({0, -2.5f});
}

void AddCaption(Widget face, std::string_view term, Icon icon, Vec2 size)
{
    // An icon alone is larger and centred; beside a term it shrinks and moves to the left end.
    const bool both = icon != Icon::None && !term.empty();
    if (icon != Icon::None)
        face.AddIcon(icon, std::min(size.x, size.y) * (both ? 0.48f : 0.58f))
            .At(both ? Anchor::Left : Anchor::Centre, {both ? size.y * 0.56f : 0, 2});
    // Half the indent goes into the margin and half into the shift, so only the left side gives
    // way. For a face 86.4 high the indent is 62.2: the gap is 82.2 on the left and still 20 on
    // the right.
    if (const float indent = both ? size.y * 0.72f : 0; !term.empty())
        face.AddLabel(term, Lettering::Headline(size.y * 0.45f))
            .Stretched({20 + indent / 2, 10})
            .At({indent / 2, 2})
            .Get<Text>()
            .m_Style.wraps = false;
}
} // namespace

ButtonId::ButtonId(cButton::eButton id) : name(EnumName(id)), action(id) {}

ButtonId ButtonId::Clicking(std::string name)
{
    ButtonId id(std::move(name));
    // Any value here makes AddBareButton attach a cButton; a name alone would leave it out.
    id.action = cButton::eButton::UNUSED_01;
    return id;
}

Widget::Widget(GameObject& object) : m_Object(&object)
{
    // Frame() searches children too, so an object without its own rectangle could end up moving a
    // child's.
    if (!object.GetComponent<RectTransform>())
        object.AddComponent<RectTransform>();
}

Widget Widget::At(Vec2 offset) const
{
    Frame().SetAnchoredPosition(offset);
    return *this;
}

Widget Widget::At(Vec2 anchor, Vec2 offset) const
{
    // Measured before the anchors change: a stretched widget has a size delta of zero and would
    // collapse once its anchors meet.
    const Vec2 size = Frame().LocalRect().Size();
    Frame().SetAnchors(anchor, anchor);
    return Sized(size).At(offset);
}

Widget Widget::Sized(Vec2 size) const
{
    // With both anchors at one point the size delta is the size itself. The point is the centre of
    // the old anchors, so a stretched widget ends up anchored to its parent's middle.
    Frame().SetAnchors(Frame().AnchorCentre(), Frame().AnchorCentre());
    Frame().SetSizeDelta(size);
    return *this;
}

Widget Widget::Stretched(Vec2 margin) const
{
    Frame().SetAnchors({0, 0}, {1, 1});
    // The margin is taken from both sides, so {0, 4} makes the widget 8 lower than its parent. The
    // position is left alone; a following At() shifts the whole rectangle.
    Frame().SetSizeDelta(margin * -2.0f);
    return *this;
}

Widget Widget::Turned(float degrees) const
{
    m_Object->SetLocalEuler({0, 0, degrees});
    return *this;
}

Widget Widget::Hidden() const
{
    m_Object->SetActive(false);
    return *this;
}

Widget Widget::Tinted(Colour colour) const
{
    // On a group with no graphic of its own, this colours the first one beneath it.
    Get<Graphic>().m_Colour = colour;
    return *this;
}

Widget Widget::Outlined(float width) const
{
    Get<Graphic>().m_Outline = {Palette::Ink, width};
    Get<Graphic>().m_Shadow = {Palette::Ink, {0, -width * 0.9f}};
    return *this;
}

Widget Widget::BlocksPointer() const
{
    Get<Graphic>().m_BlocksPointer = true;
    return *this;
}

Widget Widget::NeedsGameService() const
{
    Add<cDisableWithoutNativeSocial>().m_DisableWithoutAny = true;
    return *this;
}

Widget Widget::AnswersBackKey() const
{
    // Needs the cButton that AddBareButton attaches only for an id with an action, Clicking
    // included.
    Get<cButton>().m_RespondToBackButton = true;
    return *this;
}

// Never one that spends, plays a rewarded advert or gives consent: Space and Enter are pressed without a look at the
// page. The interstitial that may follow a way on is the game's own, and follows the back key too.
Widget Widget::AnswersGoOnKey() const
{
    Get<cButton>().m_AnswersGoOnKey = true;
    return *this;
}

Widget Widget::AddGroup(std::string name) const
{
    return Widget(m_Object->AddChild(std::move(name))).Stretched();
}

Widget Widget::AddGroup(std::string name, Vec2 size) const
{
    return Widget(m_Object->AddChild(std::move(name))).Sized(size);
}

Widget Widget::AddRow(std::string name, float height, float spacing) const
{
    // The zero width is only a start; the layout fits it to the children.
    return Lined(AddGroup(std::move(name), {0, height}), LayoutGroup::Direction::Row, spacing);
}

Widget Widget::AddColumn(std::string name, float width, float spacing) const
{
    return Lined(AddGroup(std::move(name), {width, 0}), LayoutGroup::Direction::Column, spacing);
}

Widget Widget::AddScrollList(std::string name, Vec2 size, float spacing) const
{
    // The name is copied here before the next line moves it away.
    const Widget view = AddGroup(name + "View", size);
    const Widget list = view.AddColumn(std::move(name), size.x, spacing).At(Anchor::Top, {});
    // Pivot and anchor are both at the top, so the column hangs from the view's upper edge and
    // grows downwards. The answer is this column, so calling At() on it moves the content and not
    // the view.
    list.Frame().SetPivot(Anchor::Top);
    list.Get<LayoutGroup>().m_Padding = spacing;

    view.Add<Mask>();
    auto& scroll = view.Add<ScrollView>();
    scroll.m_Content = list.Frame();
    scroll.m_Vertical = true;
    return list;
}

Widget Widget::AddPanel(std::string name, Colour colour, float cornerRadius) const
{
    const Widget panel = AddGroup(std::move(name));
    panel.Add<Image>().m_CornerRadius = cornerRadius;
    return panel.Tinted(colour);
}

Widget Widget::AddDimmer(float darkness) const
{
    return AddPanel("Dimmer", Palette::Shade.WithAlpha(darkness)).BlocksPointer();
}

Widget Widget::AddBackdrop(Colour colour) const
{
    const Widget backdrop = AddPanel("Backdrop", Palette::Lighter(colour, 0.12f)).BlocksPointer();
    backdrop.Get<Image>().m_BottomTint = Rgb(0x7080C8);
    // The quality switch sits on the rays alone; the panel goes on covering the court and blocking
    // the pointer without them.
    backdrop.AddRays(1900, White.WithAlpha(0.09f)).Add<cDisableOnQuality>().m_bDisableOnLow = true;
    return backdrop;
}

Widget Widget::AddCard(std::string name, Vec2 size, Colour colour) const
{
    const Widget card = AddGroup(std::move(name), size);
    auto& image = card.Add<Image>();
    image.m_CornerRadius = 36;
    image.m_BottomTint = Rgb(0xF6EEE6);
    image.m_Outline = {Palette::Ink, 5};
    image.m_Shadow = {Palette::Ink, {0, -10}};
    return card.Tinted(colour);
}

Widget Widget::AddPlate(std::string name, Vec2 size) const
{
    const Widget plate = AddGroup(std::move(name), size);
    auto& image = plate.Add<Image>();
    // Up to a height of 72 the ends are fully round: 64 gives a radius of 32, while 100 stops at
    // 36.
    image.m_CornerRadius = std::min(size.y / 2, 36.0f);
    image.m_Outline = {Palette::Ink, 3};
    return plate.Tinted(Palette::Night);
}

Widget Widget::AddRibbon(std::string_view term, Vec2 size, Colour colour) const
{
    const Widget ribbon = AddGroup("Ribbon", size);
    AddBase(ribbon, Palette::Darker(colour), 26);
    // The face is 8 lower than the ribbon and raised by 4, so the tops meet and 8 units of the
    // base show below.
    const Widget face = ribbon.AddGroup("Face").Stretched({0, 4}).At({0, 4});
    AddTop(face, colour, 26);
    face.AddLabel(term, Lettering::Headline(size.y * 0.56f)).Stretched({24, 10}).At({0, 2});
    return ribbon;
}

Widget Widget::AddImage(std::string name, Sprite sprite, float size) const
{
    // The size is the height, and the width follows the sprite's shape: 200 by 100 at size 50
    // becomes 100 by 50.
    const Widget picture = AddGroup(std::move(name), sprite.size * (size / sprite.size.y));
    picture.Add<Image>().m_Sprite = std::move(sprite);
    return picture;
}

Widget Widget::AddIcon(Icon icon, float size, Colour colour) const
{
    const Widget picture = AddImage("Icon", Sprites::Of(icon), size).Tinted(colour);
    // An ink outline helps only a light icon. White sums to 3 and gets one; Slate, at about 1.5,
    // stays bare.
    const bool isLight = colour.r + colour.g + colour.b > 1.6f;
    return isLight ? picture.Outlined(size * 0.07f) : picture;
}

Widget Widget::AddRays(float size, Colour colour) const
{
    return Motions::Spin(AddImage("Rays", Sprites::Rays(), size).Tinted(colour), 40);
}

Widget Widget::AddText(std::string name, const Lettering& lettering) const
{
    const Widget label = AddGroup(std::move(name));
    label.Add<Text>().m_Style = {
        .type = {lettering.display ? &Fonts::Display() : &Fonts::Body(), lettering.display ? 0.025f : 0, "#"},
        .size = lettering.size,
        .alignment = {lettering.alignment, 0.5f}};
    label.Tinted(lettering.colour);
    return lettering.display ? label.Outlined(1 + lettering.size * 0.065f) : label;
}

Widget Widget::AddLabel(std::string_view term, const Lettering& lettering) const
{
    const Widget label = AddText("Label", lettering);
    // The term is a key for Terms, not the words to show.
    if (!term.empty())
        label.Get<Text>().SetText(Terms::Get(term));
    return label;
}

Widget Widget::AddButton(const ButtonId& id, std::string_view term, Colour style, Icon icon, Vec2 size) const
{
    const float depth = std::min(size.y * 0.1f, 10.0f);
    const float cornerRadius = std::min(std::min(size.x, size.y) * 0.29f, 32.0f);
    const Widget button = AddBareButton(id, size);
    AddBase(button, Palette::Darker(style), cornerRadius);

    const Widget face = button.Face().Stretched({0, depth / 2}).At({0, depth / 2});
    // AddBareButton made the face before the base existed, so the base would cover it. Index 1
    // puts the face back on top.
    face.Object().SetSiblingIndex(1);
    AddTop(face, style, cornerRadius);
    // The caption is measured against the face, which is lower than the button by the depth: 86.4
    // for a height of 96.
    AddCaption(face, term, icon, size - Vec2(0, depth));
    // Sinks by 0.8 of the depth, 7.68 of 9.6, so a sliver of the base still shows. The scale of 1
    // replaces the shrinking that AddBareButton sets.
    button.Get<Button>().m_PressedOffset = {0, -depth * 0.8f};
    button.Get<Button>().m_PressedScale = 1;
    return button;
}

Widget Widget::Restyled(Colour style) const
{
    // Works by the names that AddBase and AddTop give, so a bare button can't be restyled. The
    // gleam is translucent white and suits any colour.
    m_Object->Find("Base")->GetComponent<Image>()->m_Colour = Palette::Darker(style);
    PaintTop(*Face().Object().Find("Top")->GetComponent<Image>(), style);
    return *this;
}

Widget Widget::AddIconButton(const ButtonId& id, Icon icon, Colour style, float size) const
{
    return AddButton(id, "", style, icon, Vec2(size));
}

Widget Widget::AddTileButton(const ButtonId& id, std::string_view term, Colour style, Icon icon, Vec2 size) const
{
    // With neither term nor icon the caption adds nothing, which leaves the face free for the
    // tile's own arrangement.
    const Widget button = AddButton(id, "", style, Icon::None, size);
    button.Face().AddIcon(icon, size.y * 0.44f).At({0, size.y * 0.14f});
    const Widget label = button.Face().AddLabel(term, Lettering::Headline(27));
    label.Sized({size.x - 22, 30}).At(Anchor::Bottom, {0, size.y * 0.19f}).Get<Text>().m_Style.wraps = false;
    return button;
}

Widget Widget::AddBareButton(const ButtonId& id, Vec2 size) const
{
    const Widget widget = AddGroup(id.name, size);
    auto& button = widget.Add<Button>();
    button.m_Face = widget.AddGroup("Face").Object();
    button.m_PressedScale = 0.94f;
    // Without an action there is no cButton, and the button does only what is subscribed through
    // OnClick.
    if (id.action)
        widget.Add<cButton>(*id.action, button);
    return widget;
}

Widget Widget::Face() const
{
    return Widget(*Get<Button>().m_Face);
}

Widget AddCanvas(std::string name, std::string cameraName)
{
    Sprites::RegisterForTexts();

    auto& camera = Scene::AddObject(std::move(cameraName)).AddComponent<Camera>();
    // The camera draws only this layer, so the root below has to be on it.
    camera.m_LayerMask = Layer::Mask(Layer::UI);
    camera.m_Depth = 10;

    GameObject& root = Scene::AddObject(std::move(name));
    root.m_Layer = Layer::UI;
    root.AddComponent<CanvasScaler>();
    auto& canvas = root.AddComponent<Canvas>();
    canvas.m_Camera = camera;
    // Comes after the scaler and camera are set, and before callers add widgets whose placing may
    // measure rectangles.
    canvas.FitToScreen();
    return Widget(root);
}
