#pragma once

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "social/widgets/cAvatarDisplay.h"

class RectTransform;
class ScrollView;

namespace Varnow::VNSocial
{
class cNativeSocialLeaderboard;

// A scrolling list of friends ranked by score, in pooled rows. A refresh waits until the services' data has arrived.
class cLeaderboardDisplay : public Component
{
public:
    using eLeaderboardDisplayType = VNSocial::eLeaderboardDisplayType;

    enum class eLeaderboardScrollType
    {
        SCROLL_VERTICAL,
        SCROLL_HORIZONTAL
    };

    // What is listed.
    eLeaderboardDisplayType m_DisplayType = eLeaderboardDisplayType::ALL_TIME_HIGHSCORES;
    std::string m_LeaderboardName = "Main";
    int m_HistoryIndex = 0; // weeks ago
    std::vector<eSocialType> m_SocialTypes;

    // The rows.
    ObjectTemplate m_ItemTemplate;      // must carry a cAvatarDisplay
    Ref<GameObject> m_AddItemsToObject; // by default this object
    int m_InitialPoolSize = 20;
    bool m_UseAutoLayout = false;
    float m_ItemHeight = 100;
    float m_ItemWidth = 100;
    float m_FirstItemPos = 0;

    eLeaderboardScrollType m_ScrollType = eLeaderboardScrollType::SCROLL_VERTICAL;
    Ref<ScrollView> m_ScrollRect; // by default the first one below this object
    bool m_ScrollToMyPosition = true;
    float m_ScrollTime = 1;

    bool m_RefreshOnEnable = true;
    bool m_UpdateFromDatabaseOnRefresh = true;
    float m_TimeBetweenInitialRefreshRequests = 1.5f;
    Ref<GameObject> m_RefreshingDisplay;

    // Prompts to log in, each placed after so many rows.
    Ref<GameObject> m_FacebookLoginIncentiveDisplay;
    int m_FacebookLoginIncentivePosition = 1;
    Ref<GameObject> m_GameCenterLoginIncentiveDisplay;
    int m_GameCenterLoginIncentivePosition = 1;

    Event<> m_BeforeEnable;
    Event<> m_AfterRefresh; // the first one since it was enabled

    virtual void RequestRefresh(bool force); // forced, the services are checked in the next frame
    virtual void RefreshLeaderboard();
    virtual void PopulateLeaderboard(int numDisplayItemsNeeded);
    virtual void PositionLeaderboardItems();
    virtual void ScrollToPosition(int numDisplayItemsNeeded, int leaderboardItemPosition);

    void ScrollToMyPosition(int numDisplayItemsNeeded) { ScrollToPosition(numDisplayItemsNeeded, m_MyPosition); }
    void SetHistoryIndex(int index) { m_HistoryIndex = index; }
    const std::vector<eSocialType>& GetSocialTypes() const { return m_SocialTypes; }
    bool IsScrollBox() const { return true; }

    GameObject& GetItemParent() const { return m_AddItemsToObject ? *m_AddItemsToObject : Object(); }
    int GetNumberOfActiveChildren() const;
    bool AddNewAvatarItem(); // false when the template gives no row
    void ResetLeaderboardItems();
    void SetScrollRect();
    void SetRectTransform();
    void ShowRefreshDisplay(bool show);
    void ShowFacebookLoginIncentive(bool show);
    void ShowGameCenterLoginIncentive(bool show);
    void AfterRefresh();

protected:
    void QueueRefresh(bool force);
    void FillRows(int count);
    int RowsFor(int count) const { return std::min(count, static_cast<int>(m_LeaderboardItems.size())); }
    void ShowRow(int index, SharedPlayer player, eSocialType type, int rank, std::string_view mode, int historyIndex);
    cNativeSocialLeaderboard* FindNativeLeaderboard() const;

    int m_NumActiveItems = 0;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void UpdateQueuedRefresh();
    void UpdateScroll();
    eSocialType ServiceToShow(const cSocialPlayer& player) const;
    void ShowIncentive(GameObject* prompt, int position, eSocialType service, bool show);

    std::vector<Ref<cAvatarDisplay>> m_LeaderboardItems;
    Ref<RectTransform> m_RectTransform;
    int m_MyPosition = 0;

    bool m_IsScrolling = false;
    float m_ScrollTimer = 0;
    float m_NormalisedScrollPos = 0;

    bool m_RefreshQueued = false;
    float m_InitalRefreshRequestTimer = 0;
    int m_RefreshCount = 0;
    bool m_FBLoggedIn = false;
};
} // namespace Varnow::VNSocial

using Varnow::VNSocial::cLeaderboardDisplay;
