/*
 * Brings up remote configuration, fetches its values and serves them by key, then asks the Android
 * activity for an instance id. Start checks the service's dependencies and has them repaired if
 * need be; Initialise sets the defaults before it fetches. Repair and fetch completions are posted
 * to the main thread before they touch the component. Each completed fetch, good or bad, requests
 * the id, and Update keeps at most one such request outstanding. RemoteConfig::m_Instance must be
 * set before Start runs.
 */
#include "ads/cFirebaseRemoteConfig.h"

#include "app/QorApp_AndroidJava.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "game/cMasterManager.h"
#include "run/tuning/cTweakablesManager.h"

#include <fmt/chrono.h>

namespace
{
constexpr std::chrono::hours CacheExpiry(1);

RemoteConfig& Service()
{
    return *RemoteConfig::m_Instance;
}

// A completion for the service, which may call it on any thread: `step` runs on the main one, if its owner still lives.
template <class Owner, class... Args>
std::function<void(Args...)> OnMainThread(Owner* owner, void (Owner::*step)(Args...))
{
    return [owner = Ref<Owner>(owner), step](Args... args) {
        // The arguments are captured by copy, because the service's call may have returned by the
        // time the step runs.
        MainThread::Post([=] {
            if (owner)
                (owner.Get()->*step)(args...);
        });
    };
}

std::optional<std::int64_t> IntegerAt(std::string_view key)
{
    return ParseInt64(Service().Value(key).value_or(""));
}

// Case does not matter: "TRUE" and "1" give true, "False" and "0" give false. A missing key or any
// other text, such as "yes", gives no value rather than false.
std::optional<bool> FlagAt(std::string_view key)
{
    const std::string text = ToLower(Service().Value(key).value_or(""));
    if (text == "true" || text == "1")
        return true;
    return text == "false" || text == "0" ? std::optional(false) : std::nullopt;
}

template <class Value, class Result>
bool Deliver(std::string_view key, std::optional<Value> value, Result& result)
{
    // Tests whether there is a value, not what it is, so a fetched false or 0 is still delivered.
    // Without a value, result keeps what the caller put there.
    if (!value)
        return false;
    result = static_cast<Result>(*value);
    Log::Info("Firebase RemoteConfig: {} = {}", key, result);
    return true;
}

void LogFailure(const RemoteConfig::FetchInfo& fetch)
{
    if (fetch.reason == RemoteConfig::FailureReason::Throttled)
        Log::Info("Firebase RemoteConfig Fetch Throttled until {:%F %T} UTC",
                  fmt::gmtime(std::chrono::system_clock::to_time_t(fetch.throttledUntil)));
    else if (fetch.reason == RemoteConfig::FailureReason::Error)
        Log::Info("Firebase RemoteConfig Fetch failed for unknown reason.");
}
} // namespace

cFirebaseRemoteConfig::cFirebaseRemoteConfig()
{
    Answer("ReceiveInstanceId", &cFirebaseRemoteConfig::ReceiveInstanceId);
}

void cFirebaseRemoteConfig::Start()
{
    m_DependencyStatus = Service().CheckDependencies();
    if (IsAvailable())
        Initialise();
    else
        Service().FixDependencies(OnMainThread(this, &cFirebaseRemoteConfig::OnDependenciesFixed));
}

void cFirebaseRemoteConfig::OnDependenciesFixed()
{
    m_DependencyStatus = Service().CheckDependencies();
    if (IsAvailable())
        Initialise();
    else
        Log::Error("Could not resolve all Firebase dependencies: {}", EnumName(m_DependencyStatus));
}

void cFirebaseRemoteConfig::Initialise()
{
    // Defaults go in before the fetch starts, so they are in place whatever becomes of it.
    if (Hub().m_TweakablesManager)
        Hub().m_TweakablesManager->SetDefaultFirebaseTweakables();
    FetchData();
}

void cFirebaseRemoteConfig::FetchData()
{
    Service().Fetch(CacheExpiry, OnMainThread(this, &cFirebaseRemoteConfig::OnFetchComplete));
}

void cFirebaseRemoteConfig::OnFetchComplete(RemoteConfig::TaskResult result)
{
    if (result == RemoteConfig::TaskResult::Cancelled)
        Log::Info("Firebase RemoteConfig Fetch Cancelled.");
    else if (result == RemoteConfig::TaskResult::Faulted)
        Log::Info("Firebase RemoteConfig Fetch Encounted an Error.");

    // The last fetch's status, not the task's result, decides whether values are applied; the
    // result above is only logged.
    switch (const RemoteConfig::FetchInfo fetch = Service().LastFetch(); fetch.status)
    {
    case RemoteConfig::FetchStatus::Pending: Log::Info("Firebase RemoteConfig Fetch Latest Call Still Pending."); break;
    case RemoteConfig::FetchStatus::Failure: LogFailure(fetch); break;
    case RemoteConfig::FetchStatus::Success: ApplyFetchedValues(); break;
    }

    // Reached after a failed fetch too, as the id does not depend on fetched values. Enabling the
    // component lets Update see the request.
    m_IDFetchRequested = true;
    SetEnabled(true);
}

void cFirebaseRemoteConfig::ApplyFetchedValues() const
{
    // User properties are set only if activation reports true, but the tunables are refreshed
    // either way.
    if (Service().ActivateFetched())
        for (const std::string& key : Service().Keys())
        {
            if (const std::optional<std::int64_t> value = IntegerAt(key))
                Service().SetUserProperty(key, std::to_string(*value));
            else
                Log::Info("Firebase RemoteConfig: {} is not an integer, and sets no user property", key);
        }

    if (Hub().m_TweakablesManager)
        Hub().m_TweakablesManager->RefreshFirebaseTweakables(true);
}

void cFirebaseRemoteConfig::Update()
{
    // A request made while an id is awaited stays pending, and goes out in the first update after
    // the answer.
    if (m_WaitingForIDFetch || !m_IDFetchRequested)
        return;
    m_WaitingForIDFetch = true;
    m_IDFetchRequested = false;
    SetEnabled(false);
    QorApp_AndroidJava::GetCurrentActivity().Call("fetchFirebaseInstanceID");
}

void cFirebaseRemoteConfig::ReceiveInstanceId(const std::string& strID)
{
    m_WaitingForIDFetch = false;
    m_FirebaseInstanceIdToken = strID;
}

bool cFirebaseRemoteConfig::TryGetValue(std::string_view strKey, int& result) const
{
    // The status starts as unavailable, so a lookup made before Start returns false without asking
    // the service.
    return IsAvailable() && Deliver(strKey, IntegerAt(strKey), result);
}

bool cFirebaseRemoteConfig::TryGetValue(std::string_view strKey, bool& result) const
{
    return IsAvailable() && Deliver(strKey, FlagAt(strKey), result);
}
