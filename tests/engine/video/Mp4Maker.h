#pragma once

#include "engine/storage/Files.h"

// Small MP4 files as ordinary encoders write them, and ways to make their tables lie.
namespace Mp4Maker
{
struct Video
{
    int width = 288;
    int height = 288;
    std::string encoder = "libx264";
    int frames = 6; // at 30 a second
    int tracks = 1; // each a copy of the first
    bool isFragmented = false;
    std::vector<std::int64_t> times; // of each picture in thirtieths of a second, when they are not 0, 1, 2...
    bool isOutOfOrder = false;       // the times are offsets from a steady order of decoding, not that order
};

bool HasEncoder(const std::string& name);
std::string Make(const Video& video); // the file's bytes

// The offsets of the boxes of that type from the movie box on.
std::vector<std::size_t> FindAll(const std::string& file, std::string_view type);
std::size_t Find(const std::string& file, std::string_view type);   // the first of them
void Put32(std::string& file, std::size_t at, std::uint32_t value); // big-endian, as MP4 is
std::string Header(std::uint32_t size, std::string_view type);      // of a box of that size in all
} // namespace Mp4Maker
