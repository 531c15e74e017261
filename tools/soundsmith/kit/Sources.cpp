#include "kit/Sources.h"

#include "kit/Dice.h"

#include <cmath>
#include <numbers>

namespace
{
// `wave` is given the phase and its step per frame, both in cycles.
template <class Wave>
Signal Oscillate(double seconds, const Curve& hz, Wave wave)
{
    Signal signal{std::vector<double>(ToFrames(seconds))};
    double phase = 0;
    for (std::size_t i = 0; i < signal.samples.size(); ++i)
    {
        const double step = hz(ToSeconds(i)) / SampleRate;
        signal.samples[i] = wave(phase, step);
        phase += step;
        if (phase >= 1)
            phase -= 1;
    }
    return signal;
}

// The corners of the drop are rounded over one frame each; a sharp drop would alias into stray whistles.
double SawWave(double phase, double step)
{
    const double ramp = 2 * phase - 1;
    if (phase < step)
        return ramp + std::pow(1 - phase / step, 2);
    if (phase > 1 - step)
        return ramp - std::pow(1 - (1 - phase) / step, 2);
    return ramp;
}
} // namespace

Signal Sine(double seconds, const Curve& hz)
{
    return Oscillate(seconds, hz, [](double phase, double) { return std::sin(2 * std::numbers::pi * phase); });
}

Signal Saw(double seconds, const Curve& hz)
{
    return Oscillate(seconds, hz, SawWave);
}

Signal Noise(double seconds, std::uint32_t seed)
{
    Dice dice(seed);
    Signal signal{std::vector<double>(ToFrames(seconds))};
    for (double& sample : signal.samples)
        sample = dice.Between(-1, 1);
    return signal;
}

Signal Thump(double seconds, double fromHz, double toHz)
{
    return Sine(seconds, Settle(fromHz, toHz, seconds / 4)).Shaped(Struck(seconds));
}

Signal Tap(double seconds, double hz, std::uint32_t seed)
{
    const double makeUp = std::sqrt(8000 / hz); // a lower band is narrower and lets less of the noise through
    return Noise(seconds, seed)
        .BandPass(hz, 1.2)
        .LowPass(std::fmin(hz * 3, 15000))
        .Shaped(Struck(seconds))
        .Shaped(makeUp);
}

Signal Whoosh(double seconds, double fromHz, double toHz, std::uint32_t seed)
{
    const Signal air = Noise(seconds, seed).BandPass(Line({{0, fromHz}, {seconds, toHz}}), 2.5).LowPass(7000);
    return air.Shaped(Arch(seconds)).Shaped(Arch(seconds)).Shaped(3);
}

Signal Ring(double hz, std::initializer_list<Mode> modes)
{
    Signal signal;
    for (const Mode& mode : modes)
        signal.Add(Sine(mode.seconds, hz * mode.ratio).Shaped(Struck(mode.seconds)), mode.gain);
    return signal;
}
