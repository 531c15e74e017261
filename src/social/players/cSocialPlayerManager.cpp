/*
 * Sets up the local player, files their scores and keeps the services informed. Requests for an
 * upload or for the weekly step only set flags, and Update acts on them, so many requests in a row
 * cost one upload. The upload's document is filled in later, through the event that Start
 * subscribes to, and the new weekly score placed in it is remembered until the upload is
 * confirmed. A finished download can set the weekly step going and then merges players who turn
 * out to be the same person.
 */
#include "social/players/cSocialPlayerManager.h"

#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "savedata/cSaveDataManager.h"
#include "social/database/cVNDatabaseController.h"
#include "social/gameservice/cNativeSocial.h"
#include "social/network/cFacebookManager.h"

#include <nlohmann/json.hpp>

namespace Varnow::VNSocial
{
using enum eSocialType;

namespace
{
constexpr Size2 PlaceholderPictureSize{8, 8}; // what a service hands out in place of a picture that it lacks
}

void cSocialPlayerManager::Awake()
{
    m_EncryptAssociatedIDs = false;
    // A second manager leaves before it creates a player, so the first one's list and scores stay
    // as they are.
    if (m_Instance)
        return DestroyImmediate(&Object());
    m_Instance = this;

    m_Me = std::make_shared<cSocialPlayer>(SOCIAL_SELF, "Me", "Me", "Me", m_DefaultPlayerTexture);
    // The list and m_Me share one object, so a score set through m_Me shows up in the sorted list
    // of friends.
    m_SocialPlayers.push_back(m_Me);
    // Done only where the key is missing: a reset on each launch would drop a weekly score that an
    // earlier launch still owes the database.
    if (!StoredSettings::HasKey(m_NewWeeklyScoreKey))
        ResetReceivedNewWeeklyHighscore(*m_Me);
}

void cSocialPlayerManager::Start()
{
    RestoreUnsentWeeklyScore();
    // Without a save manager neither event below is subscribed to, not even the one that fills in
    // the upload's document.
    if (!cSaveDataManager::m_Instance)
        return;
    if (m_SyncToDatabaseOnGameSave)
        cSaveDataManager::OnGameDataSaved.Subscribe(this, &cSocialPlayerManager::RequestDatabaseUpload);
    cVNDatabaseController::OnDatabaseUploadScore.Subscribe(this, &cSocialPlayerManager::GetScoresForDBSync);
}

void cSocialPlayerManager::Update()
{
    if (m_ProcessWeeklyLeaderboards)
        ProcessPreviousWeeklyLeaderboards(FirstUnrankedWeek());
    if (m_DatabaseUploadRequested)
        SendUploadRequest();
    // The debt outlasts any time spent signed out, as it is looked at again on each update until
    // the player is on the game service.
    if (m_OwesGameService && IsConnectedToSocialService(SOCIAL_NATIVE))
        PayGameService();
}

bool cSocialPlayerManager::WaitingForServiceRefresh(eSocialType type) const
{
    if (type == SOCIAL_NATIVE)
        return cNativeSocial::Agent().IsLoggedIn() && cNativeSocial::Agent().IsBusy();

    cFacebookManager* network = cFacebookManager::m_Instance;
    if (type != SOCIAL_FACEBOOK || !network)
        return false;
    // Logged out, only a login under way counts as waiting. Once logged in, both the fetch of the
    // player and friends and the database have to be finished.
    if (!network->IsLoggedIn())
        return network->IsLoggingIn();
    return network->IsFetchingMeAndFriends() ||
           (cVNDatabaseController::m_Instance && cVNDatabaseController::m_Instance->IsBusy());
}

SharedTexture cSocialPlayerManager::PictureOrDefault(SharedTexture picture) const
{
    // A missing picture and one of 8 by 8 both give the default, which is itself null if none was
    // assigned.
    return picture && picture->Size() != PlaceholderPictureSize ? picture : m_DefaultPlayerTexture;
}

cLeaderboardModes* cSocialPlayerManager::GetLeaderboardMode(std::string_view name)
{
    // Both names are lowered for the comparison, and the first match wins. The pointer leads into
    // m_LeaderboardModes, so it holds only until that vector changes.
    const auto mode = std::ranges::find(m_LeaderboardModes, ToLower(name),
                                        [](const cLeaderboardModes& each) { return ToLower(each.Name()); });
    return mode == m_LeaderboardModes.end() ? nullptr : &*mode;
}

void cSocialPlayerManager::BuildLeaderboards(cSocialPlayer::Histories& scores,
                                             cSocialPlayer::Highscores& highscores) const
{
    for (const cLeaderboardModes& mode : m_LeaderboardModes)
    {
        // A mode that is in the map already keeps its scores, so this can also fill up a player
        // who has some of the modes.
        scores.try_emplace(mode.Name(), mode.HistoryLength());
        highscores.try_emplace(mode.Name());
    }
}

// --- Scores and the player database ---

eSetScoreResult cSocialPlayerManager::UpdateMyScore(int score, std::string_view name, int historyIndex,
                                                    int additionalData)
{
    const eSetScoreResult result = FileMyScore(score, name, historyIndex, additionalData);
    if (result != eSetScoreResult::NO_CHANGE && IsConnectedToSocialService(SOCIAL_NATIVE))
        cNativeSocial::Agent().SubmitScore(name, score, additionalData);
    return result;
}

// Into the weekly history and so to the player database; the game service is the caller's.
eSetScoreResult cSocialPlayerManager::FileMyScore(int score, std::string_view name, int historyIndex,
                                                  int additionalData)
{
    if (!m_Me)
        return eSetScoreResult::NO_CHANGE;

    // Has to come before SetScore: historyIndex counts back from the week at which the history
    // stands, so in a history left at an older week the score would land in the wrong one.
    BringMyHistoryUpToDate();
    const eSetScoreResult result = m_Me->SetScore(score, name, historyIndex, additionalData, -1, true, false);
    if (result != eSetScoreResult::NO_CHANGE && IsConnetedToFacebook())
        RequestDatabaseUpload();
    return result;
}

void cSocialPlayerManager::RequestDatabaseUpload()
{
    if (cVNDatabaseController::m_Instance)
        m_DatabaseUploadRequested = true;
}

void cSocialPlayerManager::SendUploadRequest()
{
    // Off Facebook or without a database the request is dropped. While either is busy the flag
    // stays set, and the next Update tries again.
    if (IsConnetedToFacebook() && cVNDatabaseController::m_Instance)
    {
        if (WaitingForServiceRefresh(SOCIAL_FACEBOOK))
            return;
        cVNDatabaseController::m_Instance->RequestDataUpload();
    }
    m_DatabaseUploadRequested = false;
}

void cSocialPlayerManager::GetScoresForDBSync(Json& document)
{
    if (!m_Me)
        return;
    const cVNDatabaseController& database = *cVNDatabaseController::m_Instance;

    Json highscores = Json::object();
    for (const cLeaderboardModes& mode : m_LeaderboardModes)
        highscores[mode.Name()] = m_Me->GetHighscore(mode.Name());
    // A single mode has its best stored directly under the key, without the mode's name; otherwise
    // the key holds an object with one entry per mode.
    document[database.GetHighscoreDataKey()] = GetNumberOfLeaderboardModes() == 1 ? highscores.front() : highscores;

    // Remembered so that HasUploadedDataFromDatabase can tell what this upload contained. With
    // nothing owed, both fields of the new score are left out.
    m_SentWeeklyScore = GetHasReceivedWeeklyHighscore();
    if (m_SentWeeklyScore)
    {
        document["new_score"] = m_SentWeeklyScore->score;
        document["new_score_time"] = m_SentWeeklyScore->minutes;
    }

    document["processed_week"] = m_Me->GetLastProcessedWeek();
    // The key is given an empty object first, and the ids are then written into it in place.
    m_Me->GetConnectedServicesIDs(document["social_services"] = Json::object(), m_EncryptAssociatedIDs);
    document[database.GetSocialDataKey()] = m_Me->m_PlayerGameData.GetDataForSync();
}

// Score and minute are both compared. If 500 from minute 10 was sent and 700 from minute 12 has
// been stored since, the two differ and the 700 stays for the next upload.
void cSocialPlayerManager::HasUploadedDataFromDatabase()
{
    // A score set while the upload was on its way has yet to be sent.
    if (GetHasReceivedWeeklyHighscore() == m_SentWeeklyScore)
        ResetReceivedNewWeeklyHighscore(*m_Me);
}

void cSocialPlayerManager::HasDownloadedDataFromDatabase()
{
    const cVNDatabaseController* database = cVNDatabaseController::m_Instance;
    // With week 20 unranked and the database in week 21 the step becomes due; with both at 21 it
    // does not. Update then carries it out.
    if (database && IsConnetedToFacebook() && FirstUnrankedWeek() < database->GetCurrentWeek())
        m_ProcessWeeklyLeaderboards = true;
    // Additional ids come from the players' documents, so duplicates may come to light only after
    // a download.
    MergeDuplicatePlayers();
}

// --- The social network ---

bool cSocialPlayerManager::HasGotInvitableFriends() const
{
    return IsConnetedToFacebook() && cFacebookManager::m_Instance->HasGotListOfInvitableFriends();
}

bool cSocialPlayerManager::IsDownloadingListOfInvitableFriends() const
{
    return IsConnetedToFacebook() && cFacebookManager::m_Instance->IsDownloadingInvitableFriends();
}

int cSocialPlayerManager::GetNumberOfInvitableFriends() const
{
    return IsConnetedToFacebook() ? cFacebookManager::m_Instance->GetNumberOfInvitableFriends() : 0;
}

SharedInvitableFriend cSocialPlayerManager::GetInvitableFriendByIndex(int index) const
{
    return IsConnetedToFacebook() ? cFacebookManager::m_Instance->GetInvitableFriendByIndex(index) : nullptr;
}

void cSocialPlayerManager::DownloadInvitableFriends()
{
    if (IsConnetedToFacebook())
        cFacebookManager::m_Instance->GetInvitableFriendsList(false,
                                                              cFacebookManager::m_Instance->m_NumInvitableFriendsToGet);
}

bool cSocialPlayerManager::ShareStory(std::string_view storyID, const std::string& replaceSource,
                                      const std::string& replaceWith, std::string_view imageKey)
{
    const Ref<cFacebookManager>& network = cFacebookManager::m_Instance;
    // The story is not kept for after the login: false tells the caller that nothing was shared,
    // and they have to ask again. A login under way is not started a second time.
    if (IsConnetedToFacebook())
        return network->ShareStory(storyID, replaceSource, replaceWith, imageKey, "");
    if (network && !network->IsLoggingIn())
        network->CallFBLogin();
    return false;
}
} // namespace Varnow::VNSocial
