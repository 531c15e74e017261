/*
 * Builds the two pages that end a run, one for a completed level and one for game over. Both share
 * the score block at the top of their card. The success page adds two hidden reward cards with the
 * clips that reveal them, and a prompt to go on; the failed page adds confetti, a breakdown of the
 * points and the buttons for what comes next. The screen components receive the objects they
 * control as the pages are built.
 */
#include "content/effects/InterfaceEffects.h"
#include "content/pages/CrossPromoPanel.h"
#include "content/pages/Pages.h"
#include "content/pages/ScoreWidgets.h"
#include "content/ui/Motions.h"
#include "content/ui/Page.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "game/flow/FlowSwitches.h"
#include "game/results/ResultsScreens.h"
#include "run/shooting/cTokenRewardDisplay.h"
#include "run/timer/TimeBonusTexts.h"

using enum cButton::eButton;
using enum cPage::ePage;

namespace
{
// The top of a results card, 280 high.
void AddScore(Widget card, StatType type)
{
    // Offsets are centres measured from the card's top edge. The best score plate is 54 high
    // around -252, so it ends at 279, which is where the stated height of 280 comes from.
    card.AddLabel("UI/Score", Lettering::Body(28, Palette::Slate)).Sized({300, 32}).At(Anchor::Top, {0, -72});
    const Widget score = AddStatText(card, Stat::PLAYER_SCORE, type, Lettering::Headline(126));
    Motions::PopIn(score.Sized({460, 120}).At(Anchor::Top, {0, -152}), 0.1f).Get<cDisplayStat>().m_bUsingSprites = true;
    AddBestScore(card).At(Anchor::Top, {0, -252});
}

Widget AddReward(Widget parent, std::string name, Sprite picture, std::string_view term, Colour colour)
{
    // The name is more than a label: the reveal clips in AddRewards find the card by it. The card
    // starts hidden and waits for its clip.
    const Widget reward = parent.AddCard(std::move(name), {470, 96}, colour).Hidden();
    reward.AddImage("Picture", std::move(picture), 62).At(Anchor::Left, {54, 2}).Outlined();
    reward.AddLabel(term, Lettering::Headline(36).Left()).Sized({210, 44}).At(Anchor::Left, {205, 1});
    return reward;
}

Text& AddAmount(Widget reward)
{
    // The box covers 314 to 446 of the card's 470, just right of the term, which covers 100 to
    // 310. A wider amount needs a narrower term.
    return reward.AddText("Amount", Lettering::Headline(52, Palette::Gold).Right())
        .Sized({132, 56})
        .At(Anchor::Right, {-90, 1})
        .Get<Text>();
}

void AddRewards(Widget parent, cResultsRoundUpScreen& results)
{
    const Widget time = AddReward(parent, "Time", Sprites::Of(Icon::Stopwatch), "UI/ResultsExtraTime", Palette::Blue);
    time.At({0, -70}).Add<cTimeBonusResult>().m_Text = AddAmount(time);
    results.m_TimeHolder = time.Object();

    const Widget token = AddReward(parent, "Token", Sprites::Key(), "UI/ResultsKey", Palette::Purple);
    token.At({0, -196}).Add<cTokenRewardDisplay>().m_Text = AddAmount(token);
    results.m_TokenHolder = token.Object();

    // The player sits on the parent because its clips name the cards "Time" and "Token" as
    // children. Rename a card and its clip no longer finds it.
    results.m_Anims = parent.Add<ClipPlayer>()
                          .Add(Motions::Reveal("Results_Show_Time", "Time"))
                          .Add(Motions::Reveal("Results_Show_Token", "Token"));
}

// Where the points came from.
void AddBreakdown(Widget card)
{
    const struct
    {
        Stat stat;
        const char* term;
        Icon icon;
        Colour colour;
    } sources[] = {{Stat::PLAYER_PASSES, "UI/ResultsPasses", Icon::Bolt, Palette::Sky},
                   {Stat::BASKET_POINTS, "UI/ResultsBaskets", Icon::Fire, Palette::Orange},
                   {Stat::LEVELS_COMPLETED, "UI/ResultsLevels", Icon::Star, Palette::Gold},
                   {Stat::TIME_LEFT, "UI/ResultsTimeLeft", Icon::Stopwatch, Palette::Lighter(Palette::Green)}};

    // Four rows of 56 with gaps of 8 make 248. Centred 152 above the bottom edge, the list reaches
    // from 28 to 276, which in a card 576 high leaves 21 below the score block. A fifth row would
    // need a taller card.
    const Widget list = card.AddColumn("Breakdown", 470, 8).At(Anchor::Bottom, {0, 152});
    float delay = 0.2f;
    for (const auto& source : sources)
    {
        const Widget row = list.AddPanel("Source", Palette::Mist, 18).Sized({470, 56});
        row.AddImage("Icon", Sprites::Of(source.icon), 36)
            .Tinted(source.colour)
            .Outlined(2.5f)
            .At(Anchor::Left, {36, 1});
        row.AddLabel(source.term, Lettering::Body(30).Left()).Sized({260, 40}).At(Anchor::Left, {200, 0});
        AddStatText(row, source.stat, StatType::PREVIOUS_RUN_STAT, Lettering::Body(36).Right())
            .Sized({120, 40})
            .At(Anchor::Right, {-82, 0});
        // The delay grows before it is used, so the rows come in one by one from 0.27 to 0.48.
        Motions::PopIn(row, delay += 0.07f);
    }
}
} // namespace

void BuildSuccessPage(Interface& ui)
{
    const Page page = ui.AddPage(RESULTS_SCREEN_SUCCESS);
    page.Add<cTapToContinue>();
    // The dimmer and the rays go in before the card, so that they are drawn behind it.
    page.AddDimmer(0.7f);
    page.Middle().AddRays(900, Palette::Sky.WithAlpha(0.2f)).At({0, 200});

    const Widget card = page.Middle().AddCard("Card", {520, 304}).At({0, 166});
    card.AddRibbon("UI/ResultsLevelComplete", {470, 92}, Palette::Green).At(Anchor::Top, {0, 6});
    AddScore(card, StatType::RUN_STAT);

    auto& results = page.Add<cResultsRoundUpScreen>();
    AddRewards(page.Middle(), results);

    // A tap anywhere goes on; the button only says so.
    const Widget prompt = page.Bottom().AddBareButton(RESULTS_CONTINUE, {560, 90}).At(Anchor::Bottom, {0, 170});
    prompt.Face().AddLabel("UI/TapToContinue", Lettering::Headline(56));
    results.m_TapToContinueHolder = Motions::Pulse(prompt).Object();
}

void BuildFailedPage(Interface& ui)
{
    const Page page = ui.AddPage(RESULTS_SCREEN_FAILED);
    page.AddDimmer();

    ParticleSystem& confetti = AddConfettiShower(page.Object());
    // Enabling the object is enough to start the shower, so the screen component is given just the
    // object.
    confetti.m_PlayOnEnable = true;
    page.Add<cResultsFailedScreen>().m_Confetti = confetti.Object();

    const Widget card = page.Middle().AddCard("Card", {530, 576}).At({0, 166});
    card.AddRibbon("UI/ResultsGameOver", {420, 92}, Palette::Red).At(Anchor::Top, {0, 6});
    // Score and breakdown both read PREVIOUS_RUN_STAT here, so the parts and the total speak of
    // the same run; the success page reads RUN_STAT instead.
    AddScore(card, StatType::PREVIOUS_RUN_STAT);
    AddBreakdown(card);

    // Two buttons of 254 and the gap of 22 add up to 530, the width of the card above and of the
    // button below.
    const Widget others = page.Middle().AddRow("Others", 88, 22).At({0, -200});
    others.AddButton(SHARE, "UI/Share", Style::Plain, Icon::Share, {254, 88});
    others.AddButton(SHOW_LEADERBOARDS, "UI/Scores", Style::Plain, Icon::Chart, {254, 88}).NeedsGameService();

    const Widget again =
        page.Middle().AddButton(RESULTS_RESTART, "UI/PlayAgain", Style::Primary, Icon::Restart, {530, 124});
    // Both keys start another run, so this page has no key that leads elsewhere.
    again.At({0, -330}).AnswersBackKey().AnswersGoOnKey();
    AddCrossPromoBanner(page.Bottom(), "ResultsScreen").At(Anchor::Bottom, {0, 80});
}
