/*
 * Turns game happenings into analytics, by two routes. The New...Event methods go to the analytics
 * service and drop everything until consent is given, while the methods that call LogEvent do not
 * test that flag here. Start subscribes to the store and social events and sorts the player into
 * new or updated. Play time is measured from Awake, added to the stored total on destruction, and
 * used as a label on many of the events.
 */
#include "ads/cAnalyticsManager.h"

#include "app/privacy/cPrivacyHelper.h"
#include "engine/Application.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Numbers.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "game/cMasterManager.h"
#include "platform/inventory/StoreEvents.h"
#include "platform/inventory/StoreInventory.h"
#include "run/cRunManager.h"
#include "savedata/cSaveDataComponent_Player.h"
#include "social/gameservice/cNativeSocialManager.h"
#include "social/network/cFacebookManager.h"
#include "store/collection/cCharacterManager.h"
#include "store/economy/cQorStoreManager.h"

#include <fmt/core.h>

#include <utility>

namespace
{
constexpr std::string_view PlayTimeKey = "PLAY_TIME";
constexpr std::string_view VersionBeforeRecords = "0.1"; // of a player who started before first versions were stored

// The rows must stay in rising order, because GetTimePlayedCategory takes the first one whose
// limit lies above the total.
constexpr struct
{
    std::int64_t below; // seconds
    std::string_view label;
} PlayTimeBands[] = {{15, "< 15 seconds"},   {30, "15-30 seconds"}, {60, "30-60 seconds"},  {120, "1-2 mins"},
                     {180, "2-3 mins"},      {240, "3-4 mins"},     {300, "4-5 mins"},      {600, "5-10 mins"},
                     {900, "10-15 mins"},    {1200, "15-20 mins"},  {1800, "20-30 mins"},   {2700, "30-45 mins"},
                     {3600, "45-60 mins"},   {7200, "1-2 hours"},   {14400, "2-4 hours"},   {21600, "4-6 hours"},
                     {28800, "6-8 hours"},   {36000, "8-10 hours"}, {54000, "10-15 hours"}, {72000, "15-20 hours"},
                     {86400, "20-24 hours"}, {172800, "1-2 days"},  {259200, "2-3 days"}};

GameAnalytics& Service()
{
    return *GameAnalytics::m_Instance;
}

// Puts the category in front of the id, as in "Hats - red_hat". A good without a category gets its
// id twice, so the text keeps the same shape.
std::string NameOfGood(std::string_view itemId)
{
    const VirtualCategory* category = StoreInventory::GetCategoryOfGood(itemId);
    return fmt::format("{} - {}", category ? std::string_view(category->name) : itemId, itemId);
}
} // namespace

void cAnalyticsManager::FlagNewUser()
{
    // Writes only when nothing is stored, so later launches and updates keep the version the
    // player began with.
    if (!StoredSettings::HasKey(PLAYER_ORIGINAL_VERSION_KEY))
        StoredSettings::SetString(PLAYER_ORIGINAL_VERSION_KEY, Application::Version());
}

void cAnalyticsManager::Awake()
{
    // A duplicate leaves before its start time is set, and OnDestroy uses that to tell it from the
    // real one.
    if (m_Instance)
        return DestroyImmediate(&Object());
    m_Instance = this;
    m_StartSessionTime = Clock::Now();
}

// The save manager starts first, and has called FlagNewUser by now if this is a first launch.
void cAnalyticsManager::Start()
{
    Subscribe();
    // Read before the fallback is written below, since afterwards the key would exist for
    // everybody.
    const bool isKnown = StoredSettings::HasKey(PLAYER_ORIGINAL_VERSION_KEY);
    // A player counts as new for as long as the first version is the one running. With "1.2"
    // stored, version 1.2 gives New on every launch and 1.3 gives Updated. With nothing stored,
    // the result is Updated.
    const bool isNew = isKnown && StoredSettings::GetString(PLAYER_ORIGINAL_VERSION_KEY) == Application::Version();
    if (!isKnown)
        StoredSettings::SetString(PLAYER_ORIGINAL_VERSION_KEY, VersionBeforeRecords);
    Service().SetCustomDimension01(isNew ? "New" : "Updated");
    // Comes after the dimension is set, so the service already has it if consent then starts it.
    cPrivacyHelper::RegisterListener(this);
}

void cAnalyticsManager::Subscribe()
{
    cFacebookManager::OnShareStorySuccess.Subscribe(this, &cAnalyticsManager::OnShareSuccess);
    cFacebookManager::OnFBFirstEverLoginSuccess.Subscribe(this, &cAnalyticsManager::LogInFirstTimeFacebook);
    cNativeSocialManager::OnFirstEverAuthenticatedSuccess.Subscribe(this,
                                                                    &cAnalyticsManager::LogInfirstTimeNativeService);
    StoreEvents::OnItemPurchased.Subscribe(this, &cAnalyticsManager::onItemPurchased);
    cQorStoreManager::OnGiveCurrencyForFree.Subscribe(this, &cAnalyticsManager::GiveCurrencyForFree);
    cQorStoreManager::OnGiveItemForFree.Subscribe(this, &cAnalyticsManager::GiveItemForFree);
}

void cAnalyticsManager::OnDestroy()
{
    // A duplicate destroyed in Awake has no start time. Without this check it would go on to
    // TotalPlayTime, which needs one.
    if (!m_StartSessionTime)
        return;
    cPrivacyHelper::UnregisterPrivacyListener(this);
    // The total already includes the old stored value, so this replaces it. Doing it twice in one
    // session would count the session twice.
    StoredSettings::SetString(PlayTimeKey, std::to_string(TotalPlayTime()));
}

void cAnalyticsManager::OnConsentGiven(bool bConsented)
{
    // The order of the test matters: a refusal stops before the exchange, so the flag stays false
    // and a later consent can still start the service. A second consent does not start it again.
    if (bConsented && !std::exchange(m_GameAnalyticsInitialised, true))
        Service().Initialise();
    // Withdrawing consent does not shut the service down; it closes the gate that the New...Event
    // methods test, and turns the reports off.
    m_GameAnalyticsEnabled = bConsented;
    Service().SetErrorReports(bConsented);
    Service().SetFrameRateReports(bConsented, bConsented);
}

// --- Events for the service ---

void cAnalyticsManager::NewDesignEvent(std::string_view eventName, const Fields& fields) const
{
    if (m_GameAnalyticsEnabled)
        Service().DesignEvent(eventName, std::nullopt, fields);
}

void cAnalyticsManager::NewDesignEvent(std::string_view eventName, float value, const Fields& fields) const
{
    if (m_GameAnalyticsEnabled)
        Service().DesignEvent(eventName, value, fields);
}

void cAnalyticsManager::NewBusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                                         std::string_view itemId, std::string_view cartType, const Fields& fields) const
{
    if (m_GameAnalyticsEnabled)
        Service().BusinessEvent(currency, amount, itemType, itemId, cartType, fields);
}

void cAnalyticsManager::NewProgressionEvent(GameAnalytics::ProgressionStatus status,
                                            const std::vector<std::string>& progression, std::optional<int> score,
                                            const Fields& fields) const
{
    if (m_GameAnalyticsEnabled)
        Service().ProgressionEvent(status, progression, score, fields);
}

void cAnalyticsManager::NewResourceEvent(GameAnalytics::ResourceFlow flowType, std::string_view currency, float amount,
                                         std::string_view itemType, std::string_view itemId, const Fields& fields) const
{
    if (m_GameAnalyticsEnabled)
        Service().ResourceEvent(flowType, currency, amount, itemType, itemId, fields);
}

void cAnalyticsManager::LogVideoUnavailable(std::string_view location) const
{
    // Colons separate the levels of an event name, so a location that holds a colon would add a
    // level.
    NewDesignEvent(fmt::format("Video:Unavailable:{}", location));
}

void cAnalyticsManager::LogAdvertRemovalScreen(eAdvertRemoval choice) const
{
    NewDesignEvent(fmt::format("AdsPopup:Choice:{}", EnumName(choice)));
}

void cAnalyticsManager::LogCrossPromoVideoPressed(std::string_view videoName, std::string_view location) const
{
    NewDesignEvent(fmt::format("CrossPromoVideo:VideoPressed:{}:Location:{}", videoName, location),
                   float(Time::SinceStart()));
}

void cAnalyticsManager::LogCrossPromoVideoShown(std::string_view videoName, std::string_view location) const
{
    NewDesignEvent(fmt::format("CrossPromoVideo:VideoShown:{}:Location:{}", videoName, location),
                   float(Time::SinceStart()));
}

void cAnalyticsManager::LogVNMessagePress() const
{
    // Only the first press leaves a mark, which is saved at once. No event goes out from here.
    if (StoredSettings::HasKey(PREFS_FIRST_TIME_VNMESSAGE))
        return;
    StoredSettings::SetInt(PREFS_FIRST_TIME_VNMESSAGE, 1);
    StoredSettings::Save();
}

// --- Events for the event log ---

void cAnalyticsManager::LogResultsScreen() const
{
    using Player = cSaveDataComponent_Player;
    // The count of runs plus one, so a player with no counted runs is at level 1.
    const int level = Hub().m_DifficultyManager->GetNumberOfRuns() + 1;
    const std::string_view failure = EnumName(Hub().m_RunManager->GetFailedState());
    const int continues =
        Hub().m_PlayerSave()->GetStatAsInt(Player::eStats::VIDEO_CONTINUE, Player::eStatType::RUN_STAT);
    const auto* character = Hub().m_CharacterManager->EquippedCharacter();
    // The level is padded to two digits so that the labels sort in order as text: level 3 gives
    // "03 - " and the failure name, level 12 gives "12 - ". The failure is also sent alone, as the
    // last field. With no character equipped, its field is empty.
    LogEvent("ResultsScreen", {fmt::format("{:02} - {}", level, failure), std::to_string(continues),
                               character ? character->m_StoreID : "", failure});
}

void cAnalyticsManager::LogGoalAttempt(bool success, bool keyCollected,
                                       cDifficultyManager::eDifficulty difficulty) const
{
    LogEvent("GoalAttempt",
             {success ? "Pass" : "Fail", keyCollected ? "Token Earned" : "Token Missed", EnumName(difficulty)});
}

void cAnalyticsManager::LogContinueRunScreen(eContinueRun choice, eContinueRunLocation location) const
{
    LogEvent("ContinueRun", {EnumName(choice), EnumName(location)});
}

void cAnalyticsManager::LogSpentMoneyEvent(std::string_view itemId, int amount) const
{
    // The amount travels as the event's number, apart from the text fields, and the play time
    // label shows how early in a player's life the money was spent.
    LogEvent("Spent", amount, {itemId, GetTimePlayedCategory()});
}

void cAnalyticsManager::RecievedCurrency(std::string_view currencyId, int amount, std::string_view why) const
{
    LogEvent("Received", amount, {currencyId, why});
}

void cAnalyticsManager::OnShareSuccess() const
{
    LogEvent("Shared", {GetTimePlayedCategory()});
}

// Shares the event name FirstLogin with LogInfirstTimeNativeService; the first field tells the two
// apart.
void cAnalyticsManager::LogInFirstTimeFacebook() const
{
    LogEvent("FirstLogin", {"Facebook", GetTimePlayedCategory()});
}

void cAnalyticsManager::LogInfirstTimeNativeService() const
{
    LogEvent("FirstLogin", {"Native", GetTimePlayedCategory()});
}

void cAnalyticsManager::onItemPurchased(const VirtualItem& good, std::string_view /*payload*/) const
{
    // A good without a price is neither logged as spending nor announced through
    // OnAfterItemPurchasedEvent.
    if (!good.price)
        return;
    // Logged before the event is raised, so the purchase is on record before any listener reacts
    // to it. The name is a temporary string that lives until this call returns, so it must not be
    // kept as a view.
    LogSpentMoneyEvent(NameOfGood(good.itemId), good.price->amount);
    OnAfterItemPurchasedEvent.Raise(good);
}

void cAnalyticsManager::GiveCurrencyForFree(std::string_view currencyId, int amount, std::string_view why) const
{
    RecievedCurrency(currencyId, amount, why);
}

void cAnalyticsManager::GiveItemForFree(std::string_view itemId, std::string_view why, bool /*bSilent*/) const
{
    // Uses the same naming as onItemPurchased, so a free item and a bought one can be matched by
    // their text.
    LogEvent("ReceivedItem", {NameOfGood(itemId), why});
}

// --- Play time ---

std::int64_t cAnalyticsManager::GetSessionPlayTime() const
{
    // Part seconds are cut off, so 59.9 seconds count as 59. The start time must be set, or
    // value() throws.
    const auto played = std::chrono::duration_cast<std::chrono::seconds>(Clock::Now() - m_StartSessionTime.value());
    return std::max<std::int64_t>(played.count(), 0); // the phone's clock may have been set back
}

std::int64_t cAnalyticsManager::TotalPlayTime() const
{
    const std::int64_t session = GetSessionPlayTime();
    // The stored part is capped first so that the sum cannot overflow. That relies on the session
    // never being negative, or the subtraction would overflow itself. A stored text that does not
    // parse counts as 0; 100 stored and a session of 20 give 120.
    return std::min(ParseInt64(StoredSettings::GetString(PlayTimeKey)).value_or(0), INT64_MAX - session) + session;
}

std::string_view cAnalyticsManager::GetTimePlayedCategory() const
{
    // Includes the running session, so the label can change between two events of one session.
    const std::int64_t total = TotalPlayTime();
    for (const auto& band : PlayTimeBands)
        if (total < band.below)
            return band.label;
    // Reached from 259200 seconds upwards, the limit of the last row.
    return "3+ days";
}
