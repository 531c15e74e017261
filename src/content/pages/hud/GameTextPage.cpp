/*
 * Builds the page shown during a run: level, score and multiplier here, and the timer, shooting
 * bar, edge warning and messages through the functions of Hud.h. Watchers poll the score and the
 * multiplier and play a short jump when the value changes. AddLevelNumber is shared with the level
 * banner of the messages.
 */
#include "content/pages/Pages.h"
#include "content/pages/ScoreWidgets.h"
#include "content/pages/hud/Hud.h"
#include "content/ui/KeyDisplay.h"
#include "content/ui/Watcher.h"
#include "engine/animation/ClipPlayer.h"
#include "game/cMasterManager.h"
#include "game/flow/cInGameUIManager.h"
#include "game/screens/HudTexts.h"
#include "run/score/cMultiplierManager.h"
#include "store/widgets/cKeyDisplay.h"

#include <fmt/core.h>

namespace
{
// Swells the widget to 1.3 times its size and settles it within 0.18 seconds. The empty path means
// the widget itself, and callers start the clip by the name "Jump".
ClipPlayer& AddJump(Widget widget)
{
    return widget.Add<ClipPlayer>().Add(
        Clip("Jump", 0.18f).Animate("", Channels::Scale, {{0, 1.3f}, {0.18f, 1.0f, Ease::Out}}));
}

void AddLevel(Widget bar)
{
    const Widget plate = bar.AddPlate("Level", {112, 76}).At(Anchor::TopLeft, {74, -52});
    plate.AddLabel("In Game UI/Level", Lettering::Body(20, White)).Sized({90, 24}).At({0, 22});
    AddLevelNumber(plate, 44).Sized({92, 44}).At({0, -9});
}

void AddScore(Widget bar)
{
    const Widget score = AddStatText(bar, Stat::PLAYER_SCORE, StatType::RUN_STAT, Lettering::Headline(84));
    score.Sized({300, 76}).At(Anchor::Top, {0, -52}).Get<cDisplayStat>().m_AlwaysRefresh = true;

    const auto points = [] { return Hub().m_PlayerSave()->GetStatAsInt(Stat::PLAYER_SCORE, StatType::RUN_STAT); };
    // cDisplayStat writes the number, and this watcher only adds the jump. AddJump runs once, when
    // the lambda is created, and the capture refers to the player it returned.
    score.Add<Watcher>(points, [&jump = AddJump(score)](int) { jump.Play("Jump"); });
}

// What the next gold shot is worth, once that is more than usual.
void AddMultiplier(Widget bar)
{
    const Widget slot = bar.AddGroup("Multiplier", {124, 56}).At(Anchor::TopRight, {-80, -52});
    const Widget chip = slot.AddPanel("Chip", Palette::Red, 28).Outlined(3);
    chip.AddIcon(Icon::Fire, 32, Palette::Gold).At(Anchor::Left, {28, 1});
    Text& text = chip.AddText("Count", Lettering::Headline(38)).Sized({58, 40}).At({18, 1}).Get<Text>();

    const auto count = [] { return Hub().m_MultiplierManager->GetMultiplierCount(); };
    // The watcher and the jump belong to the slot, because the chip is inactive at a multiplier of
    // 1 and could not be relied on to notice the change to 2, when "2x" appears.
    slot.Add<Watcher>(count, [chip, &text, &jump = AddJump(slot)](int multiplier) {
        chip.Object().SetActive(multiplier > 1);
        text.SetText(fmt::format("{}x", multiplier));
        jump.Play("Jump");
    });
}
} // namespace

Widget AddLevelNumber(Widget parent, float size)
{
    const Widget number = parent.AddText("LevelNumber", Lettering::Headline(size));
    number.Add<cInGameLevelTextHelper>().m_Text = number.Get<Text>();
    return number;
}

void BuildGameTextPage(Interface& ui)
{
    const Page page = ui.AddPage(cPage::ePage::GAME_TEXT);
    AddEdgeWarning(page);
    AddLevel(page.Top());
    AddScore(page.Top());
    AddMultiplier(page.Top());
    AddTimerBar(page);

    // Where the timer has left, and to one side of a three-pointer's arc.
    const Widget keys = AddKeyDisplay(page.Top()).At(Anchor::TopLeft, {133, -142}).Hidden();
    page.PageObject().AddComponent<cInGameUIManager>().m_Keys = keys.Object();

    AddShootingBar(page, keys.Get<cKeyDisplay>());
    AddMessages(page);
}
