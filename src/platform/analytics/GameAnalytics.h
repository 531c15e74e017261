/*
 * Sets the interface through which the game reports its events and reads remote test values,
 * reached by one shared instance. Building an implementation makes it that instance, in place of
 * an earlier one.
 */
#pragma once

#include "engine/core/Ref.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The game-analytics service. It records nothing until it is initialised.
class GameAnalytics : public Trackable
{
public:
    enum class ProgressionStatus
    {
        Start,
        Complete,
        Fail
    };

    enum class ResourceFlow
    {
        Source,
        Sink
    };

    using Fields = std::map<std::string, std::string>;

    static inline Ref<GameAnalytics> m_Instance; // the one that was made last

    // Runs before the derived part exists, so the instance must not be called until construction
    // is over.
    GameAnalytics() { m_Instance = this; }

    virtual void Initialise() = 0;
    virtual void SetCustomDimension01(std::string_view value) = 0;
    virtual void SetErrorReports(bool enabled) = 0;
    virtual void SetFrameRateReports(bool average, bool critical) = 0;

    // The values by which the service sorts players into test groups.
    virtual bool IsRemoteConfigReady() const = 0;
    // The fallback is the answer while the values are not ready or lack the key.
    virtual std::string GetRemoteValue(std::string_view key, std::string fallback) const = 0;

    // No value is not the same as 0: the local service then leaves the field out.
    virtual void DesignEvent(std::string_view name, std::optional<float> value, const Fields& fields) = 0;
    virtual void BusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                               std::string_view itemId, std::string_view cartType, const Fields& fields) = 0;
    virtual void ProgressionEvent(ProgressionStatus status, const std::vector<std::string>& progression,
                                  std::optional<int> score, const Fields& fields) = 0;
    virtual void ResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                               std::string_view itemId, const Fields& fields) = 0;
};
