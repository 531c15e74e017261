/*
 * Makes curves as closures that hold their settings by value, so they stay usable after the call
 * that made them.
 */
#include "kit/Curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

Curve Line(std::vector<Point> points)
{
    return [points = std::move(points)](double t) {
        // Finds the first point later than t. The points must be in order of time, and there must
        // be at least one.
        const auto next = std::ranges::upper_bound(points, t, {}, &Point::seconds);
        if (next == points.begin())
            return next->value;
        const Point& last = *std::prev(next);
        if (next == points.end())
            return last.value;
        return std::lerp(last.value, next->value, (t - last.seconds) / (next->seconds - last.seconds));
    };
}

Curve Settle(double from, double to, double seconds)
{
    return [=](double t) { return to + (from - to) * std::exp(-3 * t / seconds); };
}

Curve Struck(double seconds)
{
    return [=](double t) { return std::min(t * 1000, 1.0) * std::exp(-std::log(1000.0) * t / seconds); };
}

Curve Arch(double seconds)
{
    // Past the end, min holds the curve at about 0 instead of letting the sine go negative.
    return [=](double t) { return std::sin(std::numbers::pi * std::min(t / seconds, 1.0)); };
}

Curve Wobble(Curve centre, double depth, double hz)
{
    return [=](double t) { return centre(t) * (1 + depth * std::sin(2 * std::numbers::pi * hz * t)); };
}
