/*
 * Checks the sounds that audio.json lists: each must be there, differ from the others, be loud
 * enough without clipping, and start and end without a click. ReadWav splits a file into channels
 * of samples from -1 to 1, and each channel is then judged as a loop or as a sound that plays
 * once.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace
{
using Channel = std::vector<double>;

const std::filesystem::path kResources = ZARVY_RESOURCE_DIR;

struct ListedSound
{
    std::string file;
    bool looped;
};

std::vector<ListedSound> ListedSounds()
{
    const auto lists = nlohmann::json::parse(std::ifstream(kResources / "audio.json"));
    std::vector<ListedSound> sounds;
    // Ambient sounds loop without being asked, so they need no "looped" key; in the other lists a
    // missing one throws.
    for (const std::string list : {"sounds", "music", "ambient"})
        for (const auto& entry : lists.at(list))
            sounds.push_back({entry.at("file"), list == "ambient" || entry.at("looped").get<bool>()});
    return sounds;
}

// No channels when the file is missing.
std::vector<Channel> ReadWav(const std::string& name)
{
    // Expects 16-bit little-endian samples right after a header of 44 bytes; whatever follows is
    // read as sound. Channels alternate, so in stereo samples 0, 2 and 4 go to the first. The
    // bytes 00 80 give -32768, which is -1.0.
    constexpr std::size_t kHeaderBytes = 44, kChannelCountAt = 22;
    std::ifstream file(kResources / name, std::ios::binary);
    const std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(file), {});
    std::vector<Channel> channels(bytes.size() > kHeaderBytes ? bytes[kChannelCountAt] : 0);
    for (std::size_t at = kHeaderBytes, sample = 0; at + 1 < bytes.size(); at += 2, ++sample)
        channels[sample % channels.size()].push_back(static_cast<std::int16_t>(bytes[at] | bytes[at + 1] << 8) /
                                                     32768.0);
    return channels;
}

double Peak(std::span<const double> samples)
{
    // The projection only ranks the samples and max returns the original, so the sign must still
    // go: 0.5 and -0.8 give -0.8, then 0.8. There must be at least one sample.
    return std::abs(std::ranges::max(samples, {}, [](double sample) { return std::abs(sample); }));
}

double Rms(std::span<const double> samples)
{
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return std::sqrt(energy / static_cast<double>(samples.size()));
}

void ExpectQuietEnds(std::span<const double> samples)
{
    EXPECT_LT(Peak(samples.first(1)), 0.001);
    EXPECT_LT(Peak(samples.last(44)), 0.003) << "cut off while it still sounds";
}

void ExpectSeamless(std::span<const double> samples)
{
    const auto head = samples.first(2205), tail = samples.last(2205);
    Channel steps(tail.size());
    // The first result is a plain copy of the first sample and not a step, which is why it is left
    // out below.
    std::adjacent_difference(tail.begin(), tail.end(), steps.begin());
    // The jump from the last sample back to the first may be at most about three times a usual
    // step: with steps of 0.01 it must stay below 0.03.
    EXPECT_LT(std::abs(head.front() - tail.back()), 3 * Rms(std::span(steps).subspan(1))) << "a click at the seam";
    // The quieter end must keep more than a third of the overall level, so a loop at 0.3 needs
    // over 0.1 at both ends.
    EXPECT_GT(std::min(Rms(head), Rms(tail)), Rms(samples) / 3) << "a hole at the seam";
}
} // namespace

TEST(Sounds, EveryListedSoundIsItsOwnAudibleUnclippedAndFreeOfClicks)
{
    std::set<std::vector<Channel>> heard;
    for (const ListedSound& sound : ListedSounds())
    {
        SCOPED_TRACE(sound.file);
        const std::vector<Channel> channels = ReadWav(sound.file);
        ASSERT_FALSE(channels.empty());
        EXPECT_TRUE(heard.insert(channels).second) << "the same as another sound";
        for (const Channel& channel : channels)
        {
            ASSERT_GT(Rms(channel), 0.01);
            EXPECT_LT(Peak(channel), 0.9);
            sound.looped ? ExpectSeamless(channel) : ExpectQuietEnds(channel);
        }
    }
    // With empty lists the loop above would check nothing and pass.
    EXPECT_FALSE(heard.empty());
}
