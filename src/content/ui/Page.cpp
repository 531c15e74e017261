/*
 * Builds a page from two nested objects: an outer one with the cPage and the animator, and a
 * hidden Content child that carries what is seen. The animator runs from Off through In to On, and
 * through Out back to Off. Layers are made on demand and write their own movement into the In and
 * Out clips, which at first only fade. A Popup is a stacking card in the middle layer of such a
 * page.
 */
#include "content/ui/Page.h"

#include "content/ui/Motions.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/LayoutGroup.h"
#include "game/pages/cSafeRegionHelper.h"

namespace
{
constexpr float EntranceTime = 0.3f;
constexpr float ExitTime = 0.16f;
constexpr float SlideDistance = 260;

void AddTransitions(Animator& animator)
{
    Clip in("In", EntranceTime);
    // Fully opaque after 0.15 s, half the entrance, so that the rest of the layers' movement is
    // clearly seen.
    in.Animate("Content", Channels::GroupAlpha, {{0, 0.05f}, {EntranceTime / 2, 1.0f, Ease::Out}});
    Clip out("Out", ExitTime);
    out.Animate("Content", Channels::GroupAlpha, {{0, 1.0f}, {ExitTime, 0.05f, Ease::In}});

    animator.AddState("Off").Hook<cPageStaticOff>();
    // The state names are also what Entrance, Rest and Exit look up, so they have to change
    // together.
    animator.AddState("In", in).On("TransitionIn").Then("On");
    animator.AddState("On").Hook<cPageStaticOn>();
    animator.AddState("Out", out).On("TransitionOut").Then("Off").FadeIn(ExitTime / 2);
}

GameObject& AddContent(GameObject& interface, cPage::ePage id, Page::Transition transition)
{
    const Widget page = Widget(interface).AddGroup(std::string(EnumName(id)));
    const Widget content = page.AddGroup("Content").Hidden();
    content.Add<CanvasGroup>();
    if (transition == Page::Transition::Animated)
        AddTransitions(page.Add<Animator>());
    page.Add<cPage>(id);
    return content.Object();
}

Widget AddPopupCard(const Page& page)
{
    // The dimmer goes on the page's content and not in the middle layer, so it fades with the page
    // but doesn't spring with the card. Added first, it lies beneath.
    page.AddDimmer();
    // The height of 0 is only a start, since the stack fits the card to its parts.
    const Widget card = page.Middle().AddCard("Card", {Popup::Width + 72, 0});
    auto& stack = card.Add<LayoutGroup>();
    stack.m_Spacing = 22;
    stack.m_Padding = 38;
    stack.m_FitsContent = true;
    return card;
}
} // namespace

Page::Page(GameObject& interface, cPage::ePage id, Transition transition)
    : Widget(AddContent(interface, id, transition))
{
}

Widget Page::Top() const
{
    return AddLayer("TopLayer", Channels::AnchoredPosition, {0, SlideDistance}, {0, 0});
}

Widget Page::Middle() const
{
    return AddLayer("MiddleLayer", Channels::Scale, 0.6f, 1.0f);
}

Widget Page::Bottom() const
{
    return AddLayer("BottomLayer", Channels::AnchoredPosition, {0, -SlideDistance}, {0, 0});
}

void Page::AddHeading(std::string_view term, Colour colour) const
{
    Top().AddRibbon(term, {384, 88}, colour).At(Anchor::Top, {0, -72});
}

Widget Page::AddBackButton(cButton::eButton action) const
{
    return Top().AddIconButton(action, Icon::Back, Style::Plain, 88).At(Anchor::TopLeft, {64, -72}).AnswersBackKey();
}

Animator& Page::GetAnimator() const
{
    // Only for animated pages: an Instant one has no animator to find, and so no Entrance, Rest or
    // Exit either.
    return *Ref<Animator>(PageObject().GetComponent<Animator>());
}

Animator::State& Page::Entrance() const
{
    return GetAnimator().GetState("In");
}

Animator::State& Page::Rest() const
{
    return GetAnimator().GetState("On");
}

Animator::State& Page::Exit() const
{
    return GetAnimator().GetState("Out");
}

Widget Page::AddLayer(const std::string& name, const Channel& channel, KeyValue away, KeyValue home) const
{
    // Handing back the layer made earlier also keeps its tracks from being added to the clips a
    // second time.
    if (GameObject* layer = Object().Find(name))
        return Widget(*layer);

    if (PageObject().GetComponent<Animator>())
    {
        // The tracks know the layer by its name alone, and it is made only below, so both must use
        // the same name.
        Entrance().m_Clip->Animate(name, channel, {{0, away}, {EntranceTime, home, Ease::OutBack}});
        Exit().m_Clip->Animate(name, channel, {{0, home}, {ExitTime, away, Ease::In}});
    }
    const Widget safeArea = AddGroup("SafeArea");
    safeArea.Add<cSafeRegionHelper>();
    return safeArea.AddGroup(name);
}

// Page, card and heading are each built from the one before, so the members must stay declared in
// this order. The head takes just 14 of the stack's height, while its ribbon, 92 high and raised
// by 44, rises over the card's edge.
Popup::Popup(GameObject& interface, cPage::ePage id, std::string_view titleTerm, Colour colour)
    : m_Page(interface, id),
      m_Card(AddPopupCard(m_Page)),
      m_Heading(m_Card.AddGroup("Head", {Width, 14}).AddRibbon(titleTerm, {400, 92}, colour).At({0, 44}))
{
}

Widget Popup::AddEmblem(Icon icon, Colour colour) const
{
    const Widget emblem = m_Card.AddGroup("Emblem", {Width, 190});
    emblem.AddRays(220, colour.WithAlpha(0.28f));
    const Widget disc = emblem.AddPanel("Disc", Palette::Lighter(colour, 0.15f), 100).Sized({140, 140}).Outlined();
    disc.Get<Image>().m_BottomTint = Rgb(0xD0D0E0);
    Motions::Wiggle(disc.AddIcon(icon, 78).At({0, 2}));
    return emblem;
}

Widget Popup::AddBody(std::string_view term, int lines) const
{
    const Lettering lettering = Lettering::Body(32);
    // Room is reserved for the given number of lines, whatever the text turns out to be.
    return m_Card.AddLabel(term, lettering).Sized({Width, float(lines) * lettering.size * TextLayout::LineHeight});
}

Widget Popup::AddButton(const ButtonId& id, std::string_view term, Colour style, Icon icon) const
{
    return m_Card.AddButton(id, term, style, icon, style == Style::Quiet ? Vec2(320, 76) : Vec2(420, 100));
}

Widget Popup::AddCloseButton(const ButtonId& id) const
{
    // The button goes into the heading's parent, since on the card itself it would become another
    // part of the stack. Its middle lies 260 to the right, 20 beyond the parts' half width.
    const Widget head(*m_Heading.Object().Parent());
    const Widget button = head.AddIconButton(id, Icon::Close, Style::Close, 76).At({Width / 2 + 20, 36});
    // With no action on the button, the back key is left to others.
    return id.action ? button.AnswersBackKey() : button;
}
