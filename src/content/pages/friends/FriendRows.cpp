/*
 * Builds the two kinds of row that the friends panel's lists are made of. Each builder adds a
 * display component to the row's object, then creates the panels, picture and texts and hands them
 * to that component, which shows a player through them. AddPerson serves both builders, because
 * the invite display is also a cAvatarDisplay.
 */
#include "content/pages/friends/FriendRows.h"

#include "content/ui/Watcher.h"
#include "content/ui/Widget.h"
#include "engine/core/Numbers.h"
#include "engine/storage/Terms.h"
#include "social/widgets/cInviteFriendsAvatarDisaply.h"

namespace
{
constexpr Vec2 RowSize{FriendRowWidth, 82};
constexpr float CornerRadius = 24;
constexpr Colour Medals[] = {Palette::Gold, Rgb(0xB9C6DE), Rgb(0xE3955A)};

// The picture, in its ring, with the name beside it.
void AddPerson(Widget row, cAvatarDisplay& display, float left, float nameWidth)
{
    const Widget ring = row.AddPanel("Ring", Palette::Ink, 35).Sized({70, 70}).At(Anchor::Left, {left + 35, 0});
    display.m_Avatar = ring.AddPanel("Picture", White).Sized({65, 65}).Get<Image>();
    display.m_Avatar->m_Round = true;

    // `left` is the ring's left edge, and the name starts 84 after it. In a leaderboard row 76 and
    // 236 make the name run from 160 to 396, exactly where the score's box begins (528 - 77 - 110
    // / 2).
    const Widget name = row.AddText("Name", Lettering::Body(32).Left()).Sized({nameWidth, 44});
    display.m_PlayerName = name.At(Anchor::Left, {left + 84 + nameWidth / 2, 0}).Get<Text>();
    display.m_PlayerName->m_Style.wraps = false;
    display.m_NameType = cAvatarDisplay::eNameType::FULL_NAME;
}

// The first three places stand on a medal.
Text& AddRank(Widget row)
{
    const Widget medal = row.AddPanel("Medal", White, 24).Sized({48, 48}).At(Anchor::Left, {40, 0}).Outlined(3);
    medal.Get<Image>().m_Shadow = {};
    Text& rank = medal.AddText("Rank", Lettering::Body(30)).Stretched({4, 4}).Get<Text>();
    // A rank that is no number counts as place 0 and leaves the medal white, while "2" picks
    // Medals[1].
    medal.Add<Watcher>([&rank] { return ParseInt(rank.GetText()).value_or(0); },
                       [medal](int place) { medal.Tinted(place >= 1 && place <= 3 ? Medals[place - 1] : White); });
    return rank;
}
} // namespace

void BuildLeaderboardRow(GameObject& object)
{
    const Widget row = Widget(object).Sized(RowSize);
    auto& display = row.Add<cAvatarDisplay>();
    display.m_MyName = Terms::Get("Social/Me");
    // Both backgrounds are made for each row, ahead of the medal, picture and texts so that they
    // lie behind them. Which one shows is left to the display.
    display.m_FriendBackgroundVarient = row.AddPanel("Friend", Palette::Mist, CornerRadius).Object();

    const Widget mine = row.AddPanel("Mine", Palette::Lighter(Palette::Gold, 0.5f), CornerRadius);
    mine.Get<Image>().m_Outline = {Palette::Orange, 3};
    display.m_MeBackgroundVarient = mine.Object();

    display.m_Rank = AddRank(row);
    AddPerson(row, display, 76, 236);
    display.m_Score = row.AddText("Score", Lettering::Body(40, Palette::Night).Right())
                          .Sized({110, 52})
                          .At(Anchor::Right, {-77, 2})
                          .Get<Text>();
}

void BuildInviteRow(GameObject& object)
{
    const Widget row = Widget(object).Sized(RowSize);
    auto& display = row.Add<cInviteFriendsAvatarDisaply>();
    const Widget face = row.AddBareButton(ButtonId::Clicking("Tick"), RowSize)
                            .OnClick(display, &cInviteFriendsAvatarDisaply::ToggleTick)
                            .Face();
    face.AddPanel("Back", Palette::Mist, CornerRadius);
    AddPerson(face, display, 10, 340);

    const Widget box = face.AddPanel("Box", White, 14).Sized({48, 48}).At(Anchor::Right, {-44, 1}).Outlined(3);
    // The check icon is a child of the green panel, so switching this one object shows or hides
    // both.
    const Widget tick = box.AddPanel("Ticked", Palette::Green, 14);
    tick.AddIcon(Icon::Check, 34);
    display.m_TickIcon = tick.Object();
}
