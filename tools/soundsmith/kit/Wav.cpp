/*
 * Builds a whole WAV file in memory as nested chunks, then writes it in one go. Format describes
 * the samples that Interleaved packs, and both rely on SampleBytes, so the two must change
 * together.
 */
#include "kit/Wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace
{
constexpr std::size_t SampleBytes = 2;

// Lowest byte first, whatever the machine's own order; higher bytes are dropped. 44100 in four
// bytes is 44 AC 00 00 in hex.
std::string LittleEndian(std::size_t value, std::size_t bytes)
{
    std::string text;
    for (std::size_t i = 0; i < bytes; ++i)
        text += static_cast<char>(value >> (8 * i));
    return text;
}

std::string Chunk(const std::string& tag, const std::string& body)
{
    // The size leaves out the eight bytes of tag and size. Bodies here have even lengths, so no
    // padding byte is needed.
    return tag + LittleEndian(body.size(), 4) + body;
}

std::string Format(std::size_t channels)
{
    constexpr std::size_t Pcm = 1;
    const std::size_t frameBytes = channels * SampleBytes;
    return LittleEndian(Pcm, 2) + LittleEndian(channels, 2) + LittleEndian(SampleRate, 4) +
           LittleEndian(SampleRate * frameBytes, 4) + LittleEndian(frameBytes, 2) + LittleEndian(8 * SampleBytes, 2);
}

std::string Interleaved(const Clip& clip)
{
    std::string data;
    // The first channel sets the length, so the others must be at least as long.
    for (std::size_t i = 0; i < clip.Frames(); ++i)
        for (const Signal& channel : clip.channels)
        {
            // Clamping first keeps an overshoot from wrapping round to the opposite sign. A
            // negative sample keeps its two's complement in the low two bytes: -1 is FF FF.
            const long sample = std::lround(std::clamp(channel.samples[i], -1.0, 1.0) * 32767);
            data += LittleEndian(static_cast<std::size_t>(sample), SampleBytes);
        }
    return data;
}
} // namespace

void WriteWav(const std::filesystem::path& path, const Clip& clip)
{
    std::ofstream file(path, std::ios::binary);
    file << Chunk("RIFF", "WAVE" + Chunk("fmt ", Format(clip.channels.size())) + Chunk("data", Interleaved(clip)));
    // Closing flushes the buffer, so the check below also catches a disk that fills up at the last
    // moment, besides a file that never opened.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}
