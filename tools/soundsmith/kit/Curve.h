#pragma once

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

// A value that changes with the time in seconds: a pitch, a cut-off or a gain. A plain number is a flat curve.
class Curve
{
public:
    Curve(double value) : m_Function([value](double) { return value; }) {}
    template <std::invocable<double> Function>
    Curve(Function function) : m_Function(std::move(function))
    {
    }

    double operator()(double seconds) const { return m_Function(seconds); }

private:
    std::function<double(double)> m_Function;
};

struct Point
{
    double seconds;
    double value;
};

Curve Line(std::vector<Point> points);                // joins the points and holds the last value
Curve Settle(double from, double to, double seconds); // exponential; 95 % of the way there after `seconds`
Curve Struck(double seconds);                         // a 1 ms rise, then down by 60 dB over `seconds`
Curve Arch(double seconds);                           // half a sine wave: from silence to silence
Curve Wobble(Curve centre, double depth, double hz);  // vibrato or tremolo; `depth` is a fraction of the centre
