/*
 * Brings values from a file to the game in two steps: a worker reads them into m_Fetched, and
 * ActivateFetched copies them to m_Active, where Value looks before it turns to the defaults. The
 * lock guards only what the worker shares; the active values and the defaults have none, so they
 * belong to the main thread.
 */
#include "platform/analytics/LocalRemoteConfig.h"

#include "engine/core/MainThread.h"
#include "engine/storage/Settings.h"
#include "platform/analytics/AnalyticsFile.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace
{
std::optional<RemoteConfig::Values> ReadValues(const Path& file)
{
    // A missing file is a successful fetch of no values; text that is not a JSON object fails the
    // fetch.
    const std::optional<Json> document = ParseJson(Files::Exists(file) ? Files::Read(file).value_or("") : "{}");
    if (!document || !document->is_object())
        return std::nullopt;

    RemoteConfig::Values values;
    for (const auto& [key, value] : document->items())
        values[key] = value.is_string() ? value.get<std::string>() : WriteJson(value);
    return values;
}
} // namespace

LocalRemoteConfig::LocalRemoteConfig() : m_File(Settings::Text("remote_config_file"))
{
    if (m_File.empty())
        m_File = Paths::Data() / "remote-config.json";
}

void LocalRemoteConfig::Fetch(std::chrono::seconds cacheExpiry, std::function<void(TaskResult)> done)
{
    // Assigning joins the earlier worker, so a second Fetch waits until that one's done has
    // returned.
    m_Worker = std::jthread([this, cacheExpiry, done = std::move(done), pending = MainThread::PendingWork()] {
        done(Download(cacheExpiry));
    });
}

RemoteConfig::TaskResult LocalRemoteConfig::Download(std::chrono::seconds cacheExpiry)
{
    // Read before locking, so that LastFetch does not wait for the disk.
    std::optional<Values> values = ReadValues(m_File);

    const std::scoped_lock lock(m_Lock);
    // With values fetched 30 s ago and an expiry of 60 s, those stand, and even a failed read is
    // passed over.
    if (m_FetchedAt && Clock::Now() < *m_FetchedAt + cacheExpiry)
        return TaskResult::Completed;
    if (!values)
    {
        m_LastFetch = {FetchStatus::Failure, FailureReason::Error};
        return TaskResult::Faulted;
    }
    m_Fetched = std::move(*values);
    m_FetchedAt = Clock::Now();
    m_LastFetch = {FetchStatus::Success};
    return TaskResult::Completed;
}

RemoteConfig::FetchInfo LocalRemoteConfig::LastFetch() const
{
    const std::scoped_lock lock(m_Lock);
    return m_LastFetch;
}

bool LocalRemoteConfig::ActivateFetched()
{
    const std::scoped_lock lock(m_Lock);
    // The exchange yields the old active values, so the comparison tells whether anything changed.
    return std::exchange(m_Active, m_Fetched) != m_Fetched;
}

std::vector<std::string> LocalRemoteConfig::Keys() const
{
    Values all = m_Active;
    // insert passes over keys that are already there, so each is listed once.
    all.insert(m_Defaults.begin(), m_Defaults.end());
    std::vector<std::string> keys;
    for (const auto& [key, value] : all)
        keys.push_back(key);
    return keys;
}

std::optional<std::string> LocalRemoteConfig::Value(std::string_view key) const
{
    for (const Values* values : {&m_Active, &m_Defaults})
        if (const auto found = values->find(key); found != values->end())
            return found->second;
    return std::nullopt;
}

void LocalRemoteConfig::SetUserProperty(std::string_view name, std::string_view value)
{
    AnalyticsFile::Append("remote-config", "user-property", {{"name", name}, {"value", value}});
}
