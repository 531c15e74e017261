#include "platform/analytics/AnalyticsFile.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace
{
void DropOlderHalf(const Path& file)
{
    const std::string records = Files::ReadKept(file).value_or("");
    const std::size_t keep = std::min(records.size(), AnalyticsFile::SizeLimit / 2);
    const std::size_t lineEnd = records.find('\n', records.size() - keep);
    std::ignore = Files::Replace(file, lineEnd == records.npos ? "" : records.substr(lineEnd + 1));
}

// Logs the first record that fails, and the first that lands after one, so that a full disk is not a line a record.
void NoteOutcome(const Path& file, bool landed)
{
    static Path failing; // empty while records land
    if (landed && failing == file)
        Log::Info("Added to {} again", file.string());
    else if (!landed && failing != file)
        Log::Warning("Cannot add to {}", file.string());
    failing = landed ? Path() : file;
}
} // namespace

Path AnalyticsFile::Location()
{
    return Paths::Data() / "analytics.jsonl";
}

// It writes past Files, so it keeps that layer's halt itself.
void AnalyticsFile::Append(std::string_view service, std::string_view kind, const Json& details)
{
    if (Files::IsHalted())
        return;
    Json record{{"time", Clock::UnixSeconds()}, {"service", service}, {"kind", kind}};
    if (details.is_object())
        record.update(details);
    const std::string line = WriteJson(record) + '\n';

    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(Location(), missing);
    if (!missing && size + line.size() > SizeLimit)
        DropOlderHalf(Location());

    // Not worth a sync in the middle of a frame: at worst a power cut costs the last few records.
    NoteOutcome(Location(), bool(std::ofstream(Location(), std::ios::app | std::ios::binary) << line << std::flush));
}
