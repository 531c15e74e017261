/*
 * Builds the two popups that offer a video, one to continue shooting and one about adverts. In
 * both, a VideoOffer component sits on the page, AddWatchButton ties a pulsing button to its
 * AttemptToWatchVideo, and another button leaves without the video. Further components on the page
 * are given the texts and objects they look after.
 */
#include "content/pages/Pages.h"
#include "content/ui/Motions.h"
#include "content/ui/Page.h"
#include "game/flow/FlowSwitches.h"
#include "game/offers/OfferWidgets.h"
#include "game/offers/VideoOffers.h"

using enum cButton::eButton;
using enum cPage::ePage;

namespace
{
Widget AddWatchButton(Widget parent, const ButtonId& id, VideoOffer& offer)
{
    const Widget button = parent.AddButton(id, "UI/WatchVideo", Style::Video, Icon::Video, {420, 100});
    // `offer` is called on a click, long after this returns, so it must be a component that lives
    // on and not a local.
    return Motions::Pulse(button, 0.04f).OnClick(offer, &VideoOffer::AttemptToWatchVideo);
}
} // namespace

void BuildContinuePage(Interface& ui)
{
    const Popup popup = ui.AddPopup(CONTINUE_SHOOTING_WITH_VIDEO, "UI/ContinueTitle");
    popup.AddEmblem(Icon::Heart, Palette::Red);
    popup.GetPage().Add<cContinueText>().m_Text = popup.AddBody("").Get<Text>();
    AddWatchButton(popup.Card(), CONTINUE_WATCHING_VIDEO_OK, popup.GetPage().Add<cContinueVideoAd>());
    popup.AddButton(CONTINUE_WATCHING_VIDEO_NO, "UI/NoThanks", Style::Quiet).AnswersBackKey();
}

void BuildShowAdsPage(Interface& ui)
{
    const Popup popup = ui.AddPopup(SHOW_ADS, "UI/AdvertsTitle", Palette::Blue);
    const Page& page = popup.GetPage();
    popup.AddEmblem(Icon::Gamepad, Palette::Orange);
    popup.AddBody("UI/AdvertsBody", 2);

    // Mid-run, the page is shown before the state becomes SHOWING_ADS_MID_GAME, so the line is hidden only on the way
    // back to the title.
    auto& midRunOnly = page.Add<cEnableOnGameState>();
    midRunOnly.m_EnableOnState = cGameManager::eState::SHOWING_ADS;
    // Turns the match round: reaching the state hides the line instead of showing it.
    midRunOnly.m_bEnableObject = false;
    midRunOnly.m_ObjectToEnable = popup.AddBody("UI/AdvertsRunIsSafe", 1).Tinted(Palette::Slate).Object();

    // The offer's text and button are both children of this panel, so switching it off takes the
    // whole offer away.
    const Widget option = popup.Card().AddPanel("VideoOption", Palette::Mist, 28).Sized({Popup::Width, 240});
    page.Add<cDisableAdsText>().m_DisableText =
        option.AddText("Offer", Lettering::Body(30)).Sized({430, 76}).At({0, 62}).Get<Text>();
    auto& availability = page.Add<cRemoveAdsPage>();
    availability.m_VideoWatchHolder = option.Object();
    availability.m_VideoWatchButton =
        AddWatchButton(option, ButtonId::Clicking("WatchVideo"), page.Add<cDisableAdsVideo>()).At({0, -42}).Object();

    // Answers both keys, so neither of them starts a video.
    popup.AddButton(CLOSE_ADS, "UI/AdvertsContinue", Style::Primary, Icon::Play).AnswersBackKey().AnswersGoOnKey();
}
