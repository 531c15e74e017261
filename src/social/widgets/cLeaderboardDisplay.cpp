/*
 * Shows a ranked list of players in a pool of row objects that grows on demand. RequestRefresh can
 * ask the database and the game service for new data, but only queues the redraw; Update then
 * tries at intervals until no listed service is still being waited for. RefreshLeaderboard sorts
 * the player manager's shared list and the rows are read from it by index, so sorting and filling
 * belong together. Login prompts are then placed among the filled rows, and the view can glide to
 * the local player's row.
 */
#include "social/widgets/cLeaderboardDisplay.h"

#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "social/database/cVNDatabaseController.h"
#include "social/gameservice/cNativeSocial.h"
#include "social/network/cFacebookManager.h"
#include "social/players/cSocialPlayerManager.h"

namespace Varnow::VNSocial
{
using enum eSocialType;

namespace
{
bool IsNetworkLoggedIn()
{
    return cFacebookManager::m_Instance && cFacebookManager::m_Instance->IsLoggedIn();
}

// Just after the `position`th active child, or last when there are fewer.
int SiblingIndexAfter(const GameObject& parent, int position)
{
    int index = 0;
    // Hidden children advance the index but not the count: with children on, off, on, on and
    // position 2, the loop ends at index 3, just past the second visible one.
    for (int active = 0; active < position && index < std::ssize(parent.Children()); ++index)
        active += parent.Children()[index]->IsActiveSelf();
    return std::min(index, static_cast<int>(parent.Children().size()) - 1);
}
} // namespace

void cLeaderboardDisplay::Awake()
{
    if (m_SocialTypes.empty())
        Log::Warning("Leaderboard {} must have a list of social types to use", Object().m_Name);
    for (int row = 0; row < m_InitialPoolSize; ++row)
        AddNewAvatarItem();
}

void cLeaderboardDisplay::OnEnable()
{
    m_RefreshCount = 0;
    SetScrollRect();
    ResetLeaderboardItems();
    ShowRefreshDisplay(true);
    ShowFacebookLoginIncentive(false);
    ShowGameCenterLoginIncentive(false);
    // Raised before the request, so listeners can still change what the refresh will show.
    m_BeforeEnable.Raise();
    if (m_RefreshOnEnable)
        RequestRefresh(true);
    // Noted here so that Update reacts only to a login that comes later.
    m_FBLoggedIn = IsNetworkLoggedIn();
}

void cLeaderboardDisplay::OnDisable()
{
    m_RefreshQueued = false;
    m_RefreshCount = 0;
}

void cLeaderboardDisplay::Update()
{
    if (!m_FBLoggedIn && IsNetworkLoggedIn())
    {
        m_FBLoggedIn = true;
        RequestRefresh(false);
    }
    if (m_RefreshQueued)
        UpdateQueuedRefresh();
    if (m_IsScrolling && m_ScrollToMyPosition)
        UpdateScroll();
}

// --- Refreshing ---

void cLeaderboardDisplay::RequestRefresh(bool force)
{
    QueueRefresh(force);
    ShowFacebookLoginIncentive(false);
    ShowGameCenterLoginIncentive(false);
    if (!m_UpdateFromDatabaseOnRefresh)
        return;
    if (cVNDatabaseController::m_Instance && std::ranges::count(m_SocialTypes, SOCIAL_FACEBOOK) > 0)
        cVNDatabaseController::m_Instance->RefreshDataRequest(false);
    if (cNativeSocialLeaderboard* leaderboard = FindNativeLeaderboard())
        cNativeSocial::Agent().GetLeaderboardScores(leaderboard);
}

cNativeSocialLeaderboard* cLeaderboardDisplay::FindNativeLeaderboard() const
{
    return cNativeSocial::Agent().GetLeaderboardWithName(m_LeaderboardName, false,
                                                         eLeaderboardPlayerScope::COLLECTION_GLOBAL);
}

void cLeaderboardDisplay::QueueRefresh(bool force)
{
    ResetLeaderboardItems();
    ShowRefreshDisplay(true);
    // A full timer lets the next Update try at once; otherwise the wait left from earlier still
    // applies.
    if (force)
        m_InitalRefreshRequestTimer = m_TimeBetweenInitialRefreshRequests;
    m_RefreshQueued = true;
}

void cLeaderboardDisplay::UpdateQueuedRefresh()
{
    m_InitalRefreshRequestTimer += Time::DeltaTime();
    if (m_InitalRefreshRequestTimer < m_TimeBetweenInitialRefreshRequests)
        return;
    m_InitalRefreshRequestTimer = 0;

    // While a listed service is still loading, the refresh stays queued and is tried again after
    // another full interval. With no player manager there is nothing to wait for, and
    // RefreshLeaderboard just clears the rows.
    const cSocialPlayerManager* players = cSocialPlayerManager::m_Instance;
    if (players &&
        std::ranges::any_of(m_SocialTypes, [&](eSocialType type) { return players->WaitingForServiceRefresh(type); }))
        return;
    ShowRefreshDisplay(false);
    RefreshLeaderboard();
    m_RefreshQueued = false;
}

void cLeaderboardDisplay::RefreshLeaderboard()
{
    cSocialPlayerManager* players = cSocialPlayerManager::m_Instance;
    if (!players)
        return ResetLeaderboardItems();

    // The week may have turned since the last download.
    players->BringMyHistoryUpToDate();
    // Both calls come before the sort, so that a history index means the same week for the local
    // player and for friends.
    players->AlignFriendsScores();
    if (m_DisplayType == eLeaderboardDisplayType::WEEKLY_SCORES)
        players->SortListByScore(m_LeaderboardName, m_HistoryIndex, eEqualResult::ME_FIRST);
    else
        players->SortListByAllTimeHighScore(m_LeaderboardName, eEqualResult::ME_FIRST);

    const int count = players->GetNumberOfSocialPlayersForSocialService(m_SocialTypes);
    FillRows(count);
    // The rows must be visible by now, because the prompts are placed by counting active children.
    ShowFacebookLoginIncentive(true);
    ShowGameCenterLoginIncentive(true);
    AfterRefresh();
    if (m_ScrollToMyPosition)
        ScrollToMyPosition(count);
}

void cLeaderboardDisplay::AfterRefresh()
{
    // The count restarts on enabling and disabling, so only the first refresh of each showing
    // raises the event.
    if (m_RefreshCount++ == 0)
        m_AfterRefresh.Raise();
}

void cLeaderboardDisplay::ShowRefreshDisplay(bool show)
{
    if (m_RefreshingDisplay)
        m_RefreshingDisplay->SetActive(show);
}

// --- Rows ---

bool cLeaderboardDisplay::AddNewAvatarItem()
{
    if (!m_ItemTemplate)
    {
        Log::Warning("Item Template is null. You must have an avatar item template");
        return false;
    }
    GameObject& item = Instantiate(m_ItemTemplate, &GetItemParent());
    item.m_Name = "leaderboard_item_" + std::to_string(m_LeaderboardItems.size());
    item.SetLocalScale(Vec3(1));
    item.SetLocalPosition({});

    cAvatarDisplay* row = item.GetComponent<cAvatarDisplay>();
    if (!row)
        return false;
    m_LeaderboardItems.emplace_back(row);
    row->SetVisible(false);
    return true;
}

void cLeaderboardDisplay::ResetLeaderboardItems()
{
    for (const Ref<cAvatarDisplay>& row : m_LeaderboardItems)
    {
        row->ResetToDefault();
        row->SetVisible(false);
    }
}

void cLeaderboardDisplay::FillRows(int count)
{
    // Ends when the pool covers count or no row can be made, so a missing template gives a shorter
    // list, not an endless loop.
    while (RowsFor(count) < count && AddNewAvatarItem())
        continue;
    // Rows left over from a longer list would otherwise stay visible.
    ResetLeaderboardItems();
    PopulateLeaderboard(count);
    PositionLeaderboardItems();
}

void cLeaderboardDisplay::PopulateLeaderboard(int numDisplayItemsNeeded)
{
    m_NumActiveItems = 0;
    for (int index = 0; index < RowsFor(numDisplayItemsNeeded); ++index)
        if (const SharedPlayer player =
                cSocialPlayerManager::m_Instance->GetPlayerAtIndexForSocialService(index, m_SocialTypes))
            ShowRow(index, player, ServiceToShow(*player), index + 1, m_LeaderboardName, m_HistoryIndex);
}

// Takes the first service in m_SocialTypes order that the player is connected to, passing over
// SOCIAL_SELF. With self, Facebook and native listed, a player on both services is shown by the
// Facebook identity, and one on neither falls back to self. The list must not be empty.
eSocialType cLeaderboardDisplay::ServiceToShow(const cSocialPlayer& player) const
{
    for (const eSocialType type : m_SocialTypes)
        if (type != SOCIAL_SELF && player.IsConnectedToSocialService(type))
            return type;
    return m_SocialTypes.front();
}

void cLeaderboardDisplay::ShowRow(int index, SharedPlayer player, eSocialType type, int rank, std::string_view mode,
                                  int historyIndex)
{
    // Asked before player is moved away below. The position counts from 0, the rank from 1.
    if (player->IsMe())
        m_MyPosition = index;
    m_LeaderboardItems[index]->SetVisible(true);
    m_LeaderboardItems[index]->ChangeSocialPlayer(std::move(player), type, rank, m_DisplayType, mode, historyIndex);
    ++m_NumActiveItems;
}

int cLeaderboardDisplay::GetNumberOfActiveChildren() const
{
    return static_cast<int>(std::ranges::count_if(GetItemParent().Children(), &GameObject::IsActiveSelf));
}

// --- Layout ---

void cLeaderboardDisplay::SetRectTransform()
{
    m_RectTransform = GetItemParent().GetComponent<RectTransform>();
    if (!m_RectTransform)
        Log::Error("Can not find Rect Transform on {}", GetItemParent().m_Name);
}

void cLeaderboardDisplay::PositionLeaderboardItems()
{
    if (m_UseAutoLayout)
        return;
    SetRectTransform();
    if (!m_RectTransform)
        return;

    const auto rows = static_cast<float>(m_NumActiveItems);
    Vec2 size = m_RectTransform->SizeDelta();
    Vec3 position, step;
    if (m_ScrollType == eLeaderboardScrollType::SCROLL_VERTICAL)
    {
        // The stretch is 1 when the anchors span the parent's height and 0 when they meet. With
        // item height 100, first position 10 and 5 rows, the size is 520; the first child sits at
        // 10 when stretched and at -40 when not, and each next one 100 lower.
        const float stretch = std::abs(m_RectTransform->AnchorMax().y - m_RectTransform->AnchorMin().y);
        size.y = m_ItemHeight * rows + 2 * m_FirstItemPos;
        position.y = m_FirstItemPos - 0.5f * m_ItemHeight * (1 - stretch);
        step.y = -m_ItemHeight;
    }
    else
    {
        size.x = m_ItemWidth * rows + m_FirstItemPos;
        step.x = m_ItemWidth;
    }

    m_RectTransform->SetSizeDelta(size);
    for (GameObject* child : GetItemParent().Children())
    {
        child->SetLocalPosition(position);
        child->SetLocalScale(Vec3(1));
        position += step;
    }
}

void cLeaderboardDisplay::ShowFacebookLoginIncentive(bool show)
{
    ShowIncentive(m_FacebookLoginIncentiveDisplay, m_FacebookLoginIncentivePosition, SOCIAL_FACEBOOK, show);
}

void cLeaderboardDisplay::ShowGameCenterLoginIncentive(bool show)
{
    ShowIncentive(m_GameCenterLoginIncentiveDisplay, m_GameCenterLoginIncentivePosition, SOCIAL_NATIVE, show);
}

void cLeaderboardDisplay::ShowIncentive(GameObject* prompt, int position, eSocialType service, bool show)
{
    // Hiding does not touch the manager, so OnEnable can hide the prompts before one exists;
    // showing relies on the null check in RefreshLeaderboard.
    if (!prompt || (show && cSocialPlayerManager::m_Instance->IsConnectedToSocialService(service)))
        return;
    prompt->SetActive(show);
    if (show)
        prompt->SetSiblingIndex(SiblingIndexAfter(GetItemParent(), position));
}

// --- Scrolling ---

void cLeaderboardDisplay::SetScrollRect()
{
    if (!m_ScrollRect)
        m_ScrollRect = Object().GetComponentInChildren<ScrollView>();
}

void cLeaderboardDisplay::ScrollToPosition(int numDisplayItemsNeeded, int leaderboardItemPosition)
{
    m_IsScrolling = true;
    m_ScrollTimer = 0;
    // Checked first, so a lone row gives 1. With 10 rows, row 9 gives 1, row 3 gives 0.3 and row 0
    // gives 0.
    if (leaderboardItemPosition == numDisplayItemsNeeded - 1)
        m_NormalisedScrollPos = 1;
    else if (numDisplayItemsNeeded < 1 || leaderboardItemPosition < 1)
        m_NormalisedScrollPos = 0;
    else
        m_NormalisedScrollPos = static_cast<float>(leaderboardItemPosition) / static_cast<float>(numDisplayItemsNeeded);
}

void cLeaderboardDisplay::UpdateScroll()
{
    m_ScrollTimer = std::min(m_ScrollTimer + Time::DeltaTime(), m_ScrollTime);
    m_IsScrolling = m_ScrollTimer < m_ScrollTime;
    if (!m_ScrollRect)
        return;

    Vec2 position = m_ScrollRect->NormalisedPosition();
    float& along = m_ScrollType == eLeaderboardScrollType::SCROLL_VERTICAL ? position.y : position.x;
    // Moves from 0, not from the present place: with a target of 0.3 and a scroll time of 2
    // seconds, one second in gives 0.15. The last step uses the factor 1, which lands exactly on
    // the target and avoids dividing by a zero m_ScrollTime.
    along = m_NormalisedScrollPos * (m_IsScrolling ? m_ScrollTimer / m_ScrollTime : 1);
    m_ScrollRect->SetNormalisedPosition(position);
}
} // namespace Varnow::VNSocial
