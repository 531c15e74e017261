#include "kit/Room.h"

#include <cmath>

namespace
{
// In frames, and all prime, so that the echoes do not pile up into a pitch.
constexpr std::size_t WallDelays[] = {1103, 1229, 1361, 1493, 1637, 1777, 1931, 2081};
constexpr std::size_t ScatterDelays[] = {149, 277, 431, 593};
constexpr std::size_t StereoSpread = 37;

// Sound that goes to and fro between two walls and loses treble on each trip.
Signal Reflected(const Signal& dry, std::size_t delay, double decaySeconds)
{
    const double feedback = std::pow(0.001, ToSeconds(delay) / decaySeconds);
    Signal wet{std::vector<double>(dry.samples.size())};
    double dulled = 0;
    for (std::size_t i = delay; i < wet.samples.size(); ++i)
    {
        dulled += 0.55 * (dry.samples[i - delay] + feedback * wet.samples[i - delay] - dulled);
        wet.samples[i] = dulled;
    }
    return wet;
}

// An all-pass filter: smears single echoes into a wash without colouring them.
Signal Scattered(const Signal& input, std::size_t delay)
{
    constexpr double Gain = 0.6;
    Signal output = input.Shaped(-Gain);
    for (std::size_t i = delay; i < output.samples.size(); ++i)
        output.samples[i] += input.samples[i - delay] + Gain * output.samples[i - delay];
    return output;
}

Signal Echo(const Signal& dry, double decaySeconds, std::size_t extraDelay)
{
    Signal echo;
    for (std::size_t delay : WallDelays)
        echo.Add(Reflected(dry, delay + extraDelay, decaySeconds), 0.25);
    for (std::size_t delay : ScatterDelays)
        echo = Scattered(echo, delay + extraDelay);
    return echo.HighPass(180);
}
} // namespace

Clip In(const Room& room, Clip clip)
{
    std::size_t extraDelay = 0;
    for (Signal& channel : clip.channels)
    {
        channel.samples.resize(channel.samples.size() + ToFrames(room.seconds));
        channel.Add(Echo(channel, room.seconds, extraDelay), room.wet);
        extraDelay += StereoSpread;
    }
    return clip;
}
