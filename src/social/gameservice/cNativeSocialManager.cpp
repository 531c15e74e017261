/*
 * Handles the answers that game services give alike and turns a sign-in into a local player. A
 * derived manager passes the payload to ReadSignIn and the record to AddLocalPlayer, which
 * remembers the id, adds the player and raises the first-ever event if its key is still 0. The
 * remembered ids let ResetToDefault remove those players again.
 */
#include "social/gameservice/cNativeSocialManager.h"

#include "engine/core/Strings.h"
#include "engine/storage/StoredSettings.h"
#include "social/gameservice/cNativeSocial.h"
#include "social/players/cSocialPlayerManager.h"

namespace Varnow::VNSocial
{
cNativeSocialManager::cNativeSocialManager()
{
    Answer("onAuthenticationFailed", &cNativeSocialManager::onAuthenticationFailed);
    Answer("onSubmitScoreSuccess", &cNativeSocialManager::onSubmitScoreSuccess);
    Answer("onSubmitScoreFailed", &cNativeSocialManager::onSubmitScoreFailed);
    Answer("onAchievementProgressChanged", &cNativeSocialManager::onAchievementProgressChanged);
    Answer("onAchievementsReset", &cNativeSocialManager::onAchievementsReset);
    Answer("onAchievementsResetFailed", &cNativeSocialManager::onAchievementsResetFailed);
}

void cNativeSocialManager::becomeAgent()
{
    cNativeSocial::setAgent(*this);
}

void cNativeSocialManager::OnDestroy()
{
    cNativeSocial::RemoveAgent(*this);
}

void cNativeSocialManager::SetLeaderboardStatus(eLeaderboardStatus status)
{
    // Only a real change restarts the timer; setting the same status again leaves it as it is.
    if (std::exchange(m_LeaderboardStatus, status) != status)
        m_TimeOutTimer = 0;
}

void cNativeSocialManager::ResetToDefault()
{
    // The ids are moved out first, so m_Players is already empty while the players are removed.
    for (const std::string& id : std::exchange(m_Players, {}))
        cSocialPlayerManager::m_Instance->RemoveSocialPlayer(eSocialType::SOCIAL_NATIVE, id);
    SetLeaderboardStatus(eLeaderboardStatus::STATE_IDLE);
}

std::optional<PlayerRecord> cNativeSocialManager::ReadSignIn(std::string_view payload)
{
    const std::vector<std::string> fields = Split(payload, ',');
    if (fields.size() < 3)
        return std::nullopt;
    // The payload "17,abc,pic" gives id 17, username abc and avatar pic; further fields are
    // ignored.
    return PlayerRecord{{"id", fields[0]}, {"username", fields[1]}, {"underage", "FALSE"}, {"avatar", fields[2]}};
}

void cNativeSocialManager::AddLocalPlayer(const PlayerRecord& record, std::string_view firstTimeKey)
{
    RememberPlayer(FieldOf(record, "id"));
    cSocialPlayerManager::m_Instance->AddSocialPlayer(eSocialType::SOCIAL_NATIVE, record, true);
    if (StoredSettings::GetInt(firstTimeKey) == 0)
    {
        // Written before the event, so a listener that causes another sign-in does not raise it
        // again.
        StoredSettings::SetInt(firstTimeKey, 1);
        OnFirstEverAuthenticatedSuccess.Raise();
    }
}

void cNativeSocialManager::RememberPlayer(const std::string& id)
{
    // The same player may sign in repeatedly; a single entry keeps ResetToDefault from removing an
    // id twice.
    if (std::ranges::find(m_Players, id) == m_Players.end())
        m_Players.push_back(id);
}
} // namespace Varnow::VNSocial
