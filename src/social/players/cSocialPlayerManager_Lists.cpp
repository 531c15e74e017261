// The list of friends and the global list: adding, finding, merging and sorting players.

#include "social/players/cSocialPlayerManager.h"

#include "engine/core/Strings.h"
#include "engine/render/DecodeTexture.h"
#include "platform/crypto/Crypto.h"
#include "social/gameservice/cNativeSocial.h"

namespace Varnow::VNSocial
{
using enum eSocialType;

namespace
{
using Players = cSocialPlayerManager::Players;

// Answers the first match in list order, or null. The answer shares ownership, so the player
// outlives a removal from the list for as long as the caller holds it.
SharedPlayer FindPlayer(const Players& players, auto matches)
{
    const auto found = std::ranges::find_if(players, [&](const SharedPlayer& player) { return matches(*player); });
    return found == players.end() ? nullptr : *found;
}

void Sort(Players& players, const auto& comparer)
{
    // Only RETURN_X puts x first. Any other answer leaves the pair as equals or to the opposite
    // comparison, and the stable sort keeps equals in their present order.
    std::ranges::stable_sort(players, [&](const SharedPlayer& x, const SharedPlayer& y) {
        return comparer.Compare(*x, *y) == eSortResult::RETURN_X;
    });
}
} // namespace

// Files a service's record under a player. A Facebook friend counts only if "installed" reads
// true, whatever its case or surrounding spaces, while the local player is taken without that
// test. Records of other services are ignored.
void cSocialPlayerManager::AddSocialPlayer(eSocialType type, const PlayerRecord& record, bool isMe)
{
    const std::string id = FieldOf(record, "id");
    if (type == SOCIAL_NATIVE)
    {
        const std::string name = FieldOf(record, "username");
        const SharedPlayer player = AddIdentity(type, id, name, name, nullptr, isMe);
        // An avatar that is not valid Base64 becomes empty bytes, which DecodeAvatar answers with
        // the default picture. The identity is looked up again because AddIdentity may have filed
        // it under a player who was already there.
        DecodeAvatar(player->GetPlayerDataForID(id), FromBase64(FieldOf(record, "avatar")).value_or(""));
    }
    else if (type == SOCIAL_FACEBOOK && (isMe || ToLower(Trim(FieldOf(record, "installed"))) == "true"))
    {
        AddIdentity(type, id, FieldOf(record, "first_name"), FieldOf(record, "last_name"), nullptr, isMe);
    }
}

SharedPlayer cSocialPlayerManager::AddIdentity(eSocialType type, const std::string& id, const std::string& firstName,
                                               const std::string& lastName, const SharedTexture& picture, bool isMe)
{
    // An additional id is hearsay, so it never decides who the local player is: a friend's document may claim theirs,
    // and an account that they used earlier may come back as a friend.
    SharedPlayer player = GetSocialPlayerWithID(id, false);
    // Reached only when nobody holds the id as an identity. The local player's account then goes
    // to m_Me, and another's to a player known by that additional id, so that one person does not
    // appear twice. If that finds nobody too, a new player is made.
    if (!player)
        player = isMe ? m_Me : FindPlayer(m_SocialPlayers, [&](const cSocialPlayer& each) {
            return !each.IsMe() && each.CheckForAdditionalID(id);
        });

    if (player)
        player->AddSocialAccount(type, id, firstName, lastName, picture);
    else
        player = m_SocialPlayers.emplace_back(std::make_shared<cSocialPlayer>(type, id, firstName, lastName, picture));
    return player;
}

// A record's picture is decoded on the worker, and the default stands in until it comes.
void cSocialPlayerManager::DecodeAvatar(const SharedIdentity& identity, std::string bytes)
{
    // Tested before any decoding, so a known identity with a picture costs no work on the worker.
    if (!identity || identity->Avatar())
        return;
    if (bytes.empty())
        return identity->SetAvatar(PictureOrDefault(nullptr));
    // The routine gets a weak pointer, so a pending picture does not keep the identity of a
    // removed player alive.
    StartRoutine(ShowDecodedAvatar(identity, std::move(bytes)));
}

// Dropped if its identity has gone by then or has a picture already, so a record for an identity that is known
// changes nothing.
Routine cSocialPlayerManager::ShowDecodedAvatar(std::weak_ptr<cSocialPlayerData> wanted, std::string bytes)
{
    const BackgroundJob<SharedTexture> decoding = DecodeTextureLater(std::move(bytes), PictureUses::Avatar);
    // The identity is locked only after this wait. It may have gone or been given another picture
    // meanwhile, which is why the test from DecodeAvatar is made again.
    co_await decoding.Completion();
    const SharedIdentity asked = wanted.lock();
    if (asked && !asked->Avatar())
        asked->SetAvatar(PictureOrDefault(decoding.Get()));
}

void cSocialPlayerManager::RemoveSocialPlayer(const SharedPlayer& player)
{
    // std::erase moves elements while it compares, so a reference into the list could come to mean
    // another player halfway through.
    std::erase(m_SocialPlayers, SharedPlayer(player)); // a copy, as `player` may be an element
}

void cSocialPlayerManager::RemoveSocialPlayer(eSocialType type, std::string_view id)
{
    const SharedPlayer player = GetSocialPlayerWithID(id, false);
    if (!player)
        return;
    // A player who is still on another service stays in the list with that identity.
    player->RemoveSocialAccount(type);
    if (player->GetNumberOfSocialServices() == 0)
        RemoveSocialPlayer(player);
}

void cSocialPlayerManager::RemoveAllSocialPlayersWithService(eSocialType type)
{
    // Accounts go first and players afterwards, as erasing from the list inside this loop would
    // invalidate its iterators.
    for (const SharedPlayer& player : m_SocialPlayers)
        player->RemoveSocialAccount(type);
    RemovePlayersWithoutIdentity();
}

void cSocialPlayerManager::RemovePlayersWithoutIdentity()
{
    std::erase_if(m_SocialPlayers, [](const SharedPlayer& player) { return player->GetNumberOfSocialServices() == 0; });
}

// --- Merging ---

void cSocialPlayerManager::MergeDuplicatePlayers()
{
    // MergeSocialPlayer empties players but leaves the list itself alone, so the loop may go on;
    // the emptied ones are erased at the end. One id per player is tried in each pass.
    for (const SharedPlayer& player : m_SocialPlayers)
        if (const std::optional<std::string> id = FirstForeignID(*player))
            MergeSocialPlayer(player, *id);
    RemovePlayersWithoutIdentity();
}

// The first id under which the player's document says they are known, and that is not one of their identities yet.
std::optional<std::string> cSocialPlayerManager::FirstForeignID(const cSocialPlayer& player) const
{
    if (const std::vector<std::string>* ids = player.GetAdditionalIDsForService(SOCIAL_FACEBOOK))
        for (const std::string& stored : *ids)
        {
            const std::string id =
                m_EncryptAssociatedIDs ? m_SimplerAESEncryption.Decrypt(stored).value_or("") : stored;
            // For a player with identity A whose document lists A and B, the answer is B.
            if (!player.CheckForID(id))
                return id;
        }
    return std::nullopt;
}

// Moves all that `p1` has to the player who holds the id as an identity. The emptied `p1` stays in
// the list until the caller removes it. False without any change if either player is missing, if
// both are the same, or if the holder is the local player.
bool cSocialPlayerManager::MergeSocialPlayer(const SharedPlayer& p1, std::string_view additionalId)
{
    const SharedPlayer p2 = GetSocialPlayerWithID(additionalId, false);
    if (!p1 || !p2 || p2 == p1 || p2 == m_Me) // nobody joins the local player on their own word
        return false;

    const auto [identities, histories, highscores] = p1->GetAllPlayerData();
    p2->AddPlayerDataToPlayer(identities);
    // The position in the history is the index in the other one: entry 2 of `p1` is offered to
    // entry 2 of `p2`. That fits only while both histories stand at the same week.
    for (const auto& [name, history] : histories)
        for (int index = 0; const cSocialPlayerScores& entry : history)
            p2->SetScore(entry.Score(), name, index++, entry.AdditionalData(), entry.NativeRank(), true, false);
    for (const auto& [name, best] : highscores)
        p2->SetHighscore(best.Score(), name, best.AdditionalData(), best.NativeRank());

    // Walks a copy, since removing an account may change the very map that `identities` refers to.
    for (const auto& [type, identity] : cSocialPlayer::Identities(identities))
        p1->RemoveSocialAccount(type);
    // The local player may themselves be the one who moves. m_Me has to follow, or scores would go
    // on being filed with the emptied player, and listeners are told because the best scores may
    // now differ.
    if (p1 == m_Me)
    {
        m_Me = p2;
        OnMyHighscoreChanged.Raise();
    }
    return p1->GetNumberOfSocialServices() == 0;
}

// --- Finding ---

SharedPlayer cSocialPlayerManager::GetSocialPlayerWithID(std::string_view id, bool searchAdditionalIDs,
                                                         const Players* list) const
{
    const Players& players = list ? *list : m_SocialPlayers;
    // Two passes over the list, so a real identity anywhere beats an additional id. If the first
    // player only claims id 7 and the third holds it, the third is found.
    const SharedPlayer owner = FindPlayer(players, [id](const cSocialPlayer& each) { return each.CheckForID(id); });
    if (owner || !searchAdditionalIDs)
        return owner;
    return FindPlayer(players, [id](const cSocialPlayer& each) { return each.CheckForAdditionalID(id); });
}

SharedPlayer cSocialPlayerManager::GetSocialPlayerWithID(std::string_view id, eSocialType type) const
{
    return FindPlayer(m_SocialPlayers, [=](const cSocialPlayer& each) {
        return each.IsConnectedToSocialService(type) && each.CheckForID(id);
    });
}

std::vector<std::string> cSocialPlayerManager::GetSocialPlayerIds(eSocialType type, bool excludeMe) const
{
    std::vector<std::string> ids;
    // A player without an account on this service has an empty id and is left out. The local
    // player is recognised by id, not by pointer.
    for (const SharedPlayer& player : m_SocialPlayers)
        if (std::string id = player->GetId(type); !id.empty() && !(excludeMe && id == m_Me->GetId(type)))
            ids.push_back(std::move(id));
    return ids;
}

SharedPlayer cSocialPlayerManager::GetPlayerAtIndex(int index) const
{
    // Null for a negative index and for one past the end.
    return index >= 0 && index < GetNumberOfSocialPlayers() ? m_SocialPlayers[index] : nullptr;
}

SharedPlayer cSocialPlayerManager::GetPlayerAtIndexForSocialService(int index, eSocialType type) const
{
    // The span covers just the parameter, which lives until the inner call returns.
    return GetPlayerAtIndexForSocialService(index, std::span(&type, 1));
}

SharedPlayer cSocialPlayerManager::GetPlayerAtIndexForSocialService(int index, std::span<const eSocialType> types) const
{
    int position = 0;
    // The counter moves only for players on one of the services, so the order of the two tests
    // matters. With players on native, Facebook and native, index 1 for native passes over the
    // second and gives the third. An index out of range matches nobody and gives null.
    return FindPlayer(m_SocialPlayers, [&](const cSocialPlayer& each) {
        return each.IsConnectedToSocialService(types) && position++ == index;
    });
}

int cSocialPlayerManager::GetNumberOfSocialPlayersForSocialService(eSocialType type) const
{
    return GetNumberOfSocialPlayersForSocialService(std::span(&type, 1));
}

int cSocialPlayerManager::GetNumberOfSocialPlayersForSocialService(std::span<const eSocialType> types) const
{
    // A player on several of the services counts once, so the valid indexes for the same services
    // run from 0 to this count less one.
    return static_cast<int>(std::ranges::count_if(
        m_SocialPlayers, [types](const SharedPlayer& player) { return player->IsConnectedToSocialService(types); }));
}

// --- Pictures and order ---

void cSocialPlayerManager::RefreshAllAvatars(bool force)
{
    for (const SharedPlayer& player : m_SocialPlayers)
        player->UpdateAvatar(force);
}

void cSocialPlayerManager::RefreshAllAvatarsForSocialService(eSocialType type, bool force)
{
    for (const SharedPlayer& player : m_SocialPlayers)
        if (player->IsConnectedToSocialService(type))
            player->UpdateAvatar(force);
}

// Reorders the list itself, so an index taken before the sort may mean another player afterwards.
void cSocialPlayerManager::SortListByScore(std::string_view name, int historyIndex, eEqualResult equalResolver)
{
    Sort(m_SocialPlayers, cSocialPlayer::SortByLeaderboardScore(name, historyIndex, equalResolver, true));
}

void cSocialPlayerManager::SortListByAllTimeHighScore(std::string_view name, eEqualResult equalResolver)
{
    Sort(m_SocialPlayers, cSocialPlayer::SortByAllTimeHighscore(name, equalResolver, true));
}

// Sorts only the players in the global list. A local player who merely follows the list keeps the
// place after its end, whatever their score.
void cSocialPlayerManager::SortGlobalListByScore(std::string_view name, int historyIndex, eEqualResult equalResolver)
{
    Sort(m_GlobalSocialPlayers, cSocialPlayer::SortByLeaderboardScore(name, historyIndex, equalResolver, true));
}

void cSocialPlayerManager::SortGlobalListByAllTimeHighScore(std::string_view name, eEqualResult equalResolver)
{
    Sort(m_GlobalSocialPlayers, cSocialPlayer::SortByAllTimeHighscore(name, equalResolver, true));
}

// --- The global list ---

SharedPlayer cSocialPlayerManager::AddNativeGlobalPlayer(const std::string& id, const std::string& username)
{
    if (!IsConnectedToSocialService(SOCIAL_NATIVE))
        return nullptr;
    // Only the global list is searched, so a friend who is also on the global leaderboard has a
    // separate object here. A known player comes back as they are, without taking the new
    // username.
    if (SharedPlayer known = GetSocialPlayerWithID(id, false, &m_GlobalSocialPlayers))
        return known;
    return m_GlobalSocialPlayers.emplace_back(
        std::make_shared<cSocialPlayer>(SOCIAL_NATIVE, id, username, username, nullptr));
}

SharedPlayer cSocialPlayerManager::GetPlayerAtIndexForGlobalNativeService(int index) const
{
    // The index just past the list stands for the local player. With three others in the list,
    // GetNumberOfGlobalNativeSocialPlayers answers 4 and index 3 gives m_Me.
    if (index == std::ssize(m_GlobalSocialPlayers))
        return m_Me;
    return index >= 0 && index < std::ssize(m_GlobalSocialPlayers) ? m_GlobalSocialPlayers[index] : nullptr;
}

cSocialPlayerManager::GlobalPlayerCount cSocialPlayerManager::GetNumberOfGlobalNativeSocialPlayers() const
{
    if (!IsConnectedToSocialService(SOCIAL_NATIVE))
        return {};
    // The local player is added to the count only if the list lacks their id, so that a
    // leaderboard that already holds them does not show them twice.
    const bool addMe = !GetSocialPlayerWithID(m_Me->GetId(SOCIAL_NATIVE), false, &m_GlobalSocialPlayers);
    return {static_cast<int>(m_GlobalSocialPlayers.size()) + addMe, addMe};
}

void cSocialPlayerManager::ClearGlobalNativePlayers()
{
    if (!m_GlobalSocialPlayers.empty())
        cNativeSocial::Agent().ClearGlobalLoadedLeaderboards();
}
} // namespace Varnow::VNSocial
