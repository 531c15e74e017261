#include "platform/analytics/AnalyticsFile.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace
{
Path g_Unreadable; // a log that could not be read for its trim, which is left as it was until the game starts again

// Answers whether records may still be added. The records are not the player's, so a log that cannot be read stops
// nothing: it is left as it is, and the game plays on without it.
bool DropOlderHalf(const Path& file)
{
    int error = 0;
    const std::string records = Files::Read(file, error).value_or("");
    if (error != 0 && error != ENOENT)
    {
        Log::Warning("Cannot read {}: {}. It is left as it was and takes no records until the game starts again",
                     file.string(), std::generic_category().message(error));
        g_Unreadable = file;
        return false;
    }
    const std::size_t keep = std::min(records.size(), AnalyticsFile::SizeLimit / 2);
    const std::size_t lineEnd = records.find('\n', records.size() - keep);
    std::ignore = Files::Replace(file, lineEnd == records.npos ? "" : records.substr(lineEnd + 1));
    return true;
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
    const Path file = Location();
    if (Files::IsHalted() || file == g_Unreadable)
        return;
    Json record{{"time", Clock::UnixSeconds()}, {"service", service}, {"kind", kind}};
    if (details.is_object())
        record.update(details);
    const std::string line = WriteJson(record) + '\n';

    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    if (!missing && size + line.size() > SizeLimit && !DropOlderHalf(file))
        return;

    // Not worth a sync in the middle of a frame: at worst a power cut costs the last few records.
    NoteOutcome(file, bool(std::ofstream(file, std::ios::app | std::ios::binary) << line << std::flush));
}
