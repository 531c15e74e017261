#pragma once

#include "app/helpers/SimplerAES.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "social/network/cFBInvitableFriends.h"
#include "social/players/PlayerRecord.h"
#include "social/players/cLeaderboardModes.h"
#include "social/players/cSocialPlayer.h"

namespace Varnow::VNSocial
{
// Owns the local player, the friends that the services report and the players of the global leaderboard, and keeps
// their weekly histories in step with the calendar.
class cSocialPlayerManager : public Component
{
public:
    using eSetScoreResult = VNSocial::eSetScoreResult;
    using eEqualResult = VNSocial::eEqualResult;
    using eSortResult = VNSocial::eSortResult;
    using Players = std::vector<SharedPlayer>;

    struct sPreviousResultScores
    {
        SharedPlayer m_Player;
        int m_Score = 0;
    };

    struct sPreviousResults
    {
        std::vector<sPreviousResultScores> m_WeekResults; // best first
    };

    // The best score of a week that the database has not been sent yet.
    struct NewWeeklyScore
    {
        int score = 0;
        int minutes = 0; // since 1970, when it was set

        bool operator==(const NewWeeklyScore&) const = default;
    };

    struct GlobalPlayerCount
    {
        int count = 0;
        bool needToAddMeAtEnd = false;
    };

    // A best whose run never ended, until the game service can take it.
    static constexpr std::string_view m_GameServiceOwedKey = "GameServiceOwedBestKey";
    static constexpr std::string_view m_NewWeeklyScoreKey = "NewWeeklyScoreAchievedKey";
    static constexpr std::string_view m_NewWeeklyScoreTime = "NewWeeklyScoreAchieveTimeKey";
    static constexpr std::string_view m_UnendedBestKey = "UnendedRunBestKey";
    static constexpr std::string_view m_UnendedBestTime = "UnendedRunBestTimeKey";

    static inline Ref<cSocialPlayerManager> m_Instance;
    static Ref<cSocialPlayerManager> GetInstance() { return m_Instance; }

    static inline Event<> OnMyHighscoreChanged; // of any mode, also when another player becomes the local one

    SharedPlayer m_Me;
    SharedTexture m_DefaultPlayerTexture;
    std::vector<cLeaderboardModes> m_LeaderboardModes; // in place before it wakes
    bool m_EncryptAssociatedIDs = false;
    bool m_SyncToDatabaseOnGameSave = true;

    // --- The local player and the services ---

    const SharedPlayer& GetMe() const { return m_Me; }
    bool IsConnectedToSocialService(eSocialType type) const { return m_Me && m_Me->IsConnectedToSocialService(type); }
    bool GetIsConnectedToSocialService(eSocialType type) const { return IsConnectedToSocialService(type); }
    bool IsConnetedToFacebook() const { return IsConnectedToSocialService(eSocialType::SOCIAL_FACEBOOK); }
    bool FacebookIsConnected() const { return IsConnetedToFacebook(); }
    bool WaitingForServiceRefresh(eSocialType type) const; // its data is still on the way
    bool IsWaitingForServiceRefresh(eSocialType type) const { return WaitingForServiceRefresh(type); }

    bool HasDefaultTexture() const { return m_DefaultPlayerTexture != nullptr; }
    const SharedTexture& GetDefaultTexture() const { return m_DefaultPlayerTexture; }
    SharedTexture PictureOrDefault(SharedTexture picture) const;
    const SimplerAES& GetSimplerAESEncryption() const { return m_SimplerAESEncryption; }

    int GetNumberOfLeaderboardModes() const { return static_cast<int>(m_LeaderboardModes.size()); }
    cLeaderboardModes* GetLeaderboardMode(std::string_view name); // ignores letter case
    void BuildLeaderboards(cSocialPlayer::Histories& scores, cSocialPlayer::Highscores& highscores) const;

    // --- Friends; the local player is one of the list ---

    void AddSocialPlayer(eSocialType type, const PlayerRecord& record, bool isMe);
    void RemoveSocialPlayer(const SharedPlayer& player);
    void RemoveSocialPlayer(eSocialType type, std::string_view id);
    void RemoveAllSocialPlayersWithService(eSocialType type);
    bool MergeSocialPlayer(const SharedPlayer& p1, std::string_view additionalId); // true: nothing is left of `p1`

    SharedPlayer GetSocialPlayerWithID(std::string_view id, bool searchAdditionalIDs,
                                       const Players* list = nullptr) const;
    SharedPlayer GetSocialPlayerWithID(std::string_view id, eSocialType type) const;
    std::vector<std::string> GetSocialPlayerIds(eSocialType type, bool excludeMe) const;
    SharedPlayer GetPlayerAtIndex(int index) const;
    SharedPlayer GetPlayerAtIndexForSocialService(int index, eSocialType type) const;
    SharedPlayer GetPlayerAtIndexForSocialService(int index, std::span<const eSocialType> types) const;
    int GetNumberOfSocialPlayers() const { return static_cast<int>(m_SocialPlayers.size()); }
    int GetNumberOfSocialPlayersForSocialService(eSocialType type) const;
    int GetNumberOfSocialPlayersForSocialService(std::span<const eSocialType> types) const;

    void RefreshAllAvatars(bool force);
    void RefreshAllAvatarsForSocialService(eSocialType type, bool force);
    void SortListByScore(std::string_view name, int historyIndex, eEqualResult equalResolver);
    void SortListByAllTimeHighScore(std::string_view name, eEqualResult equalResolver);

    // --- The game service's global leaderboard ---

    SharedPlayer AddNativeGlobalPlayer(const std::string& id, const std::string& username);
    SharedPlayer GetPlayerAtIndexForGlobalNativeService(int index) const; // the local player follows the list
    GlobalPlayerCount GetNumberOfGlobalNativeSocialPlayers() const;
    void ClearGlobalNativePlayers();
    void SetMyGlobalRank(int rank) { m_MyGlobalNativeRank = rank; }
    int GetMyGlobalRank() const { return m_MyGlobalNativeRank; }
    void SortGlobalListByScore(std::string_view name, int historyIndex, eEqualResult equalResolver);
    void SortGlobalListByAllTimeHighScore(std::string_view name, eEqualResult equalResolver);
    void SortListByScore_Highscore(std::string_view name, eEqualResult equalResolver)
    {
        SortGlobalListByAllTimeHighScore(name, equalResolver);
    }

    // --- Scores and the player database ---

    eSetScoreResult UpdateMyScore(int score, std::string_view name, int historyIndex, int additionalData);
    void ResetAllScores() { m_Me->ResetScores(); }
    void RequestDatabaseUpload(); // any number of requests become one upload, once the client is idle
    void GetScoresForDBSync(Json& document);
    void HasDownloadedDataFromDatabase();
    void HasUploadedDataFromDatabase();

    // A best that the results show is owed to the boards until its run ends, which may never happen.
    void KeepUnendedBest(int score);
    void ForgetUnendedBest(); // the run's end gives the boards its score
    // As the run's end would have, in the week in which the best was made. The weekly boards take it at once, the game
    // service as soon as the player is signed in to it, which may be launches later.
    void SubmitUnendedBest();

    // --- Weekly tournaments ---

    void ProcessPreviousWeeklyLeaderboards(int processWeeksFrom);
    bool ShouldProcessWeeklyLeaderboards() const { return m_ProcessWeeklyLeaderboards; }
    void SetShouldProcessWeeklyLeaderboards(bool due) { m_ProcessWeeklyLeaderboards = due; }
    void AlignFriendsScores();
    void BringMyHistoryUpToDate(); // ahead of the weekly step, which needs the network
    void HasCorrectedClock();

    // Readies a history for the scores of a document written in `documentWeek`; answers where its entry 0 belongs.
    int AlignWithDocument(cSocialPlayer& player, int documentWeek);

    void SetHasReceivedNewWeeklyHighscore(const cSocialPlayer& player, int score); // below 0: none
    void ResetReceivedNewWeeklyHighscore(const cSocialPlayer& player) { SetHasReceivedNewWeeklyHighscore(player, -1); }
    std::optional<NewWeeklyScore> GetHasReceivedWeeklyHighscore() const;
    void ResetWeeklyHighscoreValues();

    bool ShouldShowWeeklyResults(std::string_view name) { return GetShowWeeklyResultsIndex(name) >= 0; }
    int GetShowWeeklyResultsIndex(std::string_view name);
    void SetShowWeeklyResultsIndex(std::string_view name, int index);
    void ResetWeeklyResultsIndex(std::string_view name) { SetShowWeeklyResultsIndex(name, -1); }

    // For these two, index 0 is last week; places count from 0.
    const sPreviousResults* GetPreviousWeekResult(std::string_view name, int historyIndex) const;
    std::optional<int> GetMyPositionForPreviousWeek(std::string_view name, int historyIndex) const;

    // --- The social network; nothing happens unless the local player is on it ---

    bool HasGotInvitableFriends() const;
    bool IsDownloadingListOfInvitableFriends() const;
    int GetNumberOfInvitableFriends() const;
    SharedInvitableFriend GetInvitableFriendByIndex(int index) const;
    void DownloadInvitableFriends();
    bool ShareStory(std::string_view storyID, const std::string& replaceSource, const std::string& replaceWith,
                    std::string_view imageKey); // starts a login instead when logged out

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    // Answers the player who holds the identity afterwards.
    SharedPlayer AddIdentity(eSocialType type, const std::string& id, const std::string& firstName,
                             const std::string& lastName, const SharedTexture& picture, bool isMe);
    void DecodeAvatar(const SharedIdentity& identity, std::string bytes);
    Routine ShowDecodedAvatar(std::weak_ptr<cSocialPlayerData> wanted, std::string bytes);
    void RemovePlayersWithoutIdentity();
    void MergeDuplicatePlayers();
    std::optional<std::string> FirstForeignID(const cSocialPlayer& player) const;
    void SendUploadRequest();

    eSetScoreResult FileMyScore(int score, std::string_view name, int historyIndex, int additionalData);
    void FileInItsWeek(const NewWeeklyScore& best);
    void PayGameService();
    void MoveHistoryTo(cSocialPlayer& player, int week);
    void RestoreUnsentWeeklyScore();
    void NoteUnrankedWeeks(int from);
    int FirstUnrankedWeek() const;
    void RankPastWeeks(cLeaderboardModes& mode, int weeks);

    SimplerAES m_SimplerAESEncryption;
    Players m_SocialPlayers;
    Players m_GlobalSocialPlayers;
    int m_MyGlobalNativeRank = 1;
    bool m_DatabaseUploadRequested = false;

    std::map<std::string, std::vector<sPreviousResults>, std::less<>> m_WeeklyResults;
    bool m_ProcessWeeklyLeaderboards = false;
    int m_RankedWeek = 0;              // the week in which the weekly step last ran
    std::optional<int> m_UnrankedFrom; // set while the local history is ahead of the weekly step
    std::optional<NewWeeklyScore> m_SentWeeklyScore;
    bool m_OwesGameService = false; // a best whose run never ended: m_GameServiceOwedKey is set
};
} // namespace Varnow::VNSocial

using Varnow::VNSocial::cSocialPlayerManager;
