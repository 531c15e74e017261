// The player document: what is uploaded, and how downloaded documents merge into the game.

#include "social/database/cVNDatabaseController.h"

#include "app/helpers/Crc32.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/storage/Terms.h"
#include "platform/inventory/StoreInventory.h"
#include "savedata/cSaveDataManager.h"
#include "social/JsonFields.h"
#include "social/network/cFacebookManager.h"
#include "social/players/cSocialPlayerManager.h"
#include "store/economy/cQorStoreManager.h"

#include <nlohmann/json.hpp>

namespace Varnow::Sync
{
namespace
{
// Passed below for the arguments a document gives no value for.
constexpr int None = cSocialPlayerScores::None;

// Dereferences the instance without a check, so it must exist first. MergeMyDocument tests it
// before calling MergeMyScores.
cSocialPlayerManager& Players()
{
    return *cSocialPlayerManager::m_Instance;
}

bool AcceptsRemote()
{
    return cFacebookManager::m_Instance && cFacebookManager::m_Instance->ShouldConflictAcceptRemoteData();
}

bool IsFirstDeviceLogin()
{
    return cFacebookManager::m_Instance && cFacebookManager::m_Instance->ShouldConflictAcceptRemoteFirstDeviceLogin();
}

bool IsOwnedForGood(std::string_view itemId)
{
    const VirtualItem* item = StoreInventory::FindItem(itemId);
    return item && (item->kind == VirtualItem::Kind::Equippable || item->kind == VirtualItem::Kind::Lifetime);
}

// Needs a live cQorStoreManager, as the instance is not checked here.
int EconomyVersion()
{
    return cQorStoreManager::m_Instance->GetEconomySaveStructureVersion();
}

// "[<checksum of the plain text>]<cipher text>"
std::string SealBalances(const std::string& balances)
{
    // The checksum is taken from the plain text, before encryption, so UnsealBalances can compare
    // it only after deciphering.
    return '[' + Crc32::Text(balances) + ']' + SimplerAES().Encrypt(balances);
}

// None unless it deciphers to a text with that checksum.
std::optional<std::string> UnsealBalances(std::string_view sealed)
{
    // For "[ab]xyz" the bracket is found at 3, so substr(1, 2) gives the checksum "ab" and
    // substr(4) the cipher text "xyz". The first character is skipped unread: ReadBalances has
    // already checked that it is '['.
    const std::size_t end = sealed.find(']');
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::string> balances = SimplerAES().Decrypt(sealed.substr(end + 1));
    return balances && Crc32::Text(*balances) == sealed.substr(1, end - 1) ? balances : std::nullopt;
}

bool IsJsonObject(std::string_view text)
{
    // Text that does not parse becomes a null Json, which is no object, so damaged text and valid
    // JSON of another kind both give false.
    return ParseJson(text).value_or(Json()).is_object();
}

// None when the document has no store section, or one whose versions are no numbers.
const Json* FindStoreSection(const Json& document, std::string_view key)
{
    // A missing version is accepted and only one that is present but unreadable rejects the
    // section. The lambda dereferences store, so the null test in the return has to come first.
    const Json* store = JsonFields::Object(document, key);
    const auto isGarbled = [store](const char* version) {
        return store->contains(version) && !JsonFields::Integer(*store, version);
    };
    return store && !isGarbled("sd_ev") && !isGarbled("sd_v") ? store : nullptr;
}

int CounterOf(const Json& store)
{
    // A section without a counter counts as 0, so it is newer only than a local counter below 0,
    // unless AcceptsRemote decides otherwise.
    return JsonFields::Integer(store, "sd_v").value_or(0);
}

void MergeServiceIds(cSocialPlayer& player, const Json& services)
{
    for (const auto& [service, value] : services.items())
    {
        const std::string id = value.is_string() ? value.get<std::string>() : "";
        // An id that already belongs to me is not added to another player, since that would tie my
        // identity to a friend's entry. Values that are not text turn into "" and are dropped by
        // the test below.
        const bool claimsToBeMe = !player.IsMe() && Players().m_Me->CheckForID(id);
        if (!service.empty() && !id.empty() && !claimsToBeMe)
            player.AddAdditionalSocialID(id);
    }
}

// A game with one mode stores a number; early versions stored a list of texts.
void MergeSingleHighscore(cSocialPlayer& player, const Json& highscores)
{
    // A single value is wrapped, so 7 is walked as [7] and both forms share one loop. Entries that
    // give no integer are skipped.
    for (const Json& value : highscores.is_array() ? highscores : Json::array({highscores}))
        if (const std::optional<int> score = JsonFields::Integer(value))
            player.SetHighscore(*score, MainLeaderboard, None, None);
}

void MergeHighscoresByMode(cSocialPlayer& player, const Json& highscores)
{
    for (const auto& [mode, value] : highscores.items())
    {
        // Only my own entry, while the remote data is to be accepted, goes through
        // ForceHighScoreUpdate. A friend's score takes SetHighscore even then.
        const std::optional<int> score = JsonFields::Integer(value);
        if (score && player.IsMe() && AcceptsRemote())
            player.ForceHighScoreUpdate(*score, mode, None, None);
        else if (score)
            player.SetHighscore(*score, mode, None, None);
    }
}

void MergeHighscores(cSocialPlayer& player, const Json& highscores)
{
    // The number of modes decides how the value is read. With several modes anything but an object
    // is ignored, because there would be no mode names to file the scores under.
    if (Players().GetNumberOfLeaderboardModes() == 1)
        MergeSingleHighscore(player, highscores);
    else if (highscores.is_object())
        MergeHighscoresByMode(player, highscores);
}

int BestOf(const Json& scores)
{
    // Starts at 0, so an empty list or one with only negative scores gives 0. For [3, null, 12]
    // the null counts as 0 and the result is 12.
    int best = 0;
    for (const Json& score : scores)
        best = std::max(best, JsonFields::Integer(score).value_or(0));
    return best;
}

void MergeGameData(const Json& gameData)
{
    const std::optional<int> rewards = JsonFields::Integer(gameData, "rewards");
    if (rewards && cFacebookManager::m_Instance)
        cFacebookManager::m_Instance->SetRewardCount(*rewards);
    // Raised even without a Facebook manager or a reward count, so subscribers get the section in
    // those cases too.
    cVNDatabaseController::OnDatabaseDownloadGameData.Raise(gameData);
}
} // namespace

// --- Upload ---

std::string cVNDatabaseController::BuildJsonForSync()
{
    // The game data object is created up front, so that subscribers have an object to fill and the
    // key is there even if they add nothing.
    Json document{{"timestamp", GetDeviceTimeSeconds()},
                  {m_SaveVersionKey, std::to_string(m_SaveDataVersion)},
                  {m_GameDataKey, Json::object()}};
    if (m_UploadStoreData)
        document[m_StoreDataKey] = BuildStoreSection();
    // Subscribers write straight into the document, so both events have to be raised before it is
    // turned into text.
    OnDatabaseUploadScore.Raise(document);
    OnDatabaseUploadGameData.Raise(document[m_GameDataKey]);
    return WriteJson(document);
}

Json cVNDatabaseController::BuildStoreSection() const
{
    // Balances, upgrades and equips are stored as JSON text inside the JSON document, not as
    // nested objects. ReadBalances and ApplyStoreSection expect that form, and the checksum and
    // cipher need a text to work on.
    const std::string balances = WriteJson(StoreInventory::BuildLocalItemBalances());
    return {{"sd_ev", std::to_string(EconomyVersion())},
            {"sd_v", std::to_string(SaveCounter())},
            {"balances", m_StoreEncryptBalances ? SealBalances(balances) : balances},
            {"upgrades", WriteJson(StoreInventory::BuildLocalItemUpgrades())},
            {"equips", WriteJson(StoreInventory::BuildLocalItemEquips())}};
}

// --- My document ---

bool cVNDatabaseController::MergeMyDocument(const Json& document)
{
    // With store upload switched off, the store section of the download is ignored as well, and
    // the merge reports true.
    const Json* store = m_UploadStoreData ? FindStoreSection(document, m_StoreDataKey) : nullptr;
    // Decided first, since a subscriber that saves moves the counter on.
    const bool isNewer = store && (AcceptsRemote() || SaveCounter() < CounterOf(*store));

    // Scores and game data are merged whether or not the store section is newer; the counter
    // governs only the store. With 7 here and 9 in the document the section is newer, with 9 and 9
    // it is not.
    if (cSocialPlayerManager::m_Instance)
        MergeMyScores(document);
    if (const Json* gameData = JsonFields::Object(document, m_GameDataKey))
        MergeGameData(*gameData);
    return !store || MergeStoreSection(*store, isNewer);
}

void cVNDatabaseController::MergeMyScores(const Json& document) const
{
    cSocialPlayer& me = *Players().m_Me;
    MergeWeeklyScores(me, document);
    // Replaces the highscore with the best weekly score of the accepted account. The empty list is
    // excluded because BestOf would return 0 and force the highscore down to it.
    if (const Json* scores = JsonFields::Array(document, m_ScoresKey); scores && !scores->empty() && AcceptsRemote())
        me.ForceHighScoreUpdate(BestOf(*scores), MainLeaderboard, None, None);

    const Json* socialData = JsonFields::Find(document, m_SocialGameDataKey);
    if (socialData && !me.m_PlayerGameData.UpdateDataFromSync(*socialData))
        Log::Info("Using old FB data structures");
}

void cVNDatabaseController::MergeWeeklyScores(cSocialPlayer& player, const Json& document) const
{
    // Leaves before anything is reset, so a document without a score list cannot wipe the player's
    // history.
    const Json* scores = JsonFields::Array(document, m_ScoresKey);
    if (!scores)
        return;

    // A document that does not name its week is taken to be from the current one.
    const int week = JsonFields::Integer(document, "processed_week").value_or(GetCurrentWeek());
    const bool overwrite = player.IsMe() && AcceptsRemote();
    if (overwrite) // the history and the unsent score were another account's
    {
        player.SetLastProcessedWeek(0);
        Players().ResetReceivedNewWeeklyHighscore(player);
    }

    // Must follow the reset above, because the alignment works on the player and should see the
    // cleared week. It yields the index at which the document's first score belongs.
    int index = Players().AlignWithDocument(player, week);
    for (const Json& value : *scores)
    {
        const std::optional<int> score = JsonFields::Integer(value);
        if (score && overwrite)
            player.ForceScoreUpdate(*score, MainLeaderboard, index, None, None);
        else if (score)
            player.SetScoreFromExternalSource(*score, MainLeaderboard, index, None, None, true, false);
        // Advances for unreadable entries too, so later scores keep their week. From index 2, [10,
        // null, 30] puts 10 at 2 and 30 at 4. Saturating avoids signed overflow on an extreme
        // start index.
        index = SaturatingAdd(index, 1);
    }
}

bool cVNDatabaseController::MergeStoreSection(const Json& store, bool isNewer)
{
    // An economy version that is too new does not stop the merge. It only makes the result false,
    // which MergeMyDocument passes on to its caller.
    const bool isSafe = CheckEconomyVersion(store);
    // Takes over the document's counter before its contents. When AcceptsRemote made the section
    // newer, that value can be lower than the local one, such as 5 against 12.
    if (isNewer && cSaveDataManager::m_Instance)
        cSaveDataManager::m_Instance->SetSaveDataVersion(CounterOf(store), false);
    if (!isNewer && IsFirstDeviceLogin())
        KeepAccountsCollection(store);
    // The counter is read before ApplyStoreSection runs, so a save set off by applying the items
    // is not recorded as uploaded. If the balances are damaged, the recorded version stays as it
    // was.
    if (const int counter = SaveCounter(); !isNewer || ApplyStoreSection(store))
        m_LastUploadedSaveVersion = counter;
    OnDownloadedStoreData.Raise();
    return isSafe;
}

// None when they are missing or damaged.
std::optional<std::string> cVNDatabaseController::ReadBalances(const Json& store) const
{
    // Balances that do not start with '[' are read as plain text even when encryption is on, so
    // documents stored unencrypted still load. With encryption off, sealed text fails the object
    // test and gives none.
    std::optional<std::string> balances = JsonFields::Text(store, "balances");
    if (balances && m_StoreEncryptBalances && balances->starts_with('['))
        balances = UnsealBalances(*balances);
    return balances && IsJsonObject(*balances) ? balances : std::nullopt;
}

// A phone that is new to the account has counted its saves apart from it. Its higher count says nothing about what
// the account owns, which its first upload would erase.
void cVNDatabaseController::KeepAccountsCollection(const Json& store) const
{
    // The value() cannot fail: ReadBalances returns only text that parsed as an object, and the
    // fallback is "{}".
    const Json balances = ParseJson(ReadBalances(store).value_or("{}")).value();
    Json missing = Json::object();
    // Picks only permanent items that this device lacks. With {"coins": 50, "hat": 1}, where coins
    // are consumable and the hat is equippable with a local balance of 0, only the hat is passed
    // on.
    for (const auto& [itemId, balance] : balances.items())
        if (IsOwnedForGood(itemId) && StoreInventory::GetItemBalance(itemId) == 0)
            missing[itemId] = balance;
    StoreInventory::UpdateStoreItemBalancesFromSync(WriteJson(missing));
}

// False, with nothing applied, when the balances are damaged.
bool cVNDatabaseController::ApplyStoreSection(const Json& store) const
{
    // Three cases: readable balances are applied, text that cannot be read ends the method before
    // upgrades and equips are touched, and a section without balances text goes on to the other
    // two.
    if (const std::optional<std::string> balances = ReadBalances(store))
        StoreInventory::UpdateStoreItemBalancesFromSync(*balances);
    else if (JsonFields::Text(store, "balances"))
        return false;
    if (const std::optional<std::string> upgrades = JsonFields::Text(store, "upgrades"))
        StoreInventory::UpdateStoreItemUpgradesFromSync(*upgrades);
    if (const std::optional<std::string> equips = JsonFields::Text(store, "equips"); equips && m_SyncStoreEquips)
        StoreInventory::UpdateStoreEquipFromSync(*equips);
    return true;
}

// False when a newer game wrote the document: an upload from this one would drop the items that it does not know.
bool cVNDatabaseController::CheckEconomyVersion(const Json& store)
{
    // A missing version or an equal one passes. With economy version 4 here, 4 gives true and 5
    // gives false.
    const std::optional<int> version = JsonFields::Integer(store, "sd_ev");
    if (!m_CompareStoreDataStructureVersions || !version || *version <= EconomyVersion())
        return true;
    // The exchange sets the flag as it reads it, so later mismatches return false without showing
    // the alert again while the flag stays set.
    if (!std::exchange(m_HasShownStructureMismatchMessage, true))
        QorApp::m_Instance->ShowNativeAlert(
            QorApp::eNativeMessageType::NATIVE_MESSAGE_SUGGEST_UPDATE_VERSION,
            Terms::Get("System/SYS_FB_UPDATE_HEADING_01"), Terms::Get("System/SYS_FB_UPDATE_BODY_01"),
            Terms::Get("System/SYS_FB_UPDATE_BUTTON_01"), Terms::Get("System/SYS_FB_UPDATE_BUTTON_02"));
    return false;
}

// --- The friends' documents ---

void cVNDatabaseController::MergeFriendsDocuments(const Json& listing)
{
    const Json* rows = JsonFields::Array(listing, "rows");
    if (!rows)
        return;
    for (const Json& row : *rows)
        MergeFriendRow(row);
    // Runs once after the loop, when the scores of all rows are in.
    Players().AlignFriendsScores();
}

void cVNDatabaseController::MergeFriendRow(const Json& row)
{
    const std::string id = JsonFields::Text(row, "id").value_or("");
    const Json* document = JsonFields::Object(row, "doc");
    // Rows without an id, a document or a known player are skipped, so this merge updates players
    // the game already has.
    const SharedPlayer player = id.empty() ? nullptr : Players().GetSocialPlayerWithID(id, false);
    if (!document || !player)
        return;

    // A document without a version counts as 0. If this game's version is 3, a friend at 2 or with
    // none is removed, while my own row is kept. A game version of 0 turns the check off.
    const int version = JsonFields::Integer(*document, m_SaveVersionKey).value_or(0);
    if (m_SaveDataVersion > 0 && version < m_SaveDataVersion && !player->IsMe())
        return Players().RemoveSocialPlayer(eSocialType::SOCIAL_FACEBOOK, id);

    if (const Json* services = JsonFields::Object(*document, "social_services"))
        MergeServiceIds(*player, *services);
    if (const Json* highscores = JsonFields::Find(*document, m_HighscoresKey))
        MergeHighscores(*player, *highscores);
    MergeWeeklyScores(*player, *document);
    if (const Json* socialData = JsonFields::Object(*document, m_SocialGameDataKey))
    {
        // A friend's data is cleared first, so values missing from the new document do not linger.
        // Mine is kept, since this device may hold more than the document does.
        if (!player->IsMe())
            player->m_PlayerGameData.ClearData();
        player->m_PlayerGameData.UpdateDataFromSync(*socialData);
    }
}
} // namespace Varnow::Sync
