/*
 * Builds two waiting screens, one on a canvas and camera of its own and one as a page of the
 * interface, both with a bouncing ball over a line of text.
 */
#include "content/pages/Pages.h"
#include "content/ui/BackKey.h"
#include "content/ui/Logo.h"
#include "content/ui/Page.h"
#include "engine/ui/Canvas.h"

namespace
{
void AddWaitingBall(Widget parent, std::string_view term, float y)
{
    AddBouncingBall(parent, 84).At({0, y});
    // `y` is the ball's; the text goes 64 below it, so -330 puts it at -394.
    parent.AddLabel(term, Lettering::Headline(40)).Sized({520, 50}).At({0, y - 64});
}
} // namespace

void BuildLoadingScreen()
{
    const Widget screen = AddCanvas("LoadingCanvas", "LoadingCamera");
    screen.Get<Canvas>().m_Camera->m_Background = Palette::Night;
    screen.AddBackdrop(Palette::Blue);
    AddLogo(screen).At({0, 110});
    AddWaitingBall(screen, "UI/Loading", -330);
}

void BuildVideoLoadingPage(Interface& ui)
{
    const Page page = ui.AddPage(cPage::ePage::VIDEO_LOADING, Page::Transition::Instant);
    page.Add<BackKey>();
    page.AddDimmer(0.94f);
    AddWaitingBall(page, "UI/VideoLoading", -20);
}
