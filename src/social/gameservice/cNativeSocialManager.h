/*
 * Gives the agents a common base with static events for sign-in, scores and achievements, a
 * leaderboard status and the list of reported players. Messages from the service reach the private
 * handlers, which only raise the matching event. A successful sign-in is left to the derived
 * managers, which build on the protected helpers. The events are static and so belong to no single
 * manager.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "social/gameservice/NativeSocialAgent.h"
#include "social/players/PlayerRecord.h"

namespace Varnow::VNSocial
{
// What the real game-service agents share: settings, events and the answers that every service gives alike.
class cNativeSocialManager : public Component
{
public:
    using eLeaderboardTimeScope = VNSocial::eLeaderboardTimeScope;
    using eLeaderboardPlayerScope = VNSocial::eLeaderboardPlayerScope;

    // Anything but STATE_IDLE counts as a request under way. Change it through
    // SetLeaderboardStatus, which also restarts the time-out timer.
    enum class eLeaderboardStatus
    {
        STATE_IDLE,
        STATE_REQUESTING,
        STATE_REQUESTING_GLOBAL
    };

    struct LeaderboardNames // both "" when nothing matches
    {
        std::string platformId;
        std::string linkedName;
    };

    static inline Event<> OnAuthenticatedSuccess;
    static inline Event<> OnAuthenticatedFailed;
    static inline Event<> OnFirstEverAuthenticatedSuccess; // on this device; before OnAuthenticatedSuccess
    static inline Event<> OnSubmitScoreSuccess;
    static inline Event<> OnSubmitScoreFailed;
    static inline Event<> OnAchievementProgressChanged;
    static inline Event<> OnAchievementsResetSuccess;
    static inline Event<> OnAchievementsResetFailed;

    bool m_AutoGetFriends = true;
    bool m_AutoGetScores = true;
    bool m_ShowDefaultAchievementBanners = true;
    float m_TimeOutPeriod = 30;

    // Works only for a manager that also derives from NativeSocialAgent; the cast in setAgent
    // throws otherwise.
    void becomeAgent();
    void SetLeaderboardStatus(eLeaderboardStatus status);
    virtual void ResetToDefault(); // forgets the players that the service has reported

protected:
    cNativeSocialManager();

    void OnDestroy() override;
    // The message is bound to this virtual method, so an override receives it and has to call this
    // version for the event to be raised.
    virtual void onAuthenticationFailed() { OnAuthenticatedFailed.Raise(); }

    static std::optional<PlayerRecord> ReadSignIn(std::string_view payload); // "id,username,avatar"
    void AddLocalPlayer(const PlayerRecord& record, std::string_view firstTimeKey);
    void RememberPlayer(const std::string& id);
    bool IsRequesting() const { return m_LeaderboardStatus != eLeaderboardStatus::STATE_IDLE; }

    // A template, because a vector of a derived leaderboard type does not convert to a vector of
    // the base type. The first match wins, by id or by linked name.
    template <class Definitions>
    static LeaderboardNames Resolve(const Definitions& definitions, std::string_view name)
    {
        for (const cNativeSocialLeaderboard& definition : definitions)
            if (definition.IsNamed(name))
                return {definition.m_Name, definition.m_LinkToLeaderboardName};
        return {};
    }

    eLeaderboardStatus m_LeaderboardStatus = eLeaderboardStatus::STATE_IDLE;

private:
    void onSubmitScoreSuccess() { OnSubmitScoreSuccess.Raise(); }
    void onSubmitScoreFailed() { OnSubmitScoreFailed.Raise(); }
    void onAchievementProgressChanged() { OnAchievementProgressChanged.Raise(); }
    void onAchievementsReset() { OnAchievementsResetSuccess.Raise(); }
    void onAchievementsResetFailed() { OnAchievementsResetFailed.Raise(); }

    float m_TimeOutTimer = 0;
    // Holds no duplicates, since RememberPlayer looks before it adds.
    std::vector<std::string> m_Players; // ids on the service
};
} // namespace Varnow::VNSocial

using Varnow::VNSocial::cNativeSocialManager;
