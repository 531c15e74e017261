#pragma once

#include "engine/storage/Descriptor.h"
#include "engine/storage/Files.h"

#include <functional>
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

// Pieces of which the demuxer keeps one each, or makes a pass over: the references of segment indexes, fragments,
// fragments of tracks, their runs of samples and the entries of sample groups. Each stands for one sample at least, so
// each kind may have as many as a trailer has samples. The costliest ordinary trailer, two minutes at 120 pictures a
// second with its sound, each picture and block of sound a fragment with its index, has 20,026 of each; so many
// references, in the order in which the demuxer inserts them at its slowest, cost it about what so many fragments do.
inline constexpr std::uint64_t MostPieces = MostSamples;
// A fragment for each sample, in the boxes that a writer gives each: its index, the fragment and its number, the
// track's fragment with its header, its time and its run, and the samples' data. The costliest ordinary trailer has
// 160,252 boxes.
inline constexpr std::uint64_t MostBoxes = 8 * MostPieces;

// Fills `into` with up to `bytes` of the file from `at` on, and answers how many it holds: 0 past its end.
using Source = std::function<std::size_t(std::uint64_t at, char* into, std::size_t bytes)>;

// Why the file of `size` bytes is unfit to open, or none when what it declares fits its bytes and a trailer.
std::optional<std::string> Refusal(std::uint64_t size, Source source);
std::optional<std::string> Refusal(std::istream& file);

// The verdict on the file that it checked last, kept while that file is the one under its name, so that a video that
// loops is checked once. A file is replaced by a rename, never rewritten where it lies, and the checked file is held
// open, so that no other can take its place on the disk and pass for it while the verdict is kept.
class CheckedFile
{
public:
    std::optional<std::string> Refusal(const Path& file);
    void Forget(); // lets the file go, so that one that has been removed frees its room

private:
    bool IsHeld(const Path& file) const;

    Path m_Path;
    std::optional<Descriptor> m_File;
    std::optional<std::string> m_Refusal;
};
} // namespace Mp4Tables
