/*
 * Assembles the friends panel: a backdrop, a ribbon, a card with four tabbed views and a fifth for
 * invitations, and the buttons below. AddFriendsPanel creates the hidden root with its
 * FriendsPanel component, and AddViews then fills that component's list of views, its notice and
 * the index of the invite view. The views share one card and one place, and FriendsPanel::ShowView
 * decides which is active. The functions here only build and connect; afterwards the work is done
 * by the components and by watchers that keep single texts up to date.
 */
#include "content/pages/friends/FriendsPage.h"

#include "content/pages/friends/FriendRows.h"
#include "content/pages/friends/FriendsPanel.h"
#include "content/pages/friends/InviteList.h"
#include "content/scenes/SocialServices.h"
#include "content/ui/BackKey.h"
#include "content/ui/Motions.h"
#include "content/ui/Watcher.h"
#include "engine/storage/Terms.h"
#include "game/pages/cSafeRegionHelper.h"
#include "social/database/cVNDatabaseController.h"
#include "social/gameservice/cNativeSocial.h"
#include "social/network/cFBLoginRewards.h"
#include "social/network/cFacebookManager.h"
#include "social/widgets/LoginStatusDisplays.h"
#include "social/widgets/cFacebookLogInOut.h"
#include "social/widgets/cLeaderboardDisplay_GlobalNative.h"

#include <fmt/core.h>

using enum cLeaderboardDisplay::eLeaderboardDisplayType;

namespace
{
constexpr Vec2 CardSize{576, 630};
constexpr Vec2 TabSize{142, 60};
constexpr float CaptionHeight = 62;
constexpr float RowSpacing = 10;

// Gives the two largest units and drops the rest: 1500 minutes are 25 hours and become "1d 1h",
// while 1439 become "23h 59m".
std::string Duration(int minutes)
{
    const int hours = minutes / 60;
    return hours >= 24 ? fmt::format("{}d {}h", hours / 24, hours % 24) : fmt::format("{}h {}m", hours, minutes % 60);
}

// A captioned list that fills the card.
struct ListView
{
    // Members are initialised in the order of their declaration, and the caption and the list are
    // both made from `root`, so `root` has to stay declared first. The view starts hidden until
    // FriendsPanel::ShowView picks it.
    ListView(Widget card, std::string name, std::string_view captionTerm, float footerHeight = 14)
        : root(card.AddGroup(std::move(name)).Hidden()),
          caption(root.AddLabel(captionTerm, Lettering::Body(28, Palette::Slate))
                      .Sized({FriendRowWidth, 36})
                      .At(Anchor::Top, {0, -38})),
          list(root.AddScrollList("Rows", {FriendRowWidth + 16, CardSize.y - CaptionHeight - footerHeight}, RowSpacing))
    {
        // Fits the list between caption and footer. With a footer of 14 it is 630 - 62 - 14 = 554
        // high and moves down by 24, which leaves 62 free above it and 14 below. The position
        // belongs to the parent of the object that holds the rows.
        Widget(*list.Object().Parent()).At({0, (footerHeight - CaptionHeight) / 2});
    }

    Widget root;
    Widget caption;
    Widget list;
};

// Sets what the friends' and the world's leaderboards have in common. The caller still has to
// choose the social types and which scores to show.
template <class Display>
Display& AddLeaderboard(const ListView& view)
{
    const Widget waiting = view.root.AddGroup("Waiting", {90, 90});
    Motions::Bounce(waiting.AddImage("Ball", Sprites::Ball(), 84), 70);

    auto& display = view.root.Add<Display>();
    display.m_AddItemsToObject = view.list.Object();
    display.m_ItemTemplate = BuildLeaderboardRow;
    // Six rows of 82 with gaps of 10 take 542, which is what fits into the 554 of a list with the
    // small footer.
    display.m_InitialPoolSize = 6;
    display.m_UseAutoLayout = true;
    display.m_ScrollToMyPosition = false; // the best scores are at the top
    display.m_TimeBetweenInitialRefreshRequests = 0.25f;
    display.m_RefreshingDisplay = waiting.Object();
    return display;
}

// Get<Text> on the returned group reaches the label, which lets AddWorldView change the wording
// later.
Widget AddPrompt(Widget parent, Icon icon, Colour colour, std::string_view term)
{
    const Widget prompt = parent.AddGroup("Prompt", {FriendRowWidth, 430});
    prompt.AddRays(250, colour.WithAlpha(0.25f)).At({0, 86});
    prompt.AddPanel("Disc", colour, 75).Sized({150, 150}).At({0, 86}).Outlined().AddIcon(icon, 84);
    prompt.AddLabel(term, Lettering::Body(31)).Sized({470, 112}).At({0, -82});
    return prompt;
}

// Placed among the rows and left hidden, because the leaderboard display is given this object to
// control.
Widget AddLoginPrompt(Widget list)
{
    const Widget prompt = AddPrompt(list, Icon::Friends, Palette::Blue, "Social/LoginPrompt").Hidden();
    const Widget offer = prompt.AddPlate("Offer", {340, 58}).At({0, -176});
    offer.AddText("Reward", Lettering::Body(30, Palette::Gold))
        .Get<Text>()
        .SetText(Terms::WithAmount("Social/LoginReward", std::to_string(LoginRewardKeys)));
    // The plate with the reward shows only while no login reward has been received. The watcher
    // sits on the prompt, which stays active when the plate is switched off.
    prompt.Add<Watcher>([] { return cFacebookManager::m_Instance->m_FBLoginRewards->GetRewardCount(); },
                        [offer](int received) { offer.Object().SetActive(received == 0); });
    return prompt;
}

// `weeksAgo` becomes the display's history index: 0 for the running week, 1 for the week before.
// The all-time view keeps the 0.
ListView AddFriendsView(Widget card, std::string_view captionTerm, cLeaderboardDisplay::eLeaderboardDisplayType type,
                        int weeksAgo = 0)
{
    const ListView view(card, "FriendScores", captionTerm);
    auto& display = AddLeaderboard<cLeaderboardDisplay>(view);
    display.m_SocialTypes = {eSocialType::SOCIAL_SELF, eSocialType::SOCIAL_FACEBOOK};
    display.m_DisplayType = type;
    display.m_HistoryIndex = weeksAgo;
    display.m_FacebookLoginIncentiveDisplay = AddLoginPrompt(view.list).Object();
    return view;
}

Widget AddThisWeekView(Widget card)
{
    const ListView view = AddFriendsView(card, "Social/EndsIn", WEEKLY_SCORES);
    Text& caption = view.caption.Get<Text>();
    // Dividing by 60 before the value is watched makes it change once a minute, not with each
    // second. The lambda refers to the Text component and not to `view`, which is gone once this
    // function returns.
    view.caption.Add<Watcher>(
        [] { return cVNDatabaseController::m_Instance->GetTimeLeftThisWeek() / 60; },
        [&caption](int minutes) { caption.SetText(Terms::WithAmount("Social/EndsIn", Duration(minutes))); });
    return view.root;
}

Widget AddWorldView(Widget card)
{
    // The footer of 112 makes room for the button: 80 high and centred 64 above the bottom edge,
    // it reaches from 24 to 104. The invite view is laid out the same way.
    const ListView view(card, "WorldScores", "Social/WorldCaption", 112);
    auto& display = AddLeaderboard<cLeaderboardDisplay_GlobalNative>(view);
    display.m_SocialTypes = {eSocialType::SOCIAL_NATIVE};
    display.m_LeaderboardName = GlobalLeaderboard;

    Text& note = AddPrompt(view.root, Icon::Globe, Palette::Purple, "Social/ServicePrompt").At({0, -60}).Get<Text>();
    // The login state arrives as an int, where 0 selects the request to sign in, the text the
    // prompt was built with, and 1 the note for signed-in players.
    view.root.Add<Watcher>(
        [] { return cNativeSocial::Agent().IsLoggedIn(); },
        [&note](int signedIn) { note.SetText(Terms::Get(signedIn ? "Social/ServiceNote" : "Social/ServicePrompt")); });

    view.root
        .AddButton(cButton::eButton::SHOW_LEADERBOARDS, "Social/OpenLeaderboard", Palette::Purple, Icon::Chart,
                   {380, 80})
        .At(Anchor::Bottom, {0, 64});
    return view.root;
}

Widget AddInviteView(Widget card)
{
    const ListView view(card, "Invites", "Social/InviteCaption", 112);
    auto& invites = view.root.Add<InviteList>();
    // InviteList makes its own rows from this template, so the list stays empty until
    // InviteList::Fill has run.
    invites.m_RowTemplate = BuildInviteRow;
    invites.m_RowParent = view.list.Object();
    invites.m_EmptyNote =
        AddPrompt(view.root, Icon::Check, Palette::Green, "Social/NobodyToInvite").At({0, -40}).Object();
    invites.m_SendButton =
        view.root
            .AddButton(ButtonId::Clicking("SendInvites"), "Social/SendInvites", Style::Primary, Icon::Check, {380, 80})
            .At(Anchor::Bottom, {0, 64})
            .OnClick(invites, &InviteList::Send)
            .Object();
    return view.root;
}

void AddTab(FriendsPanel& panel, Widget tabs, const std::string& name, Widget view)
{
    // The index is read before the view is appended, so it is the position the view is about to
    // get. Tabs must therefore be added in the order of m_Views, and the click handler keeps the
    // number because a reference into the vector could dangle when it grows.
    const int index = static_cast<int>(panel.m_Views.size());
    const Widget face = tabs.AddBareButton(ButtonId::Clicking(name), TabSize)
                            .OnClick(panel, [&panel, index] { panel.ShowView(index); })
                            .Face();
    // Half the tab's height as corner radius rounds the ends fully. The label comes afterwards so
    // that it lies on top of the highlight.
    const Widget highlight = face.AddPanel("Highlight", Palette::Orange, TabSize.y / 2);
    face.AddLabel("Social/" + name, Lettering::Body(25, White)).Stretched({8, 8}).Get<Text>().m_Style.wraps = false;
    panel.m_Views.push_back({view.Object(), highlight.Object()});
}

void AddViews(FriendsPanel& panel, Widget body)
{
    const Widget tabs =
        body.AddPlate("TabBar", {TabSize.x * 4 + 12, TabSize.y + 12}).At({0, 388}).AddRow("Tabs", TabSize.y, 0);
    const Widget card = body.AddCard("Card", CardSize).At({0, 18});
    // This week has to come first, since the panel opens with view 0.
    AddTab(panel, tabs, "ThisWeek", AddThisWeekView(card));
    AddTab(panel, tabs, "LastWeek", AddFriendsView(card, "Social/LastWeekCaption", WEEKLY_SCORES, 1).root);
    AddTab(panel, tabs, "AllTime", AddFriendsView(card, "Social/AllTimeCaption", ALL_TIME_HIGHSCORES).root);
    AddTab(panel, tabs, "World", AddWorldView(card));
    // The invite view has no tab. It gets the index after the last tab, here 4, and an empty
    // highlight, which ShowView has to test for.
    panel.m_InviteView = static_cast<int>(panel.m_Views.size());
    panel.m_Views.push_back({AddInviteView(card).Object()});

    // Added to the card after the views, so that it appears over whichever of them is showing.
    const Widget notice = card.AddPanel("Notice", Palette::Ink, 30).Sized({440, 54}).At(Anchor::Top, {0, -37}).Hidden();
    panel.m_NoticeText = notice.AddText("Text", Lettering::Body(30, White)).Stretched({20, 8}).Get<Text>();
    panel.m_Notice = Motions::PopIn(notice).Object();
}

void AddLoginButton(Widget body)
{
    const Widget button =
        body.AddButton(ButtonId::Clicking("SocialLogin"), "Social/LogIn", Style::Plain, Icon::SignIn, {380, 92});
    button.At({0, -484}).OnClick(button.Add<cFacebookLogInOut>(), &cFacebookLogInOut::ToggleFacebookLoginState);

    // The label keeps itself in step with the login state by checking it ten times a second, so
    // the click handler need not touch the text.
    auto& label = button.Add<cFBLoginStatusDisplay>();
    label.m_RichLoginTextComponent = button.Get<Text>();
    label.m_NotLoggedInText = Terms::Get("Social/LogIn");
    label.m_LoggedInText = Terms::Get("Social/LogOut");
    label.m_CheckFrequency = 0.1f;
}
} // namespace

void AddFriendsPanel(Widget page, Widget opener)
{
    // The root is hidden before FriendsPanel is added, because opening the panel runs OnEnable,
    // which uses the notice and view 0. AddViews supplies both further down.
    const Widget root = page.AddGroup("FriendsPanel").Hidden();
    auto& panel = root.Add<FriendsPanel>();
    root.Add<BackKey>([&panel] { panel.Close(); });
    opener.OnClick(panel, &FriendsPanel::Open);

    // The backdrop hangs on the root and not in the safe area, so that it also covers the margins
    // which the safe area leaves free.
    root.AddBackdrop(Palette::Blue);
    const Widget safeArea = root.AddGroup("SafeArea");
    safeArea.Add<cSafeRegionHelper>();
    safeArea.AddRibbon("Social/Friends", {384, 88}).At(Anchor::Top, {0, -72});
    safeArea.AddIconButton(ButtonId::Clicking("Close"), Icon::Back, Style::Plain, 88)
        .At(Anchor::TopLeft, {64, -72})
        .OnClick(panel, &FriendsPanel::Close);

    const Widget body = Motions::PopIn(safeArea.AddGroup("Body"));
    AddViews(panel, body);
    const Widget actions = body.AddRow("Actions", 88, 24).At({0, -372});
    actions.AddButton(ButtonId::Clicking("Invite"), "Social/Invite", Style::Accent, Icon::Invite, {276, 88})
        .OnClick(panel, &FriendsPanel::ShowInvites);
    actions.AddButton(ButtonId::Clicking("ShareStory"), "Social/Share", Style::Accent, Icon::Share, {276, 88})
        .OnClick(panel, &FriendsPanel::ShareHighScore);
    AddLoginButton(body);
}
