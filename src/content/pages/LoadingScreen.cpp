#include "app/ui/IUIBackButtonListener.h"
#include "app/ui/cUIBackButtonManager.h"
#include "content/pages/Pages.h"
#include "content/ui/Logo.h"
#include "content/ui/Page.h"
#include "engine/ui/Canvas.h"

namespace
{
// Uses the back key up, so that it reaches nothing beneath.
class BackKeyBlocker : public Component, public IUIBackButtonListener
{
    void OnEnable() override { RegisterBackButton(); }
    void OnDisable() override { DeregisterBackButton(); }
    bool BackButtonPressed() override { return true; }

    void RegisterBackButton() override
    {
        if (const auto manager = cUIBackButtonManager::GetInstance())
            manager->RegisterBackButton(this);
    }

    void DeregisterBackButton() override
    {
        if (const auto manager = cUIBackButtonManager::GetInstance())
            manager->DeRegisterBackButton(this);
    }
};

void AddWaitingBall(Widget parent, std::string_view term, float y)
{
    AddBouncingBall(parent, 84).At({0, y});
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
    page.Add<BackKeyBlocker>();
    page.AddDimmer(0.94f);
    AddWaitingBall(page, "UI/VideoLoading", -20);
}
