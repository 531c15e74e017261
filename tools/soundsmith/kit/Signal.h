#pragma once

#include "kit/Curve.h"

#include <cstddef>
#include <vector>

constexpr int SampleRate = 44100;

std::size_t ToFrames(double seconds);
double ToSeconds(std::size_t frames);

// One channel of sound; full scale is 1. The processing steps return a new signal, so that they chain.
struct Signal
{
    Signal& Add(const Signal& other, double gain = 1, double atSeconds = 0); // mixes in, growing to fit

    Signal Shaped(const Curve& gain) const;
    Signal LowPass(const Curve& hz) const;
    Signal HighPass(const Curve& hz) const;
    Signal BandPass(const Curve& hz, double q) const; // unit gain at the centre; a higher q is narrower
    Signal Driven(double drive) const;                // soft saturation: gives a thump overtones that a phone can play

    std::vector<double> samples;
};

// What becomes one file: a mono signal or a stereo pair.
struct Clip
{
    Clip(Signal mono) : channels{std::move(mono)} {}
    Clip(Signal left, Signal right) : channels{std::move(left), std::move(right)} {}

    std::size_t Frames() const { return channels.front().samples.size(); }
    Signal Mono() const;
    void AddPanned(const Signal& signal, double pan, double gain, double atSeconds); // stereo only; pan 0 left, 1 right

    std::vector<Signal> channels;
};
