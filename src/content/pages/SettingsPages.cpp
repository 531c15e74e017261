/*
 * Builds the settings, quality and credits popups, whose parts stack down the card in the order
 * they are added. Buttons carry an action id for the game, and some also call a method of a
 * component on the page or on the button itself. The two switches keep no state of their own: a
 * label component writes a word, and a Watcher turns that word into colour, icon and knob
 * position. The quality popup passes its slider to cQualitySettingsScreen, which applies the
 * choice.
 */
#include "app/ui/DisableComponents.h"
#include "app/ui/LabelComponents.h"
#include "content/pages/Pages.h"
#include "content/pages/friends/FriendsPage.h"
#include "content/ui/Logo.h"
#include "content/ui/Page.h"
#include "content/ui/Watcher.h"
#include "engine/Application.h"
#include "engine/storage/Terms.h"
#include "engine/ui/Slider.h"
#include "game/screens/SettingsWidgets.h"

using enum cButton::eButton;
using enum cPage::ePage;

namespace
{
constexpr Vec2 TileSize{230, 128};
constexpr Vec2 WideSize{Popup::Width, 84};
constexpr Vec2 SwitchSize{140, 54};
constexpr float KnobSize = 54; // the room at one end of a switch's track that its knob takes

Widget AddTileRow(const Popup& popup)
{
    return popup.Card().AddRow("Tiles", TileSize.y, 20);
}

// A wide button whose state `Label` writes into a track at its right end. The whole switch shows what the label says:
// on, it is green with its knob to the right; off, it is grey with its knob to the left and its icon changes, so the
// state reads at a glance and not only from the word.
template <class Label>
Widget AddSwitch(const Popup& popup, cButton::eButton action, std::string_view term, Icon onIcon, Icon offIcon)
{
    // The button's own wording stays empty, since the term is laid out by hand further down to
    // leave room for the icon and the track.
    const Widget button = popup.Card().AddButton(action, "", Style::Primary, Icon::None, WideSize);
    // Both icons lie on the same spot, the off icon first; the Watcher shows one and hides the
    // other by these indexes.
    const Widget icons[] = {button.Face().AddIcon(offIcon, 42).At(Anchor::Left, {46, 2}),
                            button.Face().AddIcon(onIcon, 42).At(Anchor::Left, {46, 2})};
    button.Face().AddLabel(term, Lettering::Headline(36).Left()).Sized({240, 44}).At(Anchor::Left, {208, 2});

    const Widget track = button.Face().AddPlate("State", SwitchSize).At(Anchor::Right, {-80, 0});
    // The word gets the 86 of the track's 140 that the knob leaves free.
    const Widget value = track.AddText("Value", Lettering::Body(32, White)).Sized({SwitchSize.x - KnobSize, 44});
    const Widget knob = track.AddPanel("Knob", White, KnobSize / 2).Sized(Vec2(KnobSize - 12)).Outlined(3);
    auto& label = button.Add<Label>();
    label.m_ButtonText = value.Get<Text>();
    // Compares the shown word with the translated "On", so the label must write exactly that term
    // or the switch reads as off. The text is held by reference, which works because it lives in
    // the tree below this button.
    button.Add<Watcher>([&text = value.Get<Text>(), on = Terms::Get("In Game UI/On")] { return text.GetText() == on; },
                        [=](bool isOn) {
                            button.Restyled(isOn ? Style::Primary : Style::Quiet);
                            icons[0].Object().SetActive(!isOn);
                            icons[1].Object().SetActive(isOn);
                            // The knob moves by (140 - 54) / 2 = 43 and the word by 27 the other
                            // way. When on, the knob's room is 16 to 70 from the middle and the
                            // word has -70 to 16, so the two meet without overlapping.
                            const float side = isOn ? 1 : -1;
                            knob.At({(SwitchSize.x - KnobSize) / 2 * side, 0});
                            value.At({-KnobSize / 2 * side, 0});
                        });
    // A click makes the label rewrite its word, and the look follows from that through the
    // Watcher.
    return button.OnClick(label, &Label::UpdateButtonText);
}

void AddSignIn(Widget row)
{
    const Widget button =
        row.AddTileButton(NATIVE_SERVICE_LOGIN, "UI/SignIn", Style::Plain, Icon::Gamepad, TileSize).NeedsGameService();
    auto& label = button.Add<cNativeServiceSigninButtonTextToggle>();
    label.m_Text = button.Get<Text>();
    // These are terms and not finished wording, which is why m_UseTranslation is set below.
    label.m_SignInText = "UI/SignIn";
    label.m_SignOutText = "UI/SignOut";
    label.m_UseTranslation = true;
}

void AddLikeButton(const Popup& popup)
{
    const Widget button =
        popup.Card().AddButton(FB_LIKE_BUTTON, "UI/SettingsLike", Palette::Purple, Icon::Like, WideSize);
    // The component lives on the page and merely refers to the button, while the button's click
    // leads back to UpdateButton.
    auto& like = popup.GetPage().Add<cFBLikeButton>();
    like.m_FBLikeButton = button.Object();
    button.OnClick(like, &cFBLikeButton::UpdateButton);
}

Slider& AddQualitySlider(const Popup& popup)
{
    const Widget area = popup.Card().AddGroup("Slider", {Popup::Width, 150});
    auto& slider = area.Add<Slider>();
    // Whole steps up to 2 match the three stops below. Another quality level needs a higher
    // maximum, a further term and a smaller distance between the stops.
    slider.m_Max = 2;
    slider.m_WholeNumbers = true;

    const Widget track = area.AddPanel("Track", Palette::Night, 14).Sized({350, 28}).At({0, 24}).Outlined();
    slider.m_Fill = track.AddPanel("Fill", Palette::Green, 14).Frame();
    float stop = 0;
    for (const char* term : {"UI/QualityLow", "UI/QualityMedium", "UI/QualityHigh"})
    {
        // The inset moves the end stops inwards by 14, half the track's height, so that they sit
        // in the middle of its round ends: the offset is 14 at stop 0, 0 at 0.5 and -14 at 1. The
        // words below keep to the bare stops.
        track.AddPanel("Stop", White, 7).Sized({14, 14}).At({stop, 0.5f}, {14 - 28 * stop, 0});
        track.AddLabel(term, Lettering::Body(30)).Sized({130, 36}).At({stop, 0.5f}, {0, -74});
        stop += 0.5f;
    }
    // Added last, so the handle is drawn over the track's stops.
    slider.m_Handle = AddBall(track, 72).Frame();
    return slider;
}

void AddCredit(Widget list, std::string_view roleTerm, std::string_view namesTerm, int lines)
{
    // The caller must pass the number of lines that the names take, since the height comes from
    // it: 78 for one line, 180 for four. The role fills the top 30, and the names start 38 below
    // the top whatever the count, because the spare 44 does not grow with it.
    const Widget credit = list.AddGroup("Credit", {Popup::Width, 44 + 34 * float(lines)});
    credit.AddLabel(roleTerm, Lettering::Body(25, Palette::Slate)).Sized({440, 30}).At(Anchor::Top, {0, -15});
    credit.AddLabel(namesTerm, Lettering::Body(30)).Sized({440, 34 * float(lines)}).At({0, -16});
}
} // namespace

void BuildSettingsPage(Interface& ui)
{
    const Popup popup = ui.AddPopup(SETTINGS_SCREEN, "UI/SettingsTitle");
    popup.AddCloseButton(SETTINGS_SCREEN_LEAVE);
    AddSwitch<cSoundEnabledText>(popup, TOGGLE_SOUND_AND_SFX, "UI/SettingsSound", Icon::Sound, Icon::Muted);
    // Both states share one icon here, so colour, knob and word alone tell them apart. The
    // component goes on the button itself, so it covers the entire switch.
    AddSwitch<cReplayKitEnabledText>(popup, TOGGLE_REPLAY_KIT, "UI/SettingsRecording", Icon::Record, Icon::Record)
        .Add<cDisableOnDevice>()
        .m_DisableOnAndroid = true;

    const Widget accounts = AddTileRow(popup);
    // This tile has no game action, just a name to click by; AddFriendsPanel takes the tile and
    // connects it.
    const Widget friends =
        accounts.AddTileButton(ButtonId::Clicking("Friends"), "Social/Friends", Style::Plain, Icon::Friends, TileSize);
    AddSignIn(accounts);

    const Widget game = AddTileRow(popup);
    game.AddTileButton(VIEW_ACHIEVEMENTS, "UI/SettingsAchievements", Style::Accent, Icon::Trophy, TileSize)
        .NeedsGameService();
    game.AddTileButton(QUALITY_SETTINGS_ENTER, "UI/QualityTitle", Style::Accent, Icon::Sliders, TileSize);

    const Widget about = AddTileRow(popup);
    about.AddTileButton(SHOW_PRIVACY_OPTIONS, "UI/SettingsPrivacy", Style::Quiet, Icon::Shield, TileSize);
    about.AddTileButton(CREDITS_SCREEN_ENTER, "UI/CreditsTitle", Style::Quiet, Icon::Info, TileSize);

    AddLikeButton(popup);
    if (Application::IsDebugBuild())
        popup.AddButton(SHOW_DEBUG_MENU, "Debug/Title", Style::Quiet, Icon::Bug);
    // Goes on the page and not on the card, after everything else, so that it is drawn over the
    // popup.
    AddFriendsPanel(popup.GetPage(), friends);
}

void BuildQualityPage(Interface& ui)
{
    const Popup popup = ui.AddPopup(QUALITY_SCREEN, "UI/QualityTitle");
    popup.AddCloseButton(QUALITY_SETTINGS_LEAVE_NO_SAVE);
    popup.AddBody("UI/QualityBody");
    auto& quality = popup.GetPage().Add<cQualitySettingsScreen>();
    quality.m_Slider = AddQualitySlider(popup);
    // Only this button calls SetNewQuality. The close button has an action of its own, so a moved
    // slider has no effect until the player applies it.
    popup.AddButton(QUALITY_SETTINGS_LEAVE, "UI/QualityApply", Style::Primary, Icon::Check)
        .AnswersGoOnKey() // the back key closes it unsaved
        .OnClick(quality, &cQualitySettingsScreen::SetNewQuality);
}

void BuildCreditsPage(Interface& ui)
{
    const Popup popup = ui.AddPopup(CREDITS_SCREEN, "UI/CreditsTitle");
    popup.AddCloseButton(CREDITS_SCREEN_LEAVE);

    const Widget well = popup.Card().AddPanel("Well", Palette::Mist, 20).Sized({Popup::Width, 640});
    const Widget list = well.AddScrollList("Credits", {Popup::Width, 640}, 16);
    popup.GetPage().Add<cCreditsScreenPosition>().m_RectTransform = list.Frame();
    // The scale shrinks the drawing but not the space in the list, so the logo stands in a group
    // with a fixed height of 250.
    AddLogo(list.AddGroup("LogoRoom", {Popup::Width, 250})).At({0, -8}).Object().SetLocalScale(Vec3(0.72f));
    AddCredit(list, "UI/CreditsMadeBy", "UI/CreditsMaker", 1);
    AddCredit(list, "UI/CreditsFonts", "UI/CreditsFontNames", 3);
    AddCredit(list, "UI/CreditsInstruments", "UI/CreditsInstrumentNames", 1);
    AddCredit(list, "UI/CreditsLibraries", "UI/CreditsLibraryNames", 4);
    list.AddLabel("UI/CreditsThanks", Lettering::Headline(40, Palette::Gold)).Sized({Popup::Width, 60});

    popup.AddButton(SHOW_PRIVACY_POLICY, "UI/CreditsPrivacyPolicy", Style::Quiet);
    popup.Card()
        .AddText("Version", Lettering::Body(24, Palette::Slate))
        .Sized({Popup::Width, 20})
        .Add<cGetVersionForCredits>();
}
