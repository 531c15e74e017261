#pragma once

#include "social/players/cSocialPlayerData.h"
#include "social/players/cSocialPlayerGameData.h"
#include "social/players/cSocialPlayerScores.h"
#include "social/players/eSocialType.h"

#include <map>
#include <span>

namespace Varnow::VNSocial
{
// One person across the social services: an identity on each, and the best scores that any of them reported.
// Getters answer "", 0 or null for a service, mode or week that the player does not have; setters then do nothing.
class cSocialPlayer
{
public:
    using Identities = std::map<eSocialType, SharedIdentity>;
    using Histories = std::map<std::string, std::vector<cSocialPlayerScores>, std::less<>>; // entry k: k weeks ago
    using Highscores = std::map<std::string, cSocialPlayerScores, std::less<>>;

    struct AllPlayerData
    {
        const Identities& playerData;
        const Histories& playerScores;
        const Highscores& playerHighscores;
    };

    struct SortByAllTimeHighscoreHelper
    {
        std::string m_SortLeaderboardName = "Main";
        eEqualResult m_SortEqualResolver = eEqualResult::ME_FIRST;
        bool m_SortDescending = true;

        eSortResult Compare(const cSocialPlayer& x, const cSocialPlayer& y) const;
    };

    struct SortByLeaderboardScoreHelper
    {
        std::string m_SortLeaderboardName = "Main";
        int m_SortHistoryIndex = 0;
        eEqualResult m_SortEqualResolver = eEqualResult::ME_FIRST;
        bool m_SortDescending = true;

        eSortResult Compare(const cSocialPlayer& x, const cSocialPlayer& y) const;
    };

    static SortByLeaderboardScoreHelper SortByLeaderboardScore(std::string_view name, int historyIndex,
                                                               eEqualResult equalResolver, bool descending);
    static SortByAllTimeHighscoreHelper SortByAllTimeHighscore(std::string_view name, eEqualResult equalResolver,
                                                               bool descending);

    cSocialPlayer(eSocialType type, std::string id, std::string firstName, std::string lastName, SharedTexture avatar);

    bool IsMe() const; // the local player
    AllPlayerData GetAllPlayerData() const { return {m_PlayerData, m_PlayerScores, m_PlayerHighscores}; }

    // --- Identities ---

    void AddSocialAccount(eSocialType type, std::string id, std::string firstName, std::string lastName,
                          SharedTexture avatar);
    void RemoveSocialAccount(eSocialType type); // never SOCIAL_SELF
    void AddPlayerDataToPlayer(const Identities& identities);
    void AddAdditionalSocialID(std::string_view id);
    void ResolveAdditionalIDs();
    void AddStoreProfileUID(std::string_view socialID, const std::string& uid);

    bool IsConnectedToSocialService(eSocialType type) const { return m_PlayerData.contains(type); }
    bool IsConnectedToSocialService(std::span<const eSocialType> types) const;
    int GetNumberOfSocialServices() const { return static_cast<int>(m_PlayerData.size()); }
    std::string GetId(eSocialType type) const;
    std::string GetFirstName(eSocialType type) const;
    std::string GetLastName(eSocialType type) const;
    std::string GetFullName(eSocialType type) const;
    SharedIdentity GetPlayerDataForID(std::string_view id) const;
    bool CheckForID(std::string_view id) const { return GetPlayerDataForID(id) != nullptr; }
    bool CheckForAdditionalID(std::string_view id) const;
    const std::vector<std::string>* GetAdditionalIDsForService(eSocialType type) const;
    void GetConnectedServicesIDs(Json& ids, bool useEncryption) const;

    SharedTexture GetAvatar(eSocialType type) const; // the default picture stands in for one that has not arrived
    bool HasAvatar(eSocialType type) const;
    void UpdateAvatar(bool force);

    // --- Scores ---

    int GetScore(std::string_view name, int historyIndex) const;
    int GetRank(std::string_view name, int historyIndex) const;
    int GetHighscore(std::string_view name) const;
    int GetScore_Highscore(std::string_view name) const { return GetHighscore(name); }

    // These keep the better of the old and the new value, field by field.
    eSetScoreResult SetScore(int score, std::string_view name, int historyIndex, int additionalData, int nativeRank,
                             bool updateHighscore, bool ignoreIfWeeklyLeaderboard);
    eSetScoreResult SetScoreFromExternalSource(int score, std::string_view name, int historyIndex, int additionalData,
                                               int nativeRank, bool updateHighscore, bool ignoreIfWeeklyLeaderboard);
    eSetScoreResult SetHighscore(int score, std::string_view name, int additionalData, int nativeRank);
    eSetScoreResult SetScore_Highscore(int score, std::string_view name, int additionalData, int nativeRank)
    {
        return SetHighscore(score, name, additionalData, nativeRank);
    }

    void ForceScoreUpdate(int score, std::string_view name, int historyIndex, int additionalData, int nativeRank);
    void ForceHighScoreUpdate(int score, std::string_view name, int additionalData, int nativeRank);
    void ResetScores();
    void ResetAllData();

    void MoveAlongWeeklyScores(std::string_view name, int currentWeek); // the caller records the week afterwards
    int GetLastProcessedWeek() const { return m_LastProcessedWeek; }    // the week of history entry 0
    void SetLastProcessedWeek(int week) { m_LastProcessedWeek = week; }

    cSocialPlayerGameData& GetPlayerGameData() { return m_PlayerGameData; }

    cSocialPlayerGameData m_PlayerGameData;

private:
    const cSocialPlayerData* FindIdentity(eSocialType type) const;

    Identities m_PlayerData;
    Histories m_PlayerScores;
    Highscores m_PlayerHighscores;
    int m_LastProcessedWeek = 0;
};

// Shared, so that a row or a past result may go on showing a player whom the manager has removed.
using SharedPlayer = std::shared_ptr<cSocialPlayer>;
} // namespace Varnow::VNSocial

using Varnow::VNSocial::cSocialPlayer;
using Varnow::VNSocial::SharedPlayer;
