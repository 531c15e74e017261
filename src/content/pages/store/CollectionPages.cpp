/*
 * Builds the character picker, the court picker and the page that presents a newly won character.
 * Both pickers add their own screen component to a view, pass that view to AddCarousel for the
 * shared widgets and scrolling, and then hand the returned parts to the screen's own fields.
 * Watchers keep the select button, its tick and the unlock hint in line with the screen's state.
 * The third page has no carousel, and stays invisible for WinningShirtTime before its entrance
 * plays.
 */
#include "content/effects/InterfaceEffects.h"
#include "content/pages/Pages.h"
#include "content/pages/store/Props.h"
#include "content/ui/Motions.h"
#include "content/ui/Page.h"
#include "content/ui/Watcher.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/storage/Terms.h"
#include "engine/ui/ScrollView.h"
#include "game/cMasterManager.h"
#include "run/timer/TimeBonusTexts.h"
#include "store/collection/CharacterFigure.h"
#include "store/collection/cCharacterSelectScreen.h"
#include "store/collection/cCharacterUnlockedScreen.h"
#include "store/collection/cPitchSelectScreen.h"

using enum cButton::eButton;
using enum cPage::ePage;

namespace
{
constexpr Colour Teal = Rgb(0x12B5A8);
constexpr Colour Pink = Rgb(0xFF4F9A);
constexpr float StageHeight = -150;
constexpr float NameHeight = -300;
constexpr Vec2 SelectPlace{0, 130}; // from the bottom

// The parts of a carousel page that its two screens have different names for.
struct Carousel
{
    // Here count and hint are the texts inside their plates, not the plates themselves. To move a
    // plate, go through the text's parent, as the character page does with count.
    Widget row, name, count, previous, next, select, hint;
};

// Compares the screen's selected store ID with the category's selected item, and sets the tick and
// the button's wording from the result. The lambda keeps references to screen and category, so
// both must outlive the button.
void ShowWhetherSelected(Widget button, const cCarouselScreen& screen, const cSingleSelectionCategory& category)
{
    const Widget tick = button.Face().AddPanel("Tick", Palette::Gold, 30).Sized({60, 60}).Outlined();
    tick.AddIcon(Icon::Check, 38);
    Motions::PopIn(tick.At(Anchor::TopRight, {-10, -6}));
    button.Add<Watcher>([&] { return screen.SelectedStoreID() == category.SelectedItem(); },
                        [button, tick](bool isSelected) {
                            tick.Object().SetActive(isSelected);
                            button.Get<Text>().SetText(Terms::Get(isSelected ? "UI/Selected" : "UI/Select"));
                        });
}

// `view` has the screen. The hint says how to unlock the entry, and stands where the select button would.
Carousel AddCarousel(const Page& page, Widget view, float rowHeight, const cSingleSelectionCategory& category)
{
    const Widget middle = page.Middle();
    const Widget hint = page.Bottom().AddPlate("Hint", {520, 84}).At(Anchor::Bottom, SelectPlace);
    hint.AddIcon(Icon::Lock, 42, Palette::Gold).At(Anchor::Left, {50, 1});
    const Carousel parts{
        .row = view.AddGroup("Row", {0, 0}).At({0, rowHeight}),
        .name = middle.AddText("Name", Lettering::Headline(62)).Sized({400, 70}).At({0, NameHeight}),
        .count = page.Top()
                     .AddPlate("Count", {150, 48})
                     .At(Anchor::Top, {0, -158})
                     .AddText("Position", Lettering::Body(30, White)),
        .previous = middle.AddIconButton("Previous", Icon::Left, Style::Accent, 88).At({-256, NameHeight}),
        .next = middle.AddIconButton("Next", Icon::Right, Style::Accent, 88).At({256, NameHeight}),
        .select = page.Bottom()
                      .AddButton(ButtonId::Clicking("Select"), "UI/Select", Style::Primary, Icon::None, {360, 104})
                      .At(Anchor::Bottom, SelectPlace),
        .hint = hint.AddText("Requirement", Lettering::Body(30, White)).Sized({410, 44}).At({28, 0})};
    // The name box reaches 200 units to each side, and the 88-wide arrows centred at 256 begin at
    // 212. A wrapped name would need more than the 70 units of height it has, so it stays on one
    // line.
    parts.name.Get<Text>().m_Style.wraps = false;

    // The concrete screen must already be on the view: both callers add theirs before calling
    // this, and it is found here through its base type.
    auto& screen = view.Get<cCarouselScreen>();
    screen.m_Panel = view.Frame();
    screen.m_LeftButton = parts.previous.Object();
    screen.m_RightButton = parts.next.Object();
    screen.m_SelectButton = parts.select.Object();
    screen.m_SnapSpeed = 9;
    screen.m_StartSnapSpeed = 500;
    screen.m_RotationSpeed = 70;
    screen.m_RotationDelay = 1.2f;

    auto& scroll = view.Add<ScrollView>();
    scroll.m_Content = parts.row.Frame();
    scroll.m_Horizontal = true;
    scroll.OnDrag.Subscribe(&screen, &cCarouselScreen::OnDrag);
    scroll.OnDragEnd.Subscribe(&screen, &cCarouselScreen::DragEnd);

    ShowWhetherSelected(parts.select, screen, category);
    // Follows the select button's own active flag, so the screen only has to show or hide that
    // button and the hint does the opposite. The two share SelectPlace and would overlap if both
    // were visible. The watcher sits on the page, not on either of the widgets that get switched
    // off.
    page.Add<Watcher>([select = parts.select] { return select.Object().IsActiveSelf(); },
                      [hint](bool isOwned) { hint.Object().SetActive(!isOwned); });
    return parts;
}

// Press and release are subscribed separately, so the screen can tell when an arrow is being held
// instead of getting a single click. The template lets each screen pass pointers to its own
// methods.
template <class Screen>
void BindArrow(Widget arrow, Screen& screen, void (Screen::*press)(), void (Screen::*release)())
{
    arrow.Get<Button>().OnPointerDown.Subscribe(&screen, press);
    arrow.Get<Button>().OnPointerUp.Subscribe(&screen, release);
}

// Every player who is won adds time to a run's first level.
cTimeBonusCharacters& AddTimeBonus(Widget parent, std::string_view term, Vec2 place)
{
    const Widget plate = parent.AddPlate("TimeBonus", {330, 48}).At(Anchor::Top, place);
    plate.AddIcon(Icon::Stopwatch, 32).At(Anchor::Left, {32, 1});
    plate.AddLabel(term, Lettering::Body(26, White).Left()).Sized({170, 36}).At(Anchor::Left, {143, 0});

    const Widget seconds = plate.AddText("Seconds", Lettering::Body(30, Palette::Gold).Right());
    // The component is returned so that a caller can adjust it: the character picker sets
    // m_bTotal, while the unlock page leaves it as it is.
    auto& bonus = seconds.Sized({84, 36}).At(Anchor::Right, {-62, 0}).Add<cTimeBonusCharacters>();
    bonus.m_Text = seconds.Get<Text>();
    return bonus;
}

// Puts a state before the page's entrance that holds Content at zero alpha for WinningShirtTime
// and then moves on to the entrance.
void WaitBeforeEntering(const Page& page)
{
    const Clip unseen = Clip("Wait", WinningShirtTime).Animate("Content", Channels::GroupAlpha, {{0, 0.0f}});
    // The new state has no triggers yet, so the swap gives it the entrance's and leaves the
    // entrance with none. Whatever used to start the entrance now starts the wait, and the
    // entrance follows through Then. Without the swap the page would enter at once.
    page.GetAnimator()
        .AddState("Wait", unseen)
        .Then(page.Entrance().m_Name)
        .m_Triggers.swap(page.Entrance().m_Triggers);
}
} // namespace

void BuildCharacterSelectPage(Interface& ui)
{
    using Screen = cCharacterSelectScreen;
    const Page page = AddShowroom(ui, CHARACTER_SELECT, Palette::Blue, StageHeight);

    const Widget view = page.Middle().AddGroup("Carousel");
    auto& screen = view.Add<Screen>();
    const Carousel parts = AddCarousel(page, view, StageHeight + 89, *Hub().Characters);
    screen.m_CharacterContainer = parts.row.Frame();
    screen.m_CharacterName = parts.name.Get<Text>();
    screen.m_CharacterCount = parts.count.Get<Text>();
    // A child of the select button, 84 units below its centre, so it disappears together with the
    // button.
    screen.m_CharacterOwned =
        parts.select.AddText("Owned", Lettering::Body(26, Palette::Mist)).Sized({200, 32}).At({0, -84}).Get<Text>();
    screen.m_LockIcon = LockIcon({0, FigureYaw, 0}, {-0.07f, -0.8f, -1});
    screen.m_StepSize = 250;

    // One wording serves every locked character, so it is set once here. The court page instead
    // gives this text to its screen as m_PitchDescription.
    parts.hint.Get<Text>().SetText(Terms::Get("UI/CharacterLocked"));
    parts.select.OnClick(screen, &Screen::EquipCharacter);
    BindArrow(parts.next, screen, &Screen::MoveToNextCharacter_PointerDown, &Screen::MoveToNextCharacter_PointerUp);
    BindArrow(parts.previous, screen, &Screen::MoveToPreviousCharacter_PointerDown,
              &Screen::MoveToPreviousCharacter_PointerUp);
    // Moves the whole count plate left to make room for the time bonus. At 150 wide it now spans
    // -249 to -99, and the 330-wide bonus plate centred at 84 spans -81 to 249, which leaves a gap
    // of 18 and keeps the pair centred.
    Widget(*parts.count.Object().Parent()).At({-174, -158});
    AddTimeBonus(page.Top(), "UI/TeamTimeBonus", {84, -158}).m_bTotal = true;
    page.AddHeading("UI/CharactersTitle");
    page.AddBackButton(CHARACTER_SELECT_LEAVE);
}

void BuildPitchSelectPage(Interface& ui)
{
    using Screen = cPitchSelectScreen;
    const Page page = AddShowroom(ui, PITCH_SELECT, Teal, StageHeight);

    const Widget view = page.Middle().AddGroup("Carousel");
    auto& screen = view.Add<Screen>();
    const Carousel parts = AddCarousel(page, view, 125, *Hub().Courts);
    screen.m_PitchContainer = parts.row.Frame();
    screen.m_PitchName = parts.name.Get<Text>();
    screen.m_PitchCount = parts.count.Get<Text>();
    screen.m_PitchDescription = parts.hint.Get<Text>();
    screen.m_LockIcon = LockIcon(Screen::RestingAngles, {});
    screen.m_StepSize = 320;

    parts.select.OnClick(screen, &Screen::EquipPitch);
    BindArrow(parts.next, screen, &Screen::MoveToNextPitch_PointerDown, &Screen::MoveToNextPitch_PointerUp);
    BindArrow(parts.previous, screen, &Screen::MoveToPreviousPitch_PointerDown, &Screen::MoveToPreviousPitch_PointerUp);
    page.AddHeading("UI/CourtsTitle");
    page.AddBackButton(PITCH_SELECT_LEAVE);
}

void BuildCharacterUnlockedPage(Interface& ui)
{
    const Page page = AddShowroom(ui, SHARE_CHARACTER_UNLOCK, Pink, StageHeight);
    WaitBeforeEntering(page);

    auto& screen = page.Add<cCharacterUnlockedScreen>();
    // The time given to PopIn is 0.1 seconds longer than the hidden wait, so the figure's pop is
    // not spent while the page is still invisible. The figure hangs in a group of its own below
    // the spot, apart from the object that PopIn works on.
    const Widget spot =
        Motions::PopIn(page.Middle().AddGroup("Spot", {}).At({0, StageHeight}), WinningShirtTime + 0.1f);
    screen.m_CharacterContainer = spot.AddGroup("Figure", {}).At({0, 260}).Object();
    screen.m_CharacterScale = 320;
    screen.m_TeamName =
        page.Middle().AddText("Name", Lettering::Headline(80)).Sized({560, 90}).At({0, NameHeight}).Get<Text>();
    AddConfettiShower(page.Object()).m_PlayOnEnable = true;

    page.AddHeading("UI/UnlockedTitle");
    AddTimeBonus(page.Top(), "UI/PlayerTimeBonus", {0, -158});
    const Widget buttons = page.Bottom().AddRow("Buttons", 104, 20).At(Anchor::Bottom, SelectPlace);
    buttons.AddButton(SHARE_CHARACTER_SHARE, "UI/Share", Style::Plain, Icon::Share, {260, 104});
    // This page has no separate back button, so this one answers both the back key and the go-on
    // key.
    buttons.AddButton(SHARE_CHARACTER_LEAVE, "UI/KeepGoing", Style::Primary, Icon::None, {290, 104})
        .AnswersBackKey()
        .AnswersGoOnKey();
}
