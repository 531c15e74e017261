#pragma once

#include "engine/storage/Files.h"

#include <iosfwd>

// What an MP4 file's tables declare, weighed against its bytes before the decoder sees them. The demuxer believes the
// tables and builds an index of about 24 bytes for each sample that they claim, so that a few kilobytes of tables could
// take gigabytes and seconds.
namespace Mp4Tables
{
inline constexpr double LongestVideo = 120; // seconds; no trailer needs more
inline constexpr int MostTracks = 4;        // pictures, perhaps sound, perhaps a timecode or chapters

// Pictures and blocks of sound in all the tracks together: the longest video at 120 pictures a second fits with its
// sound, and the demuxer's index of them costs under a MiB.
inline constexpr std::uint64_t MostSamples = 240 * std::uint64_t(LongestVideo);

// Why the file is unfit to open, or none when what it declares fits its bytes and a trailer.
std::optional<std::string> Refusal(std::istream& file);
std::optional<std::string> Refusal(const Path& file);
} // namespace Mp4Tables
