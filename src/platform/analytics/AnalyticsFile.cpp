#include "platform/analytics/AnalyticsFile.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace
{
constexpr std::size_t Kept = AnalyticsFile::SizeLimit / 2; // bytes, at most, that a trim keeps of the newest records

Path g_Unreadable; // a log that could not be read for its trim, which is left as it was until the game starts again

// The whole records of the log's end, which holds one byte more than is kept: that byte tells whether the kept ones
// begin with a whole record, or in the middle of one, which goes.
std::string_view WholeRecords(std::string_view end)
{
    if (end.size() <= Kept) // the whole log
        return end;
    const std::size_t lineEnd = end.find('\n');
    return lineEnd == end.npos ? std::string_view() : end.substr(lineEnd + 1);
}

// Answers whether records may still be added. The records are not the player's, so a log that cannot be read stops
// nothing: it is left as it is, and the game plays on without it. Only its end is read, whatever its size.
bool DropOlderHalf(const Path& file)
{
    int error = 0;
    const std::string end = Files::ReadTail(file, Kept + 1, error).value_or("");
    if (error != 0 && error != ENOENT)
    {
        Log::Warning("Cannot read {}: {}. It is left as it was and takes no records until the game starts again",
                     file.string(), std::generic_category().message(error));
        g_Unreadable = file;
        return false;
    }
    std::string records(WholeRecords(end));
    if (!records.empty() && !records.ends_with('\n'))
        records += '\n';                  // its last record was cut short
    return Files::Replace(file, records); // else it stays too long, and the next record tries again
}

// Whether the log's last record was cut short, as by a kill in the middle of adding it, so that the next one would be
// glued onto it and lost. One whose end cannot be read is taken to end whole.
bool EndsCut(const Path& file)
{
    int error = 0;
    const std::optional<std::string> last = Files::ReadTail(file, 1, error);
    return last && !last->empty() && last->back() != '\n';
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
    if (!missing && size + 1 + line.size() > SizeLimit && !DropOlderHalf(file)) // 1: the end of a record cut short
        return;

    // Not worth a sync in the middle of a frame: at worst a power cut costs the last few records.
    const std::string_view separator = EndsCut(file) ? "\n" : "";
    NoteOutcome(file, bool(std::ofstream(file, std::ios::app | std::ios::binary) << separator << line << std::flush));
}
