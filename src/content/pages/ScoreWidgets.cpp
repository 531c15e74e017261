/*
 * Builds the score displays that several pages share. Each text carries a component that fills in
 * its number, so callers merely place the returned widget.
 */
#include "content/pages/ScoreWidgets.h"

#include "game/results/cDisplayHighScore.h"

Widget AddStatText(Widget parent, Stat stat, StatType type, const Lettering& lettering)
{
    const Widget text = parent.AddText("Stat", lettering);
    auto& display = text.Add<cDisplayStat>();
    display.m_StatToDisplay = stat;
    display.m_StatType = type;
    return text;
}

Widget AddBestScore(Widget parent)
{
    const Widget plate = parent.AddPlate("Best", {270, 54});
    plate.AddIcon(Icon::Trophy, 36, Palette::Gold).At(Anchor::Left, {40, 1});
    plate.AddLabel("UI/Best", Lettering::Body(28, White).Left()).Sized({80, 40}).At(Anchor::Left, {110, 0});

    const Widget score = plate.AddText("Score", Lettering::Headline(38, Palette::Gold));
    // The text is created without a number to show; cDisplayHighScore on the same object is there
    // to supply it.
    score.Sized({108, 44}).At(Anchor::Right, {-70, 1}).Add<cDisplayHighScore>();
    return plate;
}
