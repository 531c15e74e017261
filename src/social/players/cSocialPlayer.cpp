/*
 * Keeps one person's identities and scores, and merges what different sources report about them.
 * Weekly entries and all-time bests live in two maps keyed by leaderboard name, which the manager
 * sets up during construction; the setters change existing entries and never add a name. Ordinary
 * setters merge an offer field by field, while the Force variants overwrite. A changed best score
 * of the local player raises an event through the manager. Because of that dependence, the manager
 * instance must exist before a player is created.
 */
#include "social/players/cSocialPlayer.h"

#include "engine/core/EnumNames.h"
#include "social/network/cFacebookManager.h"
#include "social/players/cSocialPlayerManager.h"

#include <nlohmann/json.hpp>

namespace Varnow::VNSocial
{
using enum eSocialType;
using enum eSetScoreResult;

namespace
{
constexpr int None = cSocialPlayerScores::None;

cSocialPlayerManager& Manager()
{
    return *cSocialPlayerManager::m_Instance;
}

void AnnounceHighscore(const cSocialPlayer& player)
{
    if (player.IsMe())
        cSocialPlayerManager::OnMyHighscoreChanged.Raise();
}

// Null when there is no such mode or week.
auto* FindEntry(auto& histories, std::string_view name, int index)
{
    // The index is checked against this board's own history, as lengths can differ between boards.
    // The pointer leads into the vector, so writing through it changes the stored entry.
    const auto history = histories.find(name);
    const bool exists = history != histories.end() && index >= 0 && index < std::ssize(history->second);
    return exists ? &history->second[index] : nullptr;
}

// A lower number is the better rank, and None means no rank is known. Held 5 and offered 3 gives
// 3; held None and offered 7 gives 7; an offer of None leaves the held rank alone.
int BetterRank(int held, int offered)
{
    return offered != None && (held == None || offered < held) ? offered : held;
}

cSocialPlayerScores BetterWeeklyEntry(const cSocialPlayerScores& held, const cSocialPlayerScores& offer)
{
    // Held data of None is replaced outright, so the marker never competes as a number. The result
    // may mix both sides: score 50 with rank 4 held and score 40 with rank 2 offered gives score
    // 50 with rank 2.
    const int data = held.AdditionalData() == None ? offer.AdditionalData()
                                                   : std::max(held.AdditionalData(), offer.AdditionalData());
    return {std::max(held.Score(), offer.Score()), data, BetterRank(held.NativeRank(), offer.NativeRank())};
}

eSortResult Order(const cSocialPlayer& x, int xValue, const cSocialPlayer& y, int yValue, eEqualResult equalResolver,
                  bool descending)
{
    const auto first = [](bool xIsFirst) { return xIsFirst ? eSortResult::RETURN_X : eSortResult::RETURN_Y; };
    // Comparing the test with the direction covers both orders. For 10 against 20, descending
    // picks y and ascending picks x.
    if (xValue != yValue)
        return first((xValue > yValue) == descending);
    // The resolver can only split a tie when exactly one side is the local player; two other
    // players stay equal whatever it says.
    if (equalResolver == eEqualResult::FIRST_FOUND || x.IsMe() == y.IsMe())
        return eSortResult::RETURN_EQUAL;
    return first(x.IsMe() == (equalResolver == eEqualResult::ME_FIRST));
}
} // namespace

eSortResult cSocialPlayer::SortByAllTimeHighscoreHelper::Compare(const cSocialPlayer& x, const cSocialPlayer& y) const
{
    return Order(x, x.GetHighscore(m_SortLeaderboardName), y, y.GetHighscore(m_SortLeaderboardName),
                 m_SortEqualResolver, m_SortDescending);
}

eSortResult cSocialPlayer::SortByLeaderboardScoreHelper::Compare(const cSocialPlayer& x, const cSocialPlayer& y) const
{
    return Order(x, x.GetScore(m_SortLeaderboardName, m_SortHistoryIndex), y,
                 y.GetScore(m_SortLeaderboardName, m_SortHistoryIndex), m_SortEqualResolver, m_SortDescending);
}

cSocialPlayer::SortByLeaderboardScoreHelper cSocialPlayer::SortByLeaderboardScore(std::string_view name,
                                                                                  int historyIndex,
                                                                                  eEqualResult equalResolver,
                                                                                  bool descending)
{
    return {std::string(name), historyIndex, equalResolver, descending};
}

cSocialPlayer::SortByAllTimeHighscoreHelper cSocialPlayer::SortByAllTimeHighscore(std::string_view name,
                                                                                  eEqualResult equalResolver,
                                                                                  bool descending)
{
    return {std::string(name), equalResolver, descending};
}

cSocialPlayer::cSocialPlayer(eSocialType type, std::string id, std::string firstName, std::string lastName,
                             SharedTexture avatar)
{
    AddSocialAccount(type, std::move(id), std::move(firstName), std::move(lastName), std::move(avatar));
    Manager().BuildLeaderboards(m_PlayerScores, m_PlayerHighscores);
}

bool cSocialPlayer::IsMe() const
{
    // The instance is tested first so that the question can still be answered, with no, when there
    // is no manager.
    return cSocialPlayerManager::m_Instance && Manager().m_Me.get() == this;
}

// --- Identities ---

void cSocialPlayer::AddSocialAccount(eSocialType type, std::string id, std::string firstName, std::string lastName,
                                     SharedTexture avatar)
{
    // An identity already held for the service wins, and the names and picture passed in are
    // dropped. Replacing one means removing it first.
    if (IsConnectedToSocialService(type))
        return;
    m_PlayerData[type] = std::make_shared<cSocialPlayerData>(std::move(id), std::move(firstName), std::move(lastName),
                                                             std::move(avatar));
    ResolveAdditionalIDs();
}

void cSocialPlayer::RemoveSocialAccount(eSocialType type)
{
    // The other identities keep the removed id among their additional ids, so CheckForAdditionalID
    // can still find it.
    if (type != SOCIAL_SELF)
        m_PlayerData.erase(type);
}

void cSocialPlayer::AddPlayerDataToPlayer(const Identities& identities)
{
    // Insertion skips services that are already present, so this player's own identities win. The
    // identity objects are shared with the source, not copied, and the ids are not cross-linked
    // here; ResolveAdditionalIDs does that.
    m_PlayerData.insert(identities.begin(), identities.end());
}

void cSocialPlayer::AddAdditionalSocialID(std::string_view id)
{
    for (const auto& [type, identity] : m_PlayerData)
        identity->AddAdditionalId(id);
}

void cSocialPlayer::ResolveAdditionalIDs()
{
    // Offers every identity's id to all identities. AddAdditionalId drops an identity's own id and
    // repeats, so running this again after each new account adds only what is new.
    for (const auto& [type, identity] : m_PlayerData)
        AddAdditionalSocialID(identity->ID());
}

void cSocialPlayer::AddStoreProfileUID(std::string_view socialID, const std::string& uid)
{
    if (const SharedIdentity identity = GetPlayerDataForID(socialID))
        identity->SetStoreProfileUID(uid);
}

bool cSocialPlayer::IsConnectedToSocialService(std::span<const eSocialType> types) const
{
    return std::ranges::any_of(types, [this](eSocialType type) { return IsConnectedToSocialService(type); });
}

const cSocialPlayerData* cSocialPlayer::FindIdentity(eSocialType type) const
{
    const auto identity = m_PlayerData.find(type);
    return identity == m_PlayerData.end() ? nullptr : identity->second.get();
}

std::string cSocialPlayer::GetId(eSocialType type) const
{
    const cSocialPlayerData* identity = FindIdentity(type);
    return identity ? identity->ID() : "";
}

std::string cSocialPlayer::GetFirstName(eSocialType type) const
{
    const cSocialPlayerData* identity = FindIdentity(type);
    return identity ? identity->FirstName() : "";
}

std::string cSocialPlayer::GetLastName(eSocialType type) const
{
    const cSocialPlayerData* identity = FindIdentity(type);
    return identity ? identity->LastName() : "";
}

std::string cSocialPlayer::GetFullName(eSocialType type) const
{
    const cSocialPlayerData* identity = FindIdentity(type);
    return identity ? identity->FullName() : "";
}

SharedIdentity cSocialPlayer::GetPlayerDataForID(std::string_view id) const
{
    // Matches main ids only; additional ids are searched by CheckForAdditionalID.
    for (const auto& [type, identity] : m_PlayerData)
        if (identity->ID() == id)
            return identity;
    return nullptr;
}

bool cSocialPlayer::CheckForAdditionalID(std::string_view id) const
{
    return std::ranges::any_of(m_PlayerData,
                               [id](const auto& entry) { return entry.second->ContainsAdditionalId(id); });
}

const std::vector<std::string>* cSocialPlayer::GetAdditionalIDsForService(eSocialType type) const
{
    const cSocialPlayerData* identity = FindIdentity(type);
    // The pointer leads into the identity and must not be kept beyond its lifetime.
    return identity ? &identity->AdditionalIDs() : nullptr;
}

void cSocialPlayer::GetConnectedServicesIDs(Json& ids, bool useEncryption) const
{
    // Adds to what the caller passes in, which must be a JSON object or null. The local
    // SOCIAL_SELF id is left out.
    for (const auto& [type, identity] : m_PlayerData)
        if (type != SOCIAL_SELF)
            ids[std::string(EnumName(type))] =
                useEncryption ? Manager().GetSimplerAESEncryption().Encrypt(identity->ID()) : identity->ID();
}

SharedTexture cSocialPlayer::GetAvatar(eSocialType type) const
{
    const cSocialPlayerData* identity = FindIdentity(type);
    if (!identity)
        return nullptr;
    return identity->Avatar() ? identity->Avatar() : Manager().GetDefaultTexture();
}

bool cSocialPlayer::HasAvatar(eSocialType type) const
{
    const cSocialPlayerData* identity = FindIdentity(type);
    return identity && identity->Avatar();
}

void cSocialPlayer::UpdateAvatar(bool force)
{
    // HasAvatar is asked because GetAvatar would return the default picture and hide that the real
    // one is absent. The connection test must come before the map is indexed, or the lookup would
    // insert a null identity.
    if (cFacebookManager::m_Instance && IsConnectedToSocialService(SOCIAL_FACEBOOK) &&
        (force || !HasAvatar(SOCIAL_FACEBOOK)))
        cFacebookManager::m_Instance->GetAvatar(m_PlayerData[SOCIAL_FACEBOOK]);
}

// --- Scores ---

int cSocialPlayer::GetScore(std::string_view name, int historyIndex) const
{
    const cSocialPlayerScores* entry = FindEntry(m_PlayerScores, name, historyIndex);
    return entry ? entry->Score() : 0;
}

int cSocialPlayer::GetRank(std::string_view name, int historyIndex) const
{
    const cSocialPlayerScores* entry = FindEntry(m_PlayerScores, name, historyIndex);
    return entry ? entry->NativeRank() : 0;
}

int cSocialPlayer::GetHighscore(std::string_view name) const
{
    const auto best = m_PlayerHighscores.find(name);
    return best == m_PlayerHighscores.end() ? 0 : best->second.Score();
}

eSetScoreResult cSocialPlayer::SetScore(int score, std::string_view name, int historyIndex, int additionalData,
                                        int nativeRank, bool updateHighscore, bool ignoreIfWeeklyLeaderboard)
{
    const cSocialPlayerScores offer{score, additionalData, nativeRank};
    cSocialPlayerScores* entry = FindEntry(m_PlayerScores, name, historyIndex);
    // An offer that improves no field ends here, so the highscore is not tried either. A better
    // rank or more additional data is enough to go on, even with a lower score.
    if (!entry || BetterWeeklyEntry(*entry, offer) == *entry)
        return NO_CHANGE;

    // The mode is used without a null test, so a board with a history must also be known to the
    // manager.
    const bool isWeekly = Manager().GetLeaderboardMode(name)->IsWeeklyTournament();
    // A shielded weekly entry stays as it was, yet the offer still goes on to the highscore, and
    // the result is at least SCORE_UPDATED.
    if (!isWeekly || !ignoreIfWeeklyLeaderboard)
        *entry = BetterWeeklyEntry(*entry, offer);
    // Only the current week, entry 0, is reported to the manager; late results for past weeks are
    // not.
    if (isWeekly && !ignoreIfWeeklyLeaderboard && historyIndex == 0)
        Manager().SetHasReceivedNewWeeklyHighscore(*this, score);

    const bool isHighscore = updateHighscore && SetHighscore(score, name, additionalData, nativeRank) != NO_CHANGE;
    return isHighscore ? HIGHSCORE_UPDATED : SCORE_UPDATED;
}

eSetScoreResult cSocialPlayer::SetScoreFromExternalSource(int score, std::string_view name, int historyIndex,
                                                          int additionalData, int nativeRank, bool updateHighscore,
                                                          bool ignoreIfWeeklyLeaderboard)
{
    // Only the local player's weekly entries are shielded; everybody else's always take the offer.
    return SetScore(score, name, historyIndex, additionalData, nativeRank, updateHighscore,
                    ignoreIfWeeklyLeaderboard && IsMe());
}

eSetScoreResult cSocialPlayer::SetHighscore(int score, std::string_view name, int additionalData, int nativeRank)
{
    const auto found = m_PlayerHighscores.find(name);
    if (found == m_PlayerHighscores.end())
        return NO_CHANGE;

    cSocialPlayerScores& best = found->second;
    const cSocialPlayerScores before = best;
    best.SetScore(std::max(best.Score(), score));
    // Zero or negative additional data counts as not supplied and leaves the held value untouched.
    if (additionalData > 0)
        best.SetAdditionalData(std::max(best.AdditionalData(), additionalData));
    best.SetNativeRank(BetterRank(best.NativeRank(), nativeRank));
    // The event depends on the score alone, while the result covers all fields. A better rank with
    // the same score returns HIGHSCORE_UPDATED without raising the event.
    if (best.Score() != before.Score())
        AnnounceHighscore(*this);
    return best == before ? NO_CHANGE : HIGHSCORE_UPDATED;
}

void cSocialPlayer::ForceScoreUpdate(int score, std::string_view name, int historyIndex, int additionalData,
                                     int nativeRank)
{
    if (cSocialPlayerScores* entry = FindEntry(m_PlayerScores, name, historyIndex))
        *entry = {score, additionalData, nativeRank};
}

void cSocialPlayer::ForceHighScoreUpdate(int score, std::string_view name, int additionalData, int nativeRank)
{
    const auto best = m_PlayerHighscores.find(name);
    if (best == m_PlayerHighscores.end())
        return;
    // The old score is read before the overwrite so that a real change can be told apart. A lower
    // score is announced too, since forcing may reduce the best.
    const int before = best->second.Score();
    best->second = {score, additionalData, nativeRank};
    if (score != before)
        AnnounceHighscore(*this);
}

void cSocialPlayer::ResetScores()
{
    // Only the values are cleared. Names and history lengths must survive, because the setters
    // ignore boards that are not in the maps.
    for (auto& [name, history] : m_PlayerScores)
        std::ranges::fill(history, cSocialPlayerScores());
    for (auto& [name, best] : m_PlayerHighscores)
        best = {};
    AnnounceHighscore(*this);
}

void cSocialPlayer::ResetAllData()
{
    m_PlayerGameData.ClearData();
    ResetScores();
}

void cSocialPlayer::MoveAlongWeeklyScores(std::string_view name, int currentWeek)
{
    const auto found = m_PlayerScores.find(name);
    if (found == m_PlayerScores.end() || currentWeek <= m_LastProcessedWeek)
        return;

    auto& history = found->second;
    // The subtraction is widened so that distant week numbers cannot overflow, and the shift is
    // capped at the history length, which empties it completely.
    const auto weeks = std::min<std::int64_t>(std::int64_t{currentWeek} - m_LastProcessedWeek, std::ssize(history));
    // Moves entries towards the past and blanks the weeks that opened up. From week 5 to 7, a
    // history of A, B, C becomes empty, empty, A. The processed week is shared by all boards and
    // not changed here, so every board must be moved before it is recorded; a repeated call before
    // then would shift again.
    std::fill(history.begin(), std::shift_right(history.begin(), history.end(), weeks), cSocialPlayerScores());
}
} // namespace Varnow::VNSocial
