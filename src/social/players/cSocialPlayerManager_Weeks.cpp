// Weekly tournaments: keeping histories in step with the calendar, ranking past weeks, and the score to upload.

#include "social/players/cSocialPlayerManager.h"

#include "engine/core/Numbers.h"
#include "engine/storage/StoredSettings.h"
#include "social/database/cVNDatabaseController.h"
#include "social/gameservice/cNativeSocial.h"

#include <utility>

namespace Varnow::VNSocial
{
using enum eSocialType;

namespace
{
constexpr int SecondsPerMinute = 60;
constexpr int NeverProcessed = 0; // the week of a history that nothing has been recorded in

int CurrentWeek()
{
    return cVNDatabaseController::m_Instance ? std::max(cVNDatabaseController::m_Instance->GetCurrentWeek(), 0) : 0;
}

// The tournament week in which a score was set; this week without a database, which keeps the calendar.
int WeekOf(const cSocialPlayerManager::NewWeeklyScore& score)
{
    const cVNDatabaseController* database = cVNDatabaseController::m_Instance;
    return database ? database->GetWeekForTimestamp(SaturatingMultiply(score.minutes, SecondsPerMinute))
                    : CurrentWeek();
}

bool IsOfThisWeek(const cSocialPlayerManager::NewWeeklyScore& score)
{
    return WeekOf(score) == CurrentWeek();
}

int MinutesNow()
{
    return cVNDatabaseController::GetDeviceTimeSeconds() / SecondsPerMinute;
}

void StoreNewWeeklyScore(int score, int minutes)
{
    StoredSettings::SetInt(cSocialPlayerManager::m_NewWeeklyScoreKey, score);
    StoredSettings::SetInt(cSocialPlayerManager::m_NewWeeklyScoreTime, minutes);
}

void StoreNewWeeklyScore(int score)
{
    StoreNewWeeklyScore(score, score >= 0 && cVNDatabaseController::m_Instance ? MinutesNow() : 0);
}
} // namespace

// --- Histories ---

void cSocialPlayerManager::MoveHistoryTo(cSocialPlayer& player, int week)
{
    for (const cLeaderboardModes& mode : m_LeaderboardModes)
        if (mode.IsWeeklyTournament())
            player.MoveAlongWeeklyScores(mode.Name(), week);
    player.SetLastProcessedWeek(week);
}

void cSocialPlayerManager::BringMyHistoryUpToDate()
{
    const int week = m_Me->GetLastProcessedWeek();
    if (week >= CurrentWeek())
        return;
    if (week != NeverProcessed)
        NoteUnrankedWeeks(week);
    MoveHistoryTo(*m_Me, CurrentWeek());
}

// A phone whose clock runs ahead has dated this week's play in the future.
void cSocialPlayerManager::HasCorrectedClock()
{
    m_Me->SetLastProcessedWeek(std::min(m_Me->GetLastProcessedWeek(), CurrentWeek()));
}

int cSocialPlayerManager::AlignWithDocument(cSocialPlayer& player, int documentWeek)
{
    documentWeek = std::max(documentWeek, 0);
    const int week = player.GetLastProcessedWeek();
    if (documentWeek >= week)
    {
        MoveHistoryTo(player, documentWeek);
        return 0;
    }
    if (player.IsMe() && m_RankedWeek < week)
        NoteUnrankedWeeks(documentWeek);
    return week - documentWeek;
}

void cSocialPlayerManager::AlignFriendsScores()
{
    for (const SharedPlayer& player : m_SocialPlayers)
        if (player != m_Me && player->IsConnectedToSocialService(SOCIAL_FACEBOOK))
            MoveHistoryTo(*player, CurrentWeek());
}

// --- The weekly step ---

void cSocialPlayerManager::NoteUnrankedWeeks(int from)
{
    m_UnrankedFrom = std::min(from, m_UnrankedFrom.value_or(from));
}

int cSocialPlayerManager::FirstUnrankedWeek() const
{
    return m_UnrankedFrom.value_or(m_Me->GetLastProcessedWeek());
}

void cSocialPlayerManager::ProcessPreviousWeeklyLeaderboards(int processWeeksFrom)
{
    if (!m_ProcessWeeklyLeaderboards || !IsConnetedToFacebook() || !cVNDatabaseController::m_Instance ||
        WaitingForServiceRefresh(SOCIAL_FACEBOOK))
        return;

    const int week = CurrentWeek();
    AlignFriendsScores();
    MoveHistoryTo(*m_Me, week);

    m_WeeklyResults.clear();
    for (cLeaderboardModes& mode : m_LeaderboardModes)
        if (mode.IsWeeklyTournament())
        {
            processWeeksFrom = std::clamp(processWeeksFrom, week - mode.HistoryLength() - 1, week);
            RankPastWeeks(mode, week - processWeeksFrom);
        }

    m_RankedWeek = week;
    m_UnrankedFrom.reset();
    m_ProcessWeeklyLeaderboards = false;
    ResetWeeklyHighscoreValues();
}

void cSocialPlayerManager::RankPastWeeks(cLeaderboardModes& mode, int weeks)
{
    bool foundMyLatest = false;
    for (int weeksAgo = 1; weeksAgo <= weeks; ++weeksAgo)
    {
        std::vector<sPreviousResults>& results = m_WeeklyResults[mode.Name()];
        SortListByScore(mode.Name(), weeksAgo, eEqualResult::ME_FIRST);
        for (const SharedPlayer& player : m_SocialPlayers)
        {
            const int score = player->GetScore(mode.Name(), weeksAgo);
            if (score <= 0 || !player->IsConnectedToSocialService(SOCIAL_FACEBOOK))
                continue;
            results.resize(weeksAgo);
            results.back().m_WeekResults.push_back({player, score});
            if (player == m_Me && !std::exchange(foundMyLatest, true))
                mode.SetShowWeeklyLeaderboardIndex(weeksAgo);
        }
    }
}

int cSocialPlayerManager::GetShowWeeklyResultsIndex(std::string_view name)
{
    const cLeaderboardModes* mode = GetLeaderboardMode(name);
    return mode ? mode->ShowWeeklyLeaderboardIndex() : -1;
}

void cSocialPlayerManager::SetShowWeeklyResultsIndex(std::string_view name, int index)
{
    if (cLeaderboardModes* mode = GetLeaderboardMode(name))
        mode->SetShowWeeklyLeaderboardIndex(index);
}

const cSocialPlayerManager::sPreviousResults* cSocialPlayerManager::GetPreviousWeekResult(std::string_view name,
                                                                                          int historyIndex) const
{
    const auto results = m_WeeklyResults.find(name);
    const bool exists =
        results != m_WeeklyResults.end() && historyIndex >= 0 && historyIndex < std::ssize(results->second);
    return exists ? &results->second[historyIndex] : nullptr;
}

std::optional<int> cSocialPlayerManager::GetMyPositionForPreviousWeek(std::string_view name, int historyIndex) const
{
    if (const sPreviousResults* week = GetPreviousWeekResult(name, historyIndex))
        for (int place = 0; place < std::ssize(week->m_WeekResults); ++place)
            if (week->m_WeekResults[place].m_Player == m_Me)
                return place;
    return std::nullopt;
}

// --- The score to upload ---

void cSocialPlayerManager::SetHasReceivedNewWeeklyHighscore(const cSocialPlayer& player, int score)
{
    if (!player.IsMe())
        return;

    // While a history lags behind the calendar, its first entry is an old week's score and no news.
    const int week = player.GetLastProcessedWeek();
    const bool isOfEarlierWeek = week != NeverProcessed && week < CurrentWeek();
    const std::optional<NewWeeklyScore> unsent = GetHasReceivedWeeklyHighscore();
    const bool isBeaten = unsent && unsent->score > score && IsOfThisWeek(*unsent);
    if (score < 0 || (!isOfEarlierWeek && !isBeaten))
        StoreNewWeeklyScore(score);
}

std::optional<cSocialPlayerManager::NewWeeklyScore> cSocialPlayerManager::GetHasReceivedWeeklyHighscore() const
{
    const int score = StoredSettings::GetInt(m_NewWeeklyScoreKey, -1);
    if (score < 0)
        return std::nullopt;
    return NewWeeklyScore{score, StoredSettings::GetInt(m_NewWeeklyScoreTime)};
}

void cSocialPlayerManager::ResetWeeklyHighscoreValues()
{
    // An unsent score stays: the database files it under the week in which it was set.
    if (StoredSettings::GetInt(m_NewWeeklyScoreKey) <= 0)
        StoreNewWeeklyScore(0);
}

// --- A best whose run never ended ---

void cSocialPlayerManager::KeepUnendedBest(int score)
{
    StoredSettings::SetInt(m_UnendedBestKey, score);
    StoredSettings::SetInt(m_UnendedBestTime, MinutesNow());
}

void cSocialPlayerManager::ForgetUnendedBest()
{
    StoredSettings::DeleteKey(m_UnendedBestKey);
    StoredSettings::DeleteKey(m_UnendedBestTime);
}

// The stored settings are written whole at the frame's end, so the best is never both forgotten and not yet owed. A
// newer best owed to the game service replaces an older one, as it would on the service's board.
void cSocialPlayerManager::SubmitUnendedBest()
{
    if (StoredSettings::HasKey(m_UnendedBestKey))
    {
        const NewWeeklyScore best{StoredSettings::GetInt(m_UnendedBestKey), StoredSettings::GetInt(m_UnendedBestTime)};
        StoredSettings::SetInt(m_GameServiceOwedKey,
                               std::max(best.score, StoredSettings::GetInt(m_GameServiceOwedKey)));
        FileInItsWeek(best);
        ForgetUnendedBest();
    }
    m_OwesGameService = StoredSettings::HasKey(m_GameServiceOwedKey);
}

void cSocialPlayerManager::FileInItsWeek(const NewWeeklyScore& best)
{
    const int weeksAgo = std::max(CurrentWeek() - WeekOf(best), 0);
    const cLeaderboardModes* main = GetLeaderboardMode(MainLeaderboard);
    if (main && weeksAgo >= main->HistoryLength()) // in a week that no history keeps
        return;
    if (FileMyScore(best.score, MainLeaderboard, weeksAgo, 0) != eSetScoreResult::NO_CHANGE && weeksAgo > 0)
        StoreNewWeeklyScore(best.score, best.minutes); // the database files it under the week in which it was set
}

void cSocialPlayerManager::PayGameService()
{
    cNativeSocial::Agent().SubmitScore(MainLeaderboard, StoredSettings::GetInt(m_GameServiceOwedKey), 0);
    StoredSettings::DeleteKey(m_GameServiceOwedKey);
    m_OwesGameService = false;
}

// Histories are not saved, so after a restart this is the only trace of play that the database has not been sent. It
// goes in the place of the week in which it was set, where the database files it once it is sent: a launch a week
// later, in which the database answers again, shows it as last week's from the start.
void cSocialPlayerManager::RestoreUnsentWeeklyScore()
{
    const std::optional<NewWeeklyScore> unsent = GetHasReceivedWeeklyHighscore();
    const cLeaderboardModes* main = GetLeaderboardMode(MainLeaderboard);
    if (!unsent || unsent->score == 0 || !main)
        return;
    const int weeksAgo = CurrentWeek() - WeekOf(*unsent);
    if (weeksAgo < 0 || weeksAgo >= main->HistoryLength())
        return;
    BringMyHistoryUpToDate();
    m_Me->ForceScoreUpdate(unsent->score, MainLeaderboard, weeksAgo, -1, -1);
}
} // namespace Varnow::VNSocial
