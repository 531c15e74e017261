#pragma once

#include "engine/storage/Files.h"
#include "platform/analytics/RemoteConfig.h"

#include <mutex>
#include <thread>

// Fetches its values on a worker thread from a file that holds one flat JSON object: the setting "remote_config_file",
// or remote-config.json in the data folder. Without the file there are no values.
class LocalRemoteConfig : public RemoteConfig
{
public:
    LocalRemoteConfig();

    DependencyStatus CheckDependencies() override { return DependencyStatus::Available; }
    void FixDependencies(std::function<void()> done) override { done(); }

    void SetDefaults(Values defaults) override { m_Defaults = std::move(defaults); }
    void Fetch(std::chrono::seconds cacheExpiry, std::function<void(TaskResult)> done) override;
    FetchInfo LastFetch() const override;
    bool ActivateFetched() override;

    std::vector<std::string> Keys() const override;
    std::optional<std::string> Value(std::string_view key) const override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

private:
    TaskResult Download(std::chrono::seconds cacheExpiry);

    Path m_File;
    Values m_Defaults;
    Values m_Active;

    mutable std::mutex m_Lock; // of the three below, which the worker writes
    Values m_Fetched;
    std::optional<Clock::Moment> m_FetchedAt;
    FetchInfo m_LastFetch;

    std::jthread m_Worker;
};
