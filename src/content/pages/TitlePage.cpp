/*
 * Builds the title page: logo, best score, a top bar, a prompt to play and a row of menu tiles
 * over a shaded floor. A tap on the open page starts a run through cTapToPlay, while the tiles
 * carry actions that lead to other pages. Parts that change, such as the gift countdown, the
 * markers and the counts, are kept up to date by components placed beside them.
 */
#include "app/ui/DisableComponents.h"
#include "content/pages/CrossPromoPanel.h"
#include "content/pages/Pages.h"
#include "content/pages/ScoreWidgets.h"
#include "content/ui/KeyDisplay.h"
#include "content/ui/Logo.h"
#include "content/ui/Motions.h"
#include "content/ui/Page.h"
#include "content/ui/Watcher.h"
#include "game/cMasterManager.h"
#include "game/flow/cTapToPlay.h"
#include "game/pages/LayoutHelpers.h"
#include "game/pages/cBackButtonTitlePage.h"
#include "store/gifts/cFreeGiftButtonDisplay.h"
#include "store/gifts/cFreeGiftManager.h"
#include "store/widgets/cDisplayNumUnlockedCharacters.h"
#include "store/widgets/cNewPitchExclamation.h"

#include <fmt/core.h>

using enum cButton::eButton;
using enum cPage::ePage;

namespace
{
constexpr Vec2 TileSize{138, 136};

int SecondsToGift()
{
    // Rounding up keeps the countdown at 1 until the time has really run out: 0.2 seconds left
    // still counts as 1. Without a gift manager the result is 0, which hides the countdown.
    return Hub().m_FreeGiftManager ? int(std::ceil(Hub().m_FreeGiftManager->m_TimeRemaining)) : 0;
}

std::string AsCountdown(int seconds)
{
    // Hours appear only from 60 minutes on: 59 gives "0:59", 3599 gives "59:59" and 3725 gives
    // "1:02:05". Minutes are padded only behind an hour.
    const int minutes = seconds / 60;
    return minutes < 60 ? fmt::format("{}:{:02}", minutes, seconds % 60)
                        : fmt::format("{}:{:02}:{:02}", minutes / 60, minutes % 60, seconds % 60);
}

Widget AddMarker(Widget button)
{
    // A corner radius of 22 on a panel of 42 makes it a full circle.
    const Widget marker = button.Face().AddPanel("Marker", Palette::Red, 22).Sized({42, 42}).Outlined(3);
    marker.AddImage("Mark", Sprites::Of(Icon::Exclamation), 32);
    return Motions::Pulse(marker.At(Anchor::TopRight, {-12, -4}), 0.16f, 0.7f);
}

// Calms the floor's markings behind the menu.
void AddFloorShade(const Page& page)
{
    // The half turn puts the panel's transparent bottom edge on top, so the shade is darkest at
    // the foot of the screen and fades out at 0.3 of its height.
    const Widget shade = page.AddPanel("FloorShade", Palette::Shade.WithAlpha(0.85f)).Turned(180);
    shade.Frame().SetAnchors({0, 0}, {1, 0.3f});
    shade.Get<Image>().m_BottomTint = Transparent;
}

void AddTopBar(Widget bar)
{
    bar.AddIconButton(SETTINGS_SCREEN_ENTER, Icon::Settings, Style::Plain, 84).At(Anchor::TopLeft, {62, -62});
    bar.AddIconButton(VN_MESSAGE_BUTTON, Icon::Megaphone, Style::Plain, 84)
        .At(Anchor::TopLeft, {162, -62})
        .Add<cDisableRemote>();
    AddKeyDisplay(bar).At(Anchor::TopRight, {-133, -60});
}

void AddPlayersButton(Widget row)
{
    const Widget button =
        row.AddTileButton(CHARACTER_SELECT_ENTER, "UI/TitlePlayers", Style::Accent, Icon::Jersey, TileSize);
    const Widget tag = button.Face().AddPlate("Owned", {88, 32}).At(Anchor::Top, {0, 10}).Tinted(Palette::Ink);
    tag.AddText("Count", Lettering::Body(23, White)).Stretched({8, 2}).Add<cDisplayNumUnlockedCharacters>();
}

void AddCourtsButton(Widget row)
{
    const Widget button =
        row.AddTileButton(PITCH_SELECT_ENTER, "UI/TitleCourts", Style::Primary, Icon::Court, TileSize);
    // The marker starts hidden, and cNewPitchExclamation holds it to show it when there is a
    // reason.
    button.Add<cNewPitchExclamation>().m_ExclamationMarker = AddMarker(button).Hidden().Object();
}

// The countdown stands where the button will be.
void AddGift(Widget row)
{
    const Widget slot = row.AddGroup("Gift", TileSize);
    const Widget waiting = slot.AddPlate("Waiting", TileSize);
    waiting.Get<Image>().m_CornerRadius = 32;
    waiting.AddIcon(Icon::Gift, 60, Palette::Mist).At({0, 22});
    Text& countdown = waiting.AddText("Countdown", Lettering::Headline(29)).Sized({118, 30}).At({0, -36}).Get<Text>();
    // The Watcher sits on the slot and not on the countdown plate, because it switches that plate
    // off at 0 and on again when a new wait begins.
    slot.Add<Watcher>(SecondsToGift, [waiting, &countdown](int seconds) {
        waiting.Object().SetActive(seconds > 0);
        countdown.SetText(AsCountdown(seconds));
    });

    const Widget button = slot.AddTileButton(FREE_GIFT_ENTER, "UI/TitleGift", Palette::Purple, Icon::Gift, TileSize);
    AddMarker(button);
    // Button and countdown share one slot. The button starts hidden, and its display component
    // also sits on the slot, outside the object that it controls.
    slot.Add<cFreeGiftButtonDisplay>().m_Button = Motions::Wiggle(button).Hidden().Object();
}
} // namespace

void BuildTitlePage(Interface& ui)
{
    const Page page = ui.AddPage(TITLE_SCREEN);
    // BuildInterface looks this component up to register the widgets that a tap must not pass
    // through, so the page cannot do without it.
    page.Add<cTapToPlay>();
    // These pages can stand open over the title, and the back key has to deal with them before it
    // may quit. A new popup that opens from here belongs in the list as well.
    page.Add<cBackButtonTitlePage>().m_CheckForActivePagesBeforeQuitting = {
        SETTINGS_SCREEN,  CREDITS_SCREEN, QUALITY_SCREEN,         DEBUG_MENU_SCREEN,
        PRIVACY_SCREEN,   RATE_ME_SCREEN, VN_MESSAGE_SCREEN,      ALLOW_NOTIFICATIONS_SCREEN,
        FREE_GIFT_SCREEN, LOCKER_SCREEN,  CHARACTER_SELECT,       PITCH_SELECT,
        GAME_TEXT,        SHOW_ADS,       SHARE_CHARACTER_UNLOCK, RESULTS_SCREEN_FAILED};

    AddFloorShade(page);
    Motions::Bob(AddLogo(page.Top()).At(Anchor::Top, {0, -256}), {0, 8}, 2.4f).Add<ciPhoneXScaler>();
    AddBestScore(page.Top()).At(Anchor::Top, {0, -448});
    AddTopBar(page.Top());
    AddCrossPromoTile(page.Bottom(), "TitleScreen").At(Anchor::BottomRight, {-102, 444});

    // The prompt has no action of its own; the tap is the page's business.
    const Widget prompt = page.Bottom().AddPlate("Prompt", {470, 88}).At(Anchor::Bottom, {0, 272});
    Motions::Pulse(prompt).AddLabel("UI/TapToPlay", Lettering::Headline(56, Palette::Gold)).Stretched({30, 12});

    // Four tiles of 138 with three gaps of 16 make the row 600 wide.
    const Widget row = page.Bottom().AddRow("Menu", TileSize.y, 16).At(Anchor::Bottom, {0, 102});
    AddPlayersButton(row);
    AddCourtsButton(row);
    AddGift(row);
    row.AddTileButton(SHOW_LEADERBOARDS, "UI/Scores", Style::Plain, Icon::Chart, TileSize).NeedsGameService();
}
