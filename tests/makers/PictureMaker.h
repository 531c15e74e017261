#pragma once

#include "engine/render/Texture.h"

#include <functional>
#include <optional>
#include <string>

#include <spng.h>
#include <turbojpeg.h>

// PNG and JPEG files made by code, for the picture tests and the bench: what encoders and cameras write, and what a
// hostile sender could.

std::string BigEndian(std::size_t value); // its low four bytes
std::string Chunk(std::string_view type, std::string_view data);

// libspng writes what stb does not: the passes of an interlaced file, samples of fewer or more bits, a palette, and
// every row with the one filter chosen. `rowOf` gives each row as the header packs it; a plain file is written a row at
// a time, so that a large one is never held whole.
struct SpngWriting
{
    std::optional<spng_trns> clear;
    std::optional<spng_plte> palette;
    int filters = SPNG_FILTER_CHOICE_ALL;
    int level = -1; // zlib's: 0 stores the rows as they are, -1 is its default
};
std::string SpngPng(const spng_ihdr& header, const std::function<std::string(int)>& rowOf, SpngWriting writing = {});
std::string SpngPng(const spng_ihdr& header, std::string_view samples, SpngWriting writing = {}); // rows held whole

// One colour, as an editor writes it: a palette of that colour alone, a bit a pixel. 415 bytes at 1024.
std::string OneColourPng(int side);
// Clear RGBA of `bits` a sample, every row written with the one filter: a few KB declare the side, and each row costs
// that filter's work on its bytes.
std::string ClearPng(int side, int bits, int filter, std::uint8_t interlace = SPNG_INTERLACE_NONE);
// The same file with its first data chunk split in two around `empty` chunks that hold nothing.
std::string WithEmptyChunks(std::string_view png, int empty);

// `pixels` of the picture's size in TurboJPEG's `format`, at quality 90.
std::string Jpeg(const Picture& picture, int flags = 0, int subsampling = TJSAMP_420,
                 const std::vector<std::uint8_t>& pixels = {}, int format = TJPF_RGBA);

// What a camera sees, opaque: broad shades that drift across it, with a sensor's grain of `grain` levels on every
// pixel, so that an encoder spends on it what it spends on a photo, about 12 bits a pixel of a PNG in RGB.
Picture PhotoLike(Size2 size, int grain = 11);
// A phone's screenshot: flat bars and buttons around a photo that fills the width.
Picture ScreenshotLike(Size2 size);
// Flat shapes on a flat ground, as drawing software makes them.
Picture FlatArt(Size2 size);
// Grey, RGB or RGBA of 8 bits, each row with the filter that libspng finds best, deflated by zlib at `level`, as an
// image library writes it.
std::string LibraryPng(const Picture& picture, std::uint8_t colourType = SPNG_COLOR_TYPE_TRUECOLOR,
                       std::uint8_t interlace = SPNG_INTERLACE_NONE, int level = -1);

// Hostile: `blocks` deflate blocks of dynamic codes that hold nothing, about 12 bytes each, before the rows of a
// clear RGBA picture of `side`. Each costs the reader the building of its tables.
std::string EmptyBlocksPng(int side, std::size_t blocks);
// Hostile: clear RGBA of `side`, whose data repeats one byte in matches a byte back, broken by a literal every `every`
// bytes, so that its rows hold only a few dozen times its data.
std::string InterruptedRunsPng(int side, int every);
// Hostile: `bytes` of private chunks before the image data.
std::string WithPrivateChunks(std::string_view png, std::size_t bytes);
