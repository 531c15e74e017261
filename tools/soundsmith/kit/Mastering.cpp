/*
 * Brings a finished clip to a wanted loudness and tidies its ends. A one-shot loses its rumble, is
 * levelled and then trimmed, while a loop has its tail folded onto its start before levelling.
 * Level scales by the loudest 0.2 s and then limits the peaks, so a very peaky clip ends up
 * quieter than asked.
 */
#include "kit/Mastering.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace
{
constexpr double Ceiling = -2;    // dB
constexpr double Inaudible = -62; // dB

double ToGain(double decibels)
{
    return std::pow(10, decibels / 20);
}

double PeakAt(const Clip& clip, std::size_t frame)
{
    double peak = 0;
    for (const Signal& channel : clip.channels)
        peak = std::max(peak, std::abs(channel.samples[frame]));
    return peak;
}

double LoudestRms(const Clip& clip)
{
    const std::vector<double> heard = clip.Mono().HighPass(120).samples;
    const std::size_t window = ToFrames(0.2);
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < heard.size(); ++i)
    {
        energy += std::pow(heard[i], 2) - (i < window ? 0 : std::pow(heard[i - window], 2));
        most = std::max(most, energy);
    }
    // Divides by the whole window even for a shorter clip: a steady 0.05 s counts as half as loud.
    return std::sqrt(most / static_cast<double>(window));
}

// Lets the gain recover only gradually after each dip. It goes round twice, so that a loop's ends agree.
template <class Iterator>
void Ease(Iterator first, Iterator last, double seconds)
{
    const double recovery = 1 / (seconds * SampleRate);
    double gain = 1;
    for (int lap = 0; lap < 2; ++lap)
        for (Iterator it = first; it != last; ++it)
            *it = gain = std::min(*it, gain + (1 - gain) * recovery);
}

void Limit(Clip& clip)
{
    const double ceiling = ToGain(Ceiling);
    std::vector<double> gains(clip.Frames());
    for (std::size_t i = 0; i < gains.size(); ++i)
        gains[i] = ceiling / std::max(ceiling, PeakAt(clip, i));
    Ease(gains.begin(), gains.end(), 0.04);
    // Run backwards, the same easing lowers the gain shortly before a peak. Neither pass raises a
    // gain above its own limit, so the ceiling holds.
    Ease(gains.rbegin(), gains.rend(), 0.002);
    for (Signal& channel : clip.channels)
        std::ranges::transform(channel.samples, gains, channel.samples.begin(), std::multiplies());
}

void Level(Clip& clip, double loudness)
{
    const double rms = LoudestRms(clip);
    if (!(rms > 0))
        throw std::runtime_error("a clip is silent");
    for (Signal& channel : clip.channels)
        channel = channel.Shaped(ToGain(loudness) / rms);
    Limit(clip);
}

void RemoveRumble(Clip& clip)
{
    for (Signal& channel : clip.channels)
        channel = channel.HighPass(35);
}

void TrimAndFade(Clip& clip)
{
    std::size_t frames = clip.Frames();
    // The threshold is absolute, so this must come after Level. At least one frame stays.
    while (frames > 1 && PeakAt(clip, frames - 1) < ToGain(Inaudible))
        --frames;
    const double end = ToSeconds(frames - 1);
    for (Signal& channel : clip.channels)
    {
        channel.samples.resize(frames);
        channel = channel.Shaped(Line({{0, 0}, {0.001, 1}, {end * 0.9, 1}, {end, 0}}));
    }
}

void Fold(Signal& signal, std::size_t frames)
{
    // With a 12 s loop, a sound at 12.5 s is added at 0.5 s. A tail longer than the loop wraps
    // round again.
    for (std::size_t i = frames; i < signal.samples.size(); ++i)
        signal.samples[i % frames] += signal.samples[i];
    signal.samples.resize(frames);
}
} // namespace

Clip MasterOneShot(Clip clip, double loudness)
{
    RemoveRumble(clip);
    Level(clip, loudness);
    TrimAndFade(clip);
    return clip;
}

Clip MasterLoop(Clip clip, double loudness, double seconds)
{
    RemoveRumble(clip); // before the fold: a filter that starts from rest would leave a step at the seam
    for (Signal& channel : clip.channels)
        Fold(channel, ToFrames(seconds));
    // Comes after the fold, because the added tail changes both loudness and peaks. A loop gets no
    // fade, which would be heard at the seam.
    Level(clip, loudness);
    return clip;
}
