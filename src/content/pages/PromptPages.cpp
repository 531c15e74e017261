/*
 * Builds three popups that ask or tell the player something: a request for a rating, one for
 * notifications, and a general message. Each gets its buttons as action ids, and one button per
 * layout also answers the back key. The message popup starts without wording and hands its texts
 * and both button layouts to cVNMessageScreen.
 */
#include "content/pages/Pages.h"
#include "content/ui/Motions.h"
#include "content/ui/Page.h"
#include "game/screens/cVNMessageScreen.h"

using enum cButton::eButton;
using enum cPage::ePage;

namespace
{
void AddStars(const Popup& popup)
{
    const Widget stars = popup.Card().AddGroup("Stars", {Popup::Width, 130});
    for (int star = -2; star <= 2; ++star)
    {
        // Size, height, tilt and delay all follow from the distance to the middle star. The middle
        // one is 100 wide at height 6; the leftmost (star = -2) is 76 wide at x -192, height -22,
        // turned by 20. Delays run from 0.16 on the left to 0.44 on the right, so the stars pop in
        // from left to right.
        const float fromMiddle = float(std::abs(star));
        const Widget icon = stars.AddIcon(Icon::Star, 100 - 12 * fromMiddle, Palette::Gold);
        icon.At({96 * float(star), 6 - 7 * fromMiddle * fromMiddle}).Turned(-10 * float(star));
        Motions::PopIn(icon, 0.3f + 0.07f * float(star));
    }
}
} // namespace

void BuildRateMePage(Interface& ui)
{
    const Popup popup = ui.AddPopup(RATE_ME_SCREEN, "UI/RateMeTitle");
    AddStars(popup);
    popup.AddBody("UI/RateMeBody");
    popup.AddButton(RATE_ME_SCREEN_OK, "UI/RateMeOK", Style::Primary, Icon::Heart);
    popup.AddButton(RATE_ME_SCREEN_LATER, "UI/Later", Style::Quiet).AnswersBackKey();
}

void BuildNotificationsPage(Interface& ui)
{
    const Popup popup = ui.AddPopup(ALLOW_NOTIFICATIONS_SCREEN, "UI/NotificationsTitle");
    popup.AddEmblem(Icon::Bell, Palette::Blue);
    popup.AddBody("UI/NotificationsBody", 2);
    popup.AddButton(ALLOW_NOTIFICATIONS_OK, "UI/NotificationsOK", Style::Primary, Icon::Check);
    popup.AddButton(ALLOW_NOTIFICATIONS_LATER, "UI/Later", Style::Quiet).AnswersBackKey();
}

void BuildMessagePage(Interface& ui)
{
    const Popup popup = ui.AddPopup(VN_MESSAGE_SCREEN, "", Palette::Blue);
    auto& message = popup.GetPage().Add<cVNMessageScreen>();
    message.m_Title = popup.Heading().Get<Text>();
    popup.AddEmblem(Icon::Megaphone, Palette::Orange);
    message.m_Body = popup.AddBody("", 5).Get<Text>();
    message.m_OneButtonLayout =
        popup.AddButton(VN_MESSAGE_OK, "UI/OKButton", Style::Primary).AnswersBackKey().AnswersGoOnKey().Object();

    // The alternative to the single OK button, hidden until it is wanted. Here both keys go to
    // Close, so that a key press does not open what the message offers.
    const Widget choice = popup.Card().AddColumn("Choice", Popup::Width, 22).Hidden();
    choice.AddButton(VN_MESSAGE_OK, "UI/MessageOpen", Style::Primary, Icon::Globe);
    choice.AddButton(VN_MESSAGE_CLOSE, "UI/Close", Style::Quiet, Icon::None, {320, 76})
        .AnswersBackKey()
        .AnswersGoOnKey();
    message.m_TwoButtonLayout = choice.Object();
}
