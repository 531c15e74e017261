/*
 * Offers one component for reporting design, business, progression and resource events, with
 * further calls for particular moments such as an advert screen or a spent currency. The consent
 * answer arrives through the IPrivacyListener overrides, and being exempt from the question is
 * handled as a yes. Callers reach the shared manager through a static reference, while the
 * purchase event is static too and needs no manager to be subscribed to. Both LogEvent overloads
 * have empty bodies, so whatever is passed to them is dropped.
 */
#pragma once

#include "app/privacy/IPrivacyListener.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "platform/analytics/GameAnalytics.h"
#include "platform/inventory/VirtualItem.h"
#include "run/tuning/cDifficultyManager.h"

// The game's analytics front. Events reach the game-analytics service only while the player's consent stands.
class cAnalyticsManager : public Component, public IPrivacyListener
{
public:
    // Events carry these members' names.
    enum class eAdvertRemoval
    {
        // Renaming a member changes the text that events report, so new reports would no longer
        // group with those sent under the old name.
        Enable,
        Video
    };

    enum class eContinueRun
    {
        Watch_Video,
        Stop_Run
    };

    enum class eContinueRunLocation
    {
        Shooting,
        Passing,
        Time
    };

    using Fields = GameAnalytics::Fields;

    // Changing either key text would leave anything already stored under it unread.
    static constexpr std::string_view PLAYER_ORIGINAL_VERSION_KEY = "prefs_original_version";
    static constexpr std::string_view PREFS_FIRST_TIME_VNMESSAGE = "prefs_first_time_vnmessage";

    static inline Ref<cAnalyticsManager> m_Instance;
    // Static, so a subscription is not tied to the lifetime of any one manager.
    static inline Event<const VirtualItem&> OnAfterItemPurchasedEvent; // a good was bought with a virtual currency
    // Gives an empty reference while no manager is set, so test it before use.
    static Ref<cAnalyticsManager> GetInstance() { return m_Instance; }

    // Static, so it can be called before a manager exists.
    static void FlagNewUser();

    void OnConsentGiven(bool bConsented) override;
    // Takes the same path as a given consent, so a change to OnConsentGiven covers both cases.
    void OnConsentBypassed() override { OnConsentGiven(true); }

    void NewDesignEvent(std::string_view eventName, const Fields& fields = {}) const;
    void NewDesignEvent(std::string_view eventName, float value, const Fields& fields = {}) const;
    void NewBusinessEvent(std::string_view currency, int amount, std::string_view itemType, std::string_view itemId,
                          std::string_view cartType, const Fields& fields = {}) const;
    // A missing score differs from a score of 0: nullopt means that there is none to report.
    void NewProgressionEvent(GameAnalytics::ProgressionStatus status, const std::vector<std::string>& progression,
                             std::optional<int> score = std::nullopt, const Fields& fields = {}) const; // 1 to 3 texts
    void NewResourceEvent(GameAnalytics::ResourceFlow flowType, std::string_view currency, float amount,
                          std::string_view itemType, std::string_view itemId, const Fields& fields = {}) const;

    void LogVideoUnavailable(std::string_view location) const;
    void LogAdvertRemovalScreen(eAdvertRemoval choice) const;
    void LogCrossPromoVideoPressed(std::string_view videoName, std::string_view location) const;
    void LogCrossPromoVideoShown(std::string_view videoName, std::string_view location) const;
    void LogVNMessagePress() const;

    // These only feed the event log, which has no sink.
    void LogResultsScreen() const;
    void LogGoalAttempt(bool success, bool keyCollected, cDifficultyManager::eDifficulty difficulty) const;
    void LogContinueRunScreen(eContinueRun choice, eContinueRunLocation location) const;
    void LogSpentMoneyEvent(std::string_view itemId, int amount) const;
    void RecievedCurrency(std::string_view currencyId, int amount, std::string_view why) const;

    std::int64_t GetSessionPlayTime() const; // seconds
    // The result is a view, so it must point at text that outlives the call, such as a literal.
    std::string_view GetTimePlayedCategory() const;

private:
    using Arguments = std::initializer_list<std::string_view>;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Subscribe();
    std::int64_t TotalPlayTime() const;

    void OnShareSuccess() const;
    void LogInFirstTimeFacebook() const;
    void LogInfirstTimeNativeService() const;
    void onItemPurchased(const VirtualItem& good, std::string_view payload) const;
    void GiveCurrencyForFree(std::string_view currencyId, int amount, std::string_view why) const;
    void GiveItemForFree(std::string_view itemId, std::string_view why, bool bSilent) const;

    // The argument list and its views are only sure to be valid during the call, so a sink added
    // here would have to copy what it keeps.
    static void LogEvent(std::string_view /*eventName*/, Arguments /*args*/) {}
    static void LogEvent(std::string_view /*eventName*/, double /*sum*/, Arguments /*args*/) {}

    std::optional<Clock::Moment> m_StartSessionTime; // none on a second manager
    bool m_GameAnalyticsInitialised = false;
    bool m_GameAnalyticsEnabled = false;
};
