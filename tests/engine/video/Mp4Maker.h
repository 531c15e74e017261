#pragma once

#include "engine/storage/Files.h"

#include <map>

// Small MP4 files as ordinary encoders write them, and ways to make their tables lie.
namespace Mp4Maker
{
struct Video
{
    int width = 288;
    int height = 288;
    std::string encoder = "mpeg4"; // built into the library, so that every machine makes the same files
    int frames = 6;
    int framesPerSecond = 30;
    int tracks = 1;      // each a copy of the first
    int soundTracks = 0; // of silence as long as the pictures, each a copy of the first
    bool hasSubtitles = false;
    bool hasChapters = false;
    bool hasTimecode = false;
    bool hasCameraData = false;              // a track of the camera's own readings, as an action camera writes
    std::map<std::string, std::string> tags; // of the movie, such as its title
    std::string movieFlags;                  // for the writer, such as those that make fragments
    int rotation = 0;                        // degrees clockwise that a player turns the pictures to show them
    std::vector<std::int64_t> times;         // of each picture in frames, when they are not 0, 1, 2...
    bool isOutOfOrder = false;               // the times are offsets from a steady order of decoding, not that order
};

bool HasEncoder(const std::string& name);
std::string Make(const Video& video); // the file's bytes

// The offsets of the boxes of that type from the movie box on.
std::vector<std::size_t> FindAll(const std::string& file, std::string_view type);
std::size_t Find(const std::string& file, std::string_view type);   // the first of them
void Put32(std::string& file, std::size_t at, std::uint32_t value); // big-endian, as MP4 is
std::uint32_t Get32(const std::string& file, std::size_t at);
std::string Header(std::uint32_t size, std::string_view type); // of a box of that size in all
std::string Box(std::string_view type, std::string_view contents);

// Puts `bytes` at the end of the box that begins at `box`, and lengthens it and every box around it. The movie box must
// come after the pictures, as the writer leaves it, so that no chunk moves.
void Append(std::string& file, std::size_t box, std::string_view bytes);
} // namespace Mp4Maker
