#include "app/privacy/cPrivacyHelper.h"
#include "app/privacy/cPrivacyScreen.h"
#include "content/pages/Pages.h"
#include "content/ui/BackKey.h"
#include "content/ui/Page.h"
#include "game/audio/cAudioManager.h"
#include "game/cMasterManager.h"
#include "game/pages/cUIManager.h"

using enum cButton::eButton;

namespace
{
// The back key closes the page. That refuses a question which is still open, and leaves an earlier answer as it is.
void BackOut()
{
    if (Hub().m_UIMAnager->IsTransitioning())
        return;
    PlaySound(cAudioManager::eSound::BUTTON_PRESS);
    if (cPrivacyHelper::GetConsentRequired())
        cPrivacyHelper::SetConsentGiven(false);
    Hub().m_UIMAnager->HidePage(cPage::ePage::PRIVACY_SCREEN);
}

GameObject& AddWording(Widget parent, std::string_view bodyTerm, std::string_view acceptTerm, std::string_view denyTerm)
{
    const Widget wording = parent.AddColumn("Wording", Popup::Width, 22).Hidden();
    wording.AddLabel(bodyTerm, Lettering::Body(29)).Sized({Popup::Width, 240});

    // Refusing is as easy as agreeing: the two buttons are the same size.
    wording.AddButton(ACCEPT_PRIVACY, acceptTerm, Style::Primary);
    wording.AddButton(DENY_PRIVACY, denyTerm, Style::Plain);
    return wording.Object();
}
} // namespace

void BuildPrivacyPage(Interface& ui)
{
    const Popup popup = ui.AddPopup(cPage::ePage::PRIVACY_SCREEN, "Privacy/Title", Palette::Blue);
    popup.AddEmblem(Icon::Shield, Palette::Blue);
    popup.Card().Add<BackKey>(BackOut);

    auto& screen = popup.Card().Add<cPrivacyScreen>();
    screen.m_EuropeanPopup =
        AddWording(popup.Card(), "Privacy/EuropeBody", "Privacy/EuropeAccept", "Privacy/EuropeDeny");
    screen.m_AmericanPopup =
        AddWording(popup.Card(), "Privacy/AmericaBody", "Privacy/AmericaAccept", "Privacy/AmericaDeny");
    popup.AddButton(SHOW_PRIVACY_POLICY, "Privacy/Policy", Style::Quiet);
}
