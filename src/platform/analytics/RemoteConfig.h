#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Time.h"

#include <functional>
#include <map>
#include <vector>

// The remote-configuration service. Call it on the main thread; its completions may come on any other.
class RemoteConfig : public Trackable
{
public:
    enum class DependencyStatus
    {
        Available,
        UnavailableDisabled,
        UnavailableUpdateRequired,
        UnavailableOther
    };

    enum class TaskResult
    {
        Completed,
        Cancelled,
        Faulted
    };

    enum class FetchStatus
    {
        Pending,
        Success,
        Failure
    };

    enum class FailureReason
    {
        None,
        Throttled,
        Error
    };

    struct FetchInfo
    {
        FetchStatus status = FetchStatus::Pending;
        FailureReason reason = FailureReason::None;
        Clock::Moment throttledUntil;
    };

    using Values = std::map<std::string, std::string, std::less<>>;

    static inline Ref<RemoteConfig> m_Instance; // the one that was made last

    RemoteConfig() { m_Instance = this; }

    virtual DependencyStatus CheckDependencies() = 0;
    virtual void FixDependencies(std::function<void()> done) = 0;

    virtual void SetDefaults(Values defaults) = 0;
    virtual void Fetch(std::chrono::seconds cacheExpiry, std::function<void(TaskResult)> done) = 0;
    virtual FetchInfo LastFetch() const = 0;
    virtual bool ActivateFetched() = 0; // true when that brought new values

    virtual std::vector<std::string> Keys() const = 0;
    virtual std::optional<std::string> Value(std::string_view key) const = 0; // activated, else default, else none
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};
