/*
 * Keeps a list of leaderboard definitions and turns the comma-separated answers of the game
 * service into players, scores and ranks. Calls to the service go out through one shared wrapper,
 * and answers come back as text to handlers registered by name in the constructor. The queue and
 * the loaded list hold pointers into the definitions, so a definition has to outlive its entries
 * there. The request status links a request to its answer: it is set when scores are asked for,
 * tells the score handler whether they are global, and returns to idle once they are handled.
 */
#include "social/gameservice/cGameCenterManager.h"

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "social/players/cSocialPlayerManager.h"

namespace Varnow::VNSocial
{
using enum eLeaderboardPlayerScope;
using enum cNativeSocialManager::eLeaderboardStatus;

namespace
{
// A score list is "leaderboard,-,-,my rank" and then "id,name,score,rank,additional data" for each player.
constexpr std::size_t HeaderFields = 4;
// With "main,-,-,7,p1,Bo,120,3,0" the split gives nine fields: 0 to 3 are the header, with my rank
// 7, and 4 to 8 are one player with score 120, rank 3 and additional data 0.
constexpr std::size_t FieldsPerScore = 5;

// Expects id, name, underage flag and avatar in that order. Fewer than four fields give none, and
// further ones are ignored.
std::optional<PlayerRecord> ReadPlayer(std::string_view payload)
{
    const std::vector<std::string> fields = Split(payload, ',');
    if (fields.size() < 4)
        return std::nullopt;
    return PlayerRecord{{"id", fields[0]}, {"username", fields[1]}, {"underage", fields[2]}, {"avatar", fields[3]}};
}

// Reads fields 0 to 4 unchecked, so the caller must pass a span of at least five.
void RecordScore(std::span<const std::string> fields, std::string_view mode, bool isGlobal)
{
    // One unreadable number drops the whole record, so a score is never stored with a made-up
    // rank.
    const std::optional<int> score = ParseInt(fields[2]), rank = ParseInt(fields[3]), data = ParseInt(fields[4]);
    if (!score || !rank || !data)
        return;
    cSocialPlayerManager& players = *cSocialPlayerManager::m_Instance;
    // On a global board strangers are expected, so they are added. On a friends board the id must
    // already be known, otherwise the lookup gives null and the score is dropped.
    const SharedPlayer player = isGlobal ? players.AddNativeGlobalPlayer(fields[0], fields[1])
                                         : players.GetSocialPlayerWithID(fields[0], eSocialType::SOCIAL_NATIVE);
    if (player)
        player->SetScoreFromExternalSource(*score, mode, 0, *data, *rank, true, !isGlobal);
}

// Compares addresses, not names. That works because the pointers refer to elements of the
// definitions list, where one definition has one address.
void AddOnce(cGameCenterManager::Leaderboards& list, cGameCenterLeaderboard& leaderboard)
{
    if (std::ranges::find(list, &leaderboard) == list.end())
        list.push_back(&leaderboard);
}
} // namespace

// Static, so it exists before any manager does; its back reference is set in Awake.
cGameCenterManager::cGameCenterWrapper cGameCenterManager::m_Wrapper;

// The texts are the names under which answers arrive, so renaming a handler must not change them.
cGameCenterManager::cGameCenterManager()
{
    Answer("onAuthenticationSuccess", &cGameCenterManager::onAuthenticationSuccess);
    Answer("onGCViewDismissed", &cGameCenterManager::onGCViewDismissed);
    Answer("onGetFriendsSuccess", &cGameCenterManager::onGetFriendsSuccess);
    Answer("onGetFriendsError", &cGameCenterManager::onGetFriendsError);
    Answer("onGetPlayerDataSuccess", &cGameCenterManager::onGetPlayerDataSuccess);
    Answer("onGetPlayerDataFailed", &cGameCenterManager::onGetPlayerDataFailed);
    Answer("onGetScoresSuccess", &cGameCenterManager::onGetScoresSuccess);
    Answer("onGetScoresFailed", &cGameCenterManager::onGetScoresFailed);
    Answer("onCreateChallengeSuccess", &cGameCenterManager::onCreateChallengeSuccess);
    Answer("onCreateChallengeFailed", &cGameCenterManager::onCreateChallengeFailed);
}

// The first instance wins. A later one destroys itself and returns before it can take over
// m_Instance or the wrapper's back reference.
void cGameCenterManager::Awake()
{
    if (m_Instance)
        return DestroyImmediate(this);
    m_Instance = this;
    m_Wrapper = {this};
}

void cGameCenterManager::Start()
{
    // Writes 0 only when the key is absent, so a value stored by an earlier run survives.
    // onAuthenticationSuccess hands the same key to AddLocalPlayer.
    if (!StoredSettings::HasKey(m_GCFirstTimeKey))
        StoredSettings::SetInt(m_GCFirstTimeKey, 0);
}

void cGameCenterManager::ResetToDefault()
{
    // Only the bookkeeping is emptied. The definitions stay, so leaderboards need not be added
    // again after a reset.
    m_LeaderboardsLoaded.clear();
    m_LeaderboardQueue.clear();
    cNativeSocialManager::ResetToDefault();
}

void cGameCenterManager::CreateLeaderboardChallenge(std::string_view leaderboard, std::string_view playerId)
{
    m_Wrapper.CreateLeaderboardChallenge(leaderboard, playerId);
}

void cGameCenterManager::CreateLeaderboardChallenge(std::string_view leaderboard, PlayerIds players)
{
    m_Wrapper.CreateLeaderboardChallenge(leaderboard, players);
}

void cGameCenterManager::CreateAchievementChallenge(std::string_view id, std::string_view playerId)
{
    m_Wrapper.CreateAchievementChallenge(id, playerId);
}

void cGameCenterManager::CreateAchievementChallenge(std::string_view id, PlayerIds players)
{
    m_Wrapper.CreateAchievementChallenge(id, players);
}

// --- Leaderboards ---

void cGameCenterManager::ShowLeaderboard(std::string_view leaderboard)
{
    // Callers may pass the mode or the service's id; the wrapper is given the resolved platform
    // id.
    m_Wrapper.ShowLeaderboard(ResolveLeaderboardNames(leaderboard).platformId);
}

void cGameCenterManager::SubmitScore(std::string_view name, int score, int additionalData)
{
    m_Wrapper.SubmitGameCenterScore(ResolveLeaderboardNames(name).platformId, score, additionalData);
}

void cGameCenterManager::AddLeaderboard(std::string gc_leaderboardName, std::string social_leaderboardName,
                                        eLeaderboardPlayerScope playerScope, eLeaderboardTimeScope timeScope)
{
    // The first definition with a service name wins, and a second is ignored even if its scope or
    // linked name differs. The test must come before the name is moved from below.
    if (std::ranges::count(m_GCLeaderboardDefinitions, gc_leaderboardName, &cGameCenterLeaderboard::m_Name) > 0)
        return;
    cGameCenterLeaderboard& added = m_GCLeaderboardDefinitions.emplace_back();
    added.m_Name = std::move(gc_leaderboardName);
    added.m_LinkToLeaderboardName = std::move(social_leaderboardName);
    added.m_PlayerScope = playerScope;
    added.m_TimeScope = timeScope;
}

cGameCenterLeaderboard* cGameCenterManager::GetGCLeaderboardWithName(std::string_view name, bool useScopeFilter,
                                                                     eLeaderboardPlayerScope scopeFilter)
{
    // Returns the first match in the order of registration. Without the scope filter, a mode that
    // has both a friends and a global board therefore gives whichever was added first.
    for (cGameCenterLeaderboard& definition : m_GCLeaderboardDefinitions)
        if (definition.IsNamed(name) && (!useScopeFilter || definition.m_PlayerScope == scopeFilter))
            return &definition;
    return nullptr;
}

cNativeSocialLeaderboard* cGameCenterManager::GetLeaderboardWithName(std::string_view name, bool useScopeFilter,
                                                                     eLeaderboardPlayerScope scopeFilter)
{
    return GetGCLeaderboardWithName(name, useScopeFilter, scopeFilter);
}

void cGameCenterManager::GetLeaderboardScores(cNativeSocialLeaderboard* leaderboard)
{
    // Null is ignored, but a leaderboard of another type makes the reference cast throw
    // std::bad_cast. Pass only what GetLeaderboardWithName returned.
    if (leaderboard)
        GetGCLeaderboardScores(dynamic_cast<cGameCenterLeaderboard&>(*leaderboard));
}

void cGameCenterManager::GetGCLeaderboardScores(const cGameCenterLeaderboard& leaderboard)
{
    // The status set here is what onGetScoresSuccess later reads to choose the scope, because the
    // answer itself does not carry one.
    SetLeaderboardStatus(leaderboard.m_PlayerScope == COLLECTION_GLOBAL ? STATE_REQUESTING_GLOBAL : STATE_REQUESTING);
}

void cGameCenterManager::AddLeaderboardToQueue(cGameCenterLeaderboard& leaderboard)
{
    // Two conditions guard the queue: the leaderboard must be due for a refresh, and it must not
    // be waiting already.
    if (leaderboard.CanLeaderboardBeRefreshed())
        AddOnce(m_LeaderboardQueue, leaderboard);
}

void cGameCenterManager::GetAllLeaderboardScores()
{
    for (cGameCenterLeaderboard& definition : m_GCLeaderboardDefinitions)
        AddLeaderboardToQueue(definition);
}

void cGameCenterManager::GetLeaderboardScoreWithName(std::string_view name)
{
    // Looks up without a scope, so at most one board is queued even if several share the name.
    if (cGameCenterLeaderboard* definition = GetGCLeaderboardWithName(name))
        AddLeaderboardToQueue(*definition);
}

void cGameCenterManager::MarkLeaderboardAsLoaded(std::string_view name, eLeaderboardPlayerScope playerScope)
{
    cGameCenterLeaderboard* definition = GetGCLeaderboardWithName(name, true, playerScope);
    if (!definition)
        return;
    // Records the refresh on the definition, lists it as loaded and takes it off the queue. The
    // scope is part of the lookup, so loading the friends board leaves the global one of the same
    // mode waiting.
    definition->LeaderboardHasRefreshed();
    AddOnce(m_LeaderboardsLoaded, *definition);
    if (const auto queued = std::ranges::find(m_LeaderboardQueue, definition); queued != m_LeaderboardQueue.end())
        m_LeaderboardQueue.erase(queued);
}

void cGameCenterManager::ClearGlobalLoadedLeaderboards()
{
    // Touches only the loaded list; the definitions and the queue keep their global entries.
    std::erase_if(m_LeaderboardsLoaded, [](const auto* loaded) { return loaded->m_PlayerScope == COLLECTION_GLOBAL; });
}

void cGameCenterManager::ClearLoadedLeaderboard(std::string_view name, bool reload)
{
    cGameCenterLeaderboard* definition = GetGCLeaderboardWithName(name);
    // An unknown name gives null here, which matches nothing, since AddOnce stores only addresses
    // of existing definitions.
    std::erase(m_LeaderboardsLoaded, definition);
    // A reload goes straight into the queue, without the refresh check that AddLeaderboardToQueue
    // makes, because the caller asks for it explicitly.
    if (definition && reload)
        m_LeaderboardQueue.push_back(definition);
}

// --- Answers ---

void cGameCenterManager::onAuthenticationSuccess(const std::string& payload)
{
    const std::optional<PlayerRecord> record = ReadPlayer(payload);
    if (!record)
        return;
    // The local player is added before the event, so subscribers can already find it. Friends and
    // scores are requested only after that, if their flags are set.
    AddLocalPlayer(*record, m_GCFirstTimeKey);
    OnAuthenticatedSuccess.Raise();
    if (m_AutoGetFriends)
        m_Wrapper.GetGameCenterFriends();
    if (m_AutoGetScores)
        GetAllLeaderboardScores();
}

void cGameCenterManager::onGetFriendsSuccess(const std::string& payload)
{
    // An empty answer ends here without an event. Otherwise "a|b|c" leads to three RememberPlayer
    // calls and one event.
    if (payload.empty())
        return;
    for (const std::string& id : Split(payload, '|'))
        RememberPlayer(id);
    OnGetFriendsSuccess.Raise();
}

void cGameCenterManager::onGetPlayerDataSuccess(const std::string& payload)
{
    if (const std::optional<PlayerRecord> record = ReadPlayer(payload))
    {
        cSocialPlayerManager::m_Instance->AddSocialPlayer(eSocialType::SOCIAL_NATIVE, *record, false);
        OnGetPlayerDataSuccess.Raise();
    }
}

void cGameCenterManager::onGetScoresSuccess(const std::string& payload)
{
    const std::vector<std::string> fields = Split(payload, ',');
    if (fields.size() < HeaderFields)
        return;
    // Read before the status goes back to idle below, since it is the only sign of which kind of
    // request this answers.
    const bool isGlobal = m_LeaderboardStatus == STATE_REQUESTING_GLOBAL;
    const eLeaderboardPlayerScope scope = isGlobal ? COLLECTION_GLOBAL : COLLECTION_FRIENDS_ONLY;
    const cGameCenterLeaderboard* definition = GetGCLeaderboardWithName(fields[0], true, scope);
    if (!definition)
        return;

    // Stops before an incomplete record. With 12 fields the first record covers 4 to 8, and the
    // next would need 14, so the last three fields are ignored.
    for (std::size_t first = HeaderFields; first + FieldsPerScore <= fields.size(); first += FieldsPerScore)
        RecordScore(std::span(fields).subspan(first), definition->m_LinkToLeaderboardName, isGlobal);
    // The header's rank is used for global boards only; an unreadable one leaves the old rank in
    // place.
    if (const std::optional<int> myRank = ParseInt(fields[3]); myRank && isGlobal)
        cSocialPlayerManager::m_Instance->SetMyGlobalRank(*myRank);

    MarkLeaderboardAsLoaded(fields[0], scope);
    // Set before the event, so that a subscriber which asks for the next leaderboard does not have
    // its new status overwritten here.
    SetLeaderboardStatus(STATE_IDLE);
    OnGetScoreSuccess.Raise();
}

void cGameCenterManager::onGetScoresFailed(const std::string& payload)
{
    SetLeaderboardStatus(STATE_IDLE);
    // The payload is read as a leaderboard name. The failed friends board is marked as loaded too,
    // which takes it off the queue.
    if (!payload.empty())
        MarkLeaderboardAsLoaded(payload, COLLECTION_FRIENDS_ONLY);
    OnGetScoreFailed.Raise();
}
} // namespace Varnow::VNSocial
