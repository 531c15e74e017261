/*
 * Works out a curve's value at a given time from the two keys around it, blended by the ease of
 * the later key. Ease::Smooth also takes the neighbouring keys into account through Slope.
 */
#include "engine/animation/Curve.h"

float Eased(Ease ease, float t)
{
    constexpr float Overshoot = 1.70158f; // a tenth of the way
    switch (ease)
    {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    // In, mirrored: at t = 0.25, In(0.75) is 0.5625, so the result is 0.4375.
    case Ease::Out: return 1 - Eased(Ease::In, 1 - t);
    case Ease::Smooth:
    case Ease::InOut: return SmoothStep(t);
    // Dips below zero first: about -0.088 at t = 0.5.
    case Ease::InBack: return t * t * ((Overshoot + 1) * t - Overshoot);
    case Ease::OutBack: return 1 - Eased(Ease::InBack, 1 - t);
    case Ease::Step: break;
    }
    return t < 1 ? 0 : 1;
}

Vec4 Curve::Sample(float time) const
{
    if (m_Keys.empty())
        return {};
    // Finds the first key after the time, so keys must be sorted. Times outside the keys get the
    // nearest end's value; otherwise from.time <= time < to.time, and the span cannot be zero.
    const std::size_t next = std::ranges::upper_bound(m_Keys, time, {}, &Keyframe::time) - m_Keys.begin();
    if (next == 0 || next == m_Keys.size())
        return next == 0 ? m_Keys.front().value : m_Keys.back().value;

    const Keyframe &from = m_Keys[next - 1], &to = m_Keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const Vec4 eased = from.value + (to.value - from.value) * Eased(to.ease, t);
    if (to.ease != Ease::Smooth)
        return eased;
    // The eased part is the Hermite curve with flat ends. This adds the slopes and vanishes at t =
    // 0 and 1, so the keys are still met exactly.
    return eased + (Slope(next - 1) * (1 - t) - Slope(next) * t) * (span * t * (1 - t)); // cubic Hermite
}

// The harmonic mean of the slopes on either side, and flat at a turning point: such a spline cannot overshoot.
Vec4 Curve::Slope(std::size_t index) const
{
    if (index == 0 || index + 1 == m_Keys.size())
        return {};
    const auto between = [](const Keyframe& a, const Keyframe& b) {
        return (b.value - a.value) / std::max(b.time - a.time, 1e-6f);
    };
    const Vec4 before = between(m_Keys[index - 1], m_Keys[index]), after = between(m_Keys[index], m_Keys[index + 1]);
    Vec4 slope;
    // Slopes 1 and 3 give 2 * 3 / 4 = 1.5. Opposite signs or a zero fail the test, which also
    // rules out a zero divisor.
    for (int i = 0; i < 4; ++i)
        if (before[i] * after[i] > 0)
            slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    return slope;
}
