#pragma once

#include "content/ui/Widget.h"
#include "engine/animation/Animator.h"
#include "game/pages/cPage.h"

// A page under construction. As a widget it is the page's content, which fills the screen and is active while the page
// shows: components that wake with the page go on it. It fades in and out, and its three layers move as it does.
class Page : public Widget
{
public:
    enum class Transition
    {
        Animated,
        Instant // no animator
    };

    Page(GameObject& interface, cPage::ePage id, Transition transition = Transition::Animated);

    // Each layer fills the safe area, and is added when it is first asked for.
    Widget Top() const;    // slides in from above
    Widget Middle() const; // springs out from the centre
    Widget Bottom() const; // slides in from below

    void AddHeading(std::string_view term, Colour colour = Palette::Orange) const; // 130 high, at the top
    Widget AddBackButton(cButton::eButton action) const; // left of the heading; it answers the back key

    GameObject& PageObject() const { return *Object().Parent(); } // always active; has the cPage and the animator
    Animator& GetAnimator() const;
    Animator::State& Entrance() const; // these two have clips that take further tracks
    Animator::State& Exit() const;
    Animator::State& Rest() const; // fully shown

private:
    Widget AddLayer(const std::string& name, const Channel& channel, KeyValue away, KeyValue home) const;
};

// A card over the dimmed screen, with a heading. Its parts stack from the top in the order in which they are added.
class Popup
{
public:
    static constexpr float Width = 480; // of its parts

    Popup(GameObject& interface, cPage::ePage id, std::string_view titleTerm, Colour colour = Palette::Orange);

    const Page& GetPage() const { return m_Page; }
    Widget Card() const { return m_Card; } // whatever is added to it joins the stack
    Widget Heading() const { return m_Heading; }

    Widget AddEmblem(Icon icon, Colour colour) const;           // a large badge
    Widget AddBody(std::string_view term, int lines = 3) const; // an empty term leaves the text to a component
    Widget AddButton(const ButtonId& id, std::string_view term, Colour style, Icon icon = Icon::None) const;
    Widget AddCloseButton(const ButtonId& id) const; // a cross on the corner; with an action it answers the back key

private:
    Page m_Page;
    Widget m_Card;
    Widget m_Heading;
};

// The root of the interface, to which the builders add their pages.
class Interface
{
public:
    explicit Interface(GameObject& root) : m_Root(root) {}

    Page AddPage(cPage::ePage id, Page::Transition transition = Page::Transition::Animated) const
    {
        return {m_Root, id, transition};
    }

    Popup AddPopup(cPage::ePage id, std::string_view titleTerm, Colour colour = Palette::Orange) const
    {
        return {m_Root, id, titleTerm, colour};
    }

private:
    GameObject& m_Root;
};
