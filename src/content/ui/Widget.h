#pragma once

#include "content/ui/Sprites.h"
#include "content/ui/Theme.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/pages/cButton.h"

// Places in a parent's rectangle.
namespace Anchor
{
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Anchor

// Which button it is: an action, whose name it takes, or just a name, for a button that is bound with OnClick.
struct ButtonId
{
    ButtonId(cButton::eButton id);
    ButtonId(const char* text) : name(text) {}
    ButtonId(std::string text) : name(std::move(text)) {}

    static ButtonId Clicking(std::string name); // no action, but it clicks and is locked like those with one

    std::string name;
    std::optional<cButton::eButton> action;
};

// A handle for building one rectangle of the interface. Lengths are canvas units, y up; the screen is at least 640 by
// 1136. A new widget lies in the middle of its parent, over everything added before it.
//
//     Widget badge = page.Top().AddPlate("Best", {220, 64}).At(Anchor::TopLeft, {130, -56});
//     badge.AddText("Score", Lettering::Headline(40)).Add<cDisplayHighScore>();
class Widget
{
public:
    explicit Widget(GameObject& object); // gives it a rectangle if it has none

    GameObject& Object() const { return *m_Object; }
    RectTransform& Frame() const { return Get<RectTransform>(); }

    template <class T, class... Args>
    T& Add(Args&&... args) const
    {
        return m_Object->AddComponent<T>(std::forward<Args>(args)...);
    }

    template <class T>
    T& Get() const // its own, or the first below it: button.Get<Text>()
    {
        return *Ref<T>(m_Object->GetComponentInChildren<T>());
    }

    // --- Changing it; each answers the widget again ---

    Widget At(Vec2 offset) const;              // moves its middle there, from its anchor
    Widget At(Vec2 anchor, Vec2 offset) const; // keeps its size
    Widget Sized(Vec2 size) const;
    Widget Stretched(Vec2 margin = {}) const; // fills its parent
    Widget Turned(float degrees) const;       // anticlockwise
    Widget Hidden() const;
    Widget Tinted(Colour colour) const;
    Widget Outlined(float width = 4) const; // in ink, with a drop beneath
    Widget BlocksPointer() const;
    Widget NeedsGameService() const;     // hidden on a phone without one
    Widget AnswersBackKey() const;       // a button with an action
    Widget AnswersGoOnKey() const;       // Space and Enter: the page's one button that goes on
    Widget Restyled(Colour style) const; // a button made by AddButton, in another colour

    template <class Owner, class Handler>
    Widget OnClick(Owner& owner, Handler handler) const // a method of the owner, or any function
    {
        Get<Button>().OnClick.Subscribe(&owner, handler);
        return *this;
    }

    // --- Adding to it; each answers the new widget. Those without a size fill this one. ---

    Widget AddGroup(std::string name) const;
    Widget AddGroup(std::string name, Vec2 size) const;
    Widget AddRow(std::string name, float height, float spacing) const; // lines up its active children and fits them
    Widget AddColumn(std::string name, float width, float spacing) const;
    Widget AddScrollList(std::string name, Vec2 size, float spacing) const; // answers the column inside a masked view

    Widget AddPanel(std::string name, Colour colour, float cornerRadius = 0) const;
    Widget AddDimmer(float darkness = 0.78f) const; // blocks the pointer
    Widget AddBackdrop(Colour colour) const;        // blocks it too, and hides the court behind rays
    Widget AddCard(std::string name, Vec2 size, Colour colour = Palette::Paper) const; // thick, outlined and rounded
    Widget AddPlate(std::string name, Vec2 size) const; // a dark pill that keeps figures legible over the court
    Widget AddRibbon(std::string_view term, Vec2 size, Colour colour = Palette::Orange) const; // a heading
    Widget AddImage(std::string name, Sprite sprite, float size) const;
    Widget AddIcon(Icon icon, float size, Colour colour = White) const;
    Widget AddRays(float size, Colour colour) const; // slowly turning

    Widget AddText(std::string name, const Lettering& lettering) const;       // empty, for a component to fill
    Widget AddLabel(std::string_view term, const Lettering& lettering) const; // so is one without a term

    // An empty term makes a button with only an icon, or with a face to be filled: button.Face().
    Widget AddButton(const ButtonId& id, std::string_view term, Colour style, Icon icon = Icon::None,
                     Vec2 size = {420, 96}) const;
    Widget AddIconButton(const ButtonId& id, Icon icon, Colour style, float size = 96) const;
    Widget AddTileButton(const ButtonId& id, std::string_view term, Colour style, Icon icon,
                         Vec2 size) const;                     // icon above
    Widget AddBareButton(const ButtonId& id, Vec2 size) const; // nothing is drawn but what is added to its face
    Widget Face() const;                                       // the part of a button that sinks when it is pressed

private:
    GameObject* m_Object;
};

Widget AddCanvas(std::string name, std::string cameraName); // a new root of the scene, drawn over the court
