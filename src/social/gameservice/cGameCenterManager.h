/*
 * Declares the Game Center agent, which joins the shared manager behaviour with the agent
 * interface that the game talks to. Public calls resolve a leaderboard, update the lists or the
 * request status, or go to the nested wrapper, whose methods are empty in this build. Answers take
 * the other way, through private handlers that update the lists and players and then raise the
 * static events. Awake has to run before the instance and the wrapper's back reference can be
 * used.
 */
#pragma once

#include "social/gameservice/cNativeSocialManager.h"

#include <list>
#include <span>

namespace Varnow::VNSocial
{
// The Game Center agent. This build has no native side for it, so it never registers: it keeps its leaderboard
// bookkeeping and reads answers.
class cGameCenterManager : public cNativeSocialManager, public NativeSocialAgent
{
public:
    using Leaderboards = std::vector<cGameCenterLeaderboard*>;
    using PlayerIds = std::span<const std::string>;

    // Where the native calls go on a platform that has the service.
    struct cGameCenterWrapper
    {
        // Set by Awake to the instance that won; empty until then.
        Ref<cGameCenterManager> m_GameCenterManager;

        void LaunchGameCenter_Account() {}
        void LaunchGameCenter_Game() {}
        void Authenticate() {}
        // Always false here, and IsLoggedIn returns it unchanged, so this agent reports itself as
        // logged out.
        bool IsAuthenticated(bool /*force*/) const { return false; }
        void GetGameCenterFriends() {}
        void GetGameCenterScores(const cGameCenterLeaderboard&, int /*rangeMin*/, int /*rangeMax*/) {}
        void CreateLeaderboardChallenge(std::string_view /*leaderboard*/) {}
        void CreateLeaderboardChallenge(std::string_view /*leaderboard*/, std::string_view /*playerId*/) {}
        void CreateLeaderboardChallenge(std::string_view /*leaderboard*/, PlayerIds) {}
        void CreateAchievementChallenge(std::string_view /*achievementId*/) {}
        void CreateAchievementChallenge(std::string_view /*achievementId*/, std::string_view /*playerId*/) {}
        void CreateAchievementChallenge(std::string_view /*achievementId*/, PlayerIds) {}
        void ShowLeaderboard(std::string_view /*leaderboard*/) {}
        void ShowAchievements() {}
        void SubmitGameCenterScore(std::string_view /*leaderboardName*/, int /*playerScore*/, int /*additionalData*/) {}
        void SubmitAchievement(std::string_view /*achievementId*/, double /*percentageComplete*/) {}
        void SubmitAchievements(const AchievementProgress&) {}
        void ResetAchievements() {}
    };

    // Names a value in the stored settings. Changing the text would orphan what is already saved
    // and make a returning player look new.
    static constexpr std::string_view m_GCFirstTimeKey = "GC_Logged_In_Before";

    // Empty until the first Awake, so callers have to test it.
    static inline Ref<cGameCenterManager> m_Instance;
    static Ref<cGameCenterManager> GetInstance() { return m_Instance; }

    // The events are static, so code can subscribe before an instance exists, and a subscription
    // is not tied to the life of one manager.
    static inline Event<> OnGCViewDismissed;
    static inline Event<> OnGetFriendsSuccess;
    static inline Event<> OnGetFriendsError;
    static inline Event<> OnGetPlayerDataSuccess;
    static inline Event<> OnGetPlayerDataFailed;
    static inline Event<> OnGetScoreSuccess;
    static inline Event<> OnGetScoreFailed;

    std::list<cGameCenterLeaderboard> m_GCLeaderboardDefinitions; // a list: the two below point into it
    // Boards waiting for their scores. MarkLeaderboardAsLoaded takes them out again.
    Leaderboards m_LeaderboardQueue;
    // Boards already answered. Clearing an entry here does not remove its definition or its place
    // in the queue.
    Leaderboards m_LeaderboardsLoaded;

    // Registers the answer handlers, so they are in place before Awake runs.
    cGameCenterManager();

    std::string SocialName() const override { return "GameCenter"; }
    bool IsLoggedIn() const override { return m_Wrapper.IsAuthenticated(false); }
    bool IsBusy() const override { return IsRequesting(); }
    void ShowLeaderboard(std::string_view leaderboard) override;
    // Forgets only which boards were loaded; it does not queue them again.
    void ClearAllLoadedLeaderboards() override { m_LeaderboardsLoaded.clear(); }
    void ClearGlobalLoadedLeaderboards() override;
    void ClearLoadedLeaderboard(std::string_view name, bool reload) override;
    cNativeSocialLeaderboard* GetLeaderboardWithName(std::string_view name, bool useScopeFilter,
                                                     eLeaderboardPlayerScope scopeFilter) override;
    void GetLeaderboardScores(cNativeSocialLeaderboard* leaderboard) override;
    void SubmitScore(std::string_view name, int score, int additionalData) override;

    void LaunchGameCenter_Account() { m_Wrapper.LaunchGameCenter_Account(); }
    void Authenticate() { m_Wrapper.Authenticate(); }

    // Without a recipient, the player picks them.
    void CreateLeaderboardChallenge(std::string_view leaderboard) { m_Wrapper.CreateLeaderboardChallenge(leaderboard); }
    // This overload and the next differ only in taking one id or several. The span does not own
    // its ids, so they must stay alive during the call.
    void CreateLeaderboardChallenge(std::string_view leaderboard, std::string_view playerId);
    void CreateLeaderboardChallenge(std::string_view leaderboard, PlayerIds players);
    void CreateAchievementChallenge(std::string_view id) { m_Wrapper.CreateAchievementChallenge(id); }
    void CreateAchievementChallenge(std::string_view id, std::string_view playerId);
    void CreateAchievementChallenge(std::string_view id, PlayerIds players);

    // The first name is the service's id, the second the mode under which the scores are stored
    // for the players.
    void AddLeaderboard(std::string gc_leaderboardName, std::string social_leaderboardName,
                        eLeaderboardPlayerScope playerScope, eLeaderboardTimeScope timeScope);
    // ShowLeaderboard and SubmitScore both go through this, so the two accept the same names.
    LeaderboardNames ResolveLeaderboardNames(std::string_view name) const
    {
        return Resolve(m_GCLeaderboardDefinitions, name);
    }
    // The scope argument has no effect unless useScopeFilter is true. The pointer stays valid
    // while other definitions are added, because list elements do not move, and is null for an
    // unknown name.
    cGameCenterLeaderboard* GetGCLeaderboardWithName(std::string_view name, bool useScopeFilter = false,
                                                     eLeaderboardPlayerScope scopeFilter = {});
    // Chooses the requesting status by the board's scope; the answer must be handled before
    // another scope is requested, or it would be read with the wrong one.
    void GetGCLeaderboardScores(const cGameCenterLeaderboard& leaderboard);
    // Takes a reference whose address is kept, so pass an element of m_GCLeaderboardDefinitions,
    // never a copy.
    void AddLeaderboardToQueue(cGameCenterLeaderboard& leaderboard);
    void GetAllLeaderboardScores();
    void GetLeaderboardScoreWithName(std::string_view name);
    // The name alone can fit boards of both scopes, so the scope picks which one is marked.
    // Nothing happens if none fits.
    void MarkLeaderboardAsLoaded(std::string_view name, eLeaderboardPlayerScope playerScope);
    void ResetToDefault() override;

private:
    void Awake() override;
    void Start() override;

    // The handlers are private because they are reached only through the names registered in the
    // constructor. Those with a payload parse it and, in most cases, return without an event if it
    // is too short.
    void onAuthenticationSuccess(const std::string& payload);
    void onGCViewDismissed() { OnGCViewDismissed.Raise(); }
    void onGetFriendsSuccess(const std::string& payload);
    void onGetFriendsError() { OnGetFriendsError.Raise(); }
    void onGetPlayerDataSuccess(const std::string& payload);
    void onGetPlayerDataFailed() { OnGetPlayerDataFailed.Raise(); }
    void onGetScoresSuccess(const std::string& payload);
    void onGetScoresFailed(const std::string& payload);
    void onCreateChallengeSuccess() {}
    void onCreateChallengeFailed() { ShowGame(); }

    // Shared by all instances, including one that destroys itself in Awake, so it must keep
    // pointing at the instance that stays.
    static cGameCenterWrapper m_Wrapper;
};
} // namespace Varnow::VNSocial

using Varnow::VNSocial::cGameCenterManager;
