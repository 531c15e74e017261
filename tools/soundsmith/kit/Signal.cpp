/*
 * Mixes, filters and shapes sampled sound. The processing steps of a signal work on a copy and
 * return it, while Add and AddPanned change their target in place. The three pass methods all go
 * through Filtered, which walks the samples with one Filter, retunes it on the way and picks one
 * of its outputs. Curves are read at the time since the signal's first sample.
 */
#include "kit/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// A state-variable filter, which unlike a biquad stays stable while its cut-off sweeps.
class Filter
{
public:
    struct Outputs
    {
        double low, band, high;
    };

    explicit Filter(double q) : m_Damping(1 / q) {}

    void Tune(double hz)
    {
        // The cut-off must stay below half the sample rate, 22050 Hz, where the tangent has its
        // pole.
        m_Slope = std::tan(std::numbers::pi * hz / SampleRate);
        m_Scale = 1 / (1 + m_Slope * (m_Slope + m_Damping));
    }

    Outputs Step(double input)
    {
        // Solves both integrators for the current frame together, so the feedback needs no sample
        // of delay. Each state then becomes twice its output less its old value.
        const double band = (m_Band + m_Slope * (input - m_Low)) * m_Scale;
        const double low = m_Low + m_Slope * band;
        m_Band = 2 * band - m_Band;
        m_Low = 2 * low - m_Low;
        // Scaling the band by the damping gives it unit gain at the centre; the three outputs add
        // up to the input.
        return {low, band * m_Damping, input - band * m_Damping - low};
    }

private:
    double m_Damping;
    double m_Slope = 0, m_Scale = 0, m_Band = 0, m_Low = 0;
};

constexpr double FlatQ = std::numbers::sqrt2 / 2;

Signal Filtered(Signal signal, const Curve& hz, double q, double Filter::Outputs::*output)
{
    constexpr std::size_t FramesPerTuning = 32;
    Filter filter(q);
    for (std::size_t i = 0; i < signal.samples.size(); ++i)
    {
        // Frame 0 counts, so the filter is tuned before its first step.
        if (i % FramesPerTuning == 0)
            filter.Tune(hz(ToSeconds(i)));
        signal.samples[i] = filter.Step(signal.samples[i]).*output;
    }
    return signal;
}
} // namespace

std::size_t ToFrames(double seconds)
{
    // Rounds to the nearest frame, so 0.7 s gives 30870 even if the product falls a hair short.
    // Negative times have no frame.
    return static_cast<std::size_t>(std::llround(seconds * SampleRate));
}

double ToSeconds(std::size_t frames)
{
    return static_cast<double>(frames) / SampleRate;
}

Signal& Signal::Add(const Signal& other, double gain, double atSeconds)
{
    const std::size_t start = ToFrames(atSeconds);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i)
        samples[start + i] += other.samples[i] * gain;
    return *this;
}

Signal Signal::Shaped(const Curve& gain) const
{
    Signal shaped = *this;
    for (std::size_t i = 0; i < samples.size(); ++i)
        shaped.samples[i] *= gain(ToSeconds(i));
    return shaped;
}

Signal Signal::LowPass(const Curve& hz) const
{
    return Filtered(*this, hz, FlatQ, &Filter::Outputs::low);
}

Signal Signal::HighPass(const Curve& hz) const
{
    return Filtered(*this, hz, FlatQ, &Filter::Outputs::high);
}

Signal Signal::BandPass(const Curve& hz, double q) const
{
    return Filtered(*this, hz, q, &Filter::Outputs::band);
}

Signal Signal::Driven(double drive) const
{
    // Dividing by tanh(drive) keeps full scale at 1: with a drive of 2, 0.5 becomes 0.76 / 0.96 =
    // 0.79. The drive must not be 0.
    Signal driven = *this;
    for (double& sample : driven.samples)
        sample = std::tanh(sample * drive) / std::tanh(drive);
    return driven;
}

Signal Clip::Mono() const
{
    Signal mono;
    for (const Signal& channel : channels)
        mono.Add(channel, 1 / static_cast<double>(channels.size()));
    return mono;
}

void Clip::AddPanned(const Signal& signal, double pan, double gain, double atSeconds)
{
    // Square roots keep the power constant across the pan: 0.5 gives both sides 0.71, whose
    // squares add up to 1.
    channels.at(0).Add(signal, gain * std::sqrt(1 - pan), atSeconds);
    channels.at(1).Add(signal, gain * std::sqrt(pan), atSeconds);
}
