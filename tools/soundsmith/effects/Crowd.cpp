/*
 * Builds crowd sounds from many synthetic voices, claps and whistles strewn across a stereo clip.
 * Each public function makes a Crowd with its own seed, fills it through Roar, Call, Clap and
 * Whistle, and finishes with Heard, which sets the sum in the stands. All chance comes from the
 * crowd's one Dice, so a sound is repeatable, but an added or moved roll changes what is rolled
 * after it.
 */
#include "effects/Crowd.h"

#include "kit/Dice.h"
#include "kit/Room.h"
#include "kit/Sources.h"

#include <array>

namespace
{
// The three lowest resonances of the mouth, in Hz.
using Vowel = std::array<double, 3>;
constexpr Vowel Ah{780, 1250, 2600}, Eh{600, 1850, 2600}, Ee{360, 2200, 2950}, Aw{560, 880, 2500}, Oo{380, 850, 2350};
// The order matters: CrowdCheer takes only the first three, Ah, Eh and Aw, while CrowdMurmur goes
// through all five.
constexpr std::array Vowels{Ah, Eh, Aw, Ee, Oo};

// The stands, filled one spectator at a time, each in a seat and with a voice of their own.
class Crowd
{
public:
    explicit Crowd(std::uint32_t seed) : m_Dice(seed) {}

    double Roll(double low, double high) { return m_Dice.Between(low, high); }
    Clip Heard() const { return In(Stands, m_Clip); }

    void Call(double at, const Vowel& vowel, double seconds, const Curve& hz, const Curve& effort)
    {
        const double quaver = Roll(4, 9);
        // Scales the three resonances alike, so that the vowel stays the same while the speaker
        // changes.
        const double mouthSize = Roll(0.88, 1.2);
        const Signal throat = Saw(seconds, Wobble(hz, 0.018, quaver)).Add(Noise(seconds, m_Dice.Seed()), 0.55);
        Signal voice;
        for (double gain = 1; double resonance : vowel)
        {
            voice.Add(throat.BandPass(resonance * mouthSize, 5), gain);
            gain *= 0.65;
        }
        Seat(voice.LowPass(4500).Shaped(effort), 1, at);
    }

    void Clap(double at, double gain)
    {
        const double hz = Roll(900, 2600);
        Seat(Tap(0.05, hz, m_Dice.Seed()), gain, at);
    }

    void Whistle(double at, double gain)
    {
        const double hz = Roll(1900, 2700);
        Seat(Sine(0.6, Line({{0, hz * 0.7}, {0.15, hz}, {0.4, hz * 1.04}, {0.6, hz * 0.75}})).Shaped(Arch(0.6)), gain,
             at);
    }

    // Those too far away to be told apart.
    void Roar(double at, double seconds, const Curve& hz, const Curve& effort)
    {
        // Two noises with seeds of their own, one towards each side, make the roar wide.
        for (double pan : {0.1, 0.9})
            m_Clip.AddPanned(Noise(seconds, m_Dice.Seed()).BandPass(hz, 1).LowPass(3500).Shaped(effort), pan, 1, at);
    }

private:
    void Seat(const Signal& signal, double gain, double at)
    {
        // Rolled in a statement of its own, so that place and strength are drawn in a fixed order.
        const double pan = Roll(0, 1);
        m_Clip.AddPanned(signal, pan, gain * Roll(0.4, 1), at);
    }

    Dice m_Dice;
    Clip m_Clip{Signal{}, Signal{}};
};
} // namespace

Clip CrowdCheer()
{
    Crowd crowd(1);
    crowd.Roar(0, 2.4, Line({{0, 650}, {0.4, 1200}, {2.4, 850}}), Line({{0, 0}, {0.18, 1.6}, {1, 1.3}, {2.4, 0}}));
    for (std::size_t fan = 0; fan < 64; ++fan)
    {
        const double hz = crowd.Roll(190, 540);
        const double seconds = crowd.Roll(0.9, 2.1);
        // Line needs its times in order: with seconds at 0.9 or more, the third point is at 0.54
        // or later, after the one at 0.22.
        const Curve pitch = Line({{0, hz * 0.72}, {0.22, hz}, {seconds * 0.6, hz * 1.04}, {seconds, hz * 0.8}});
        const Curve effort = Line({{0, 0}, {0.1, 1}, {seconds * 0.5, 0.8}, {seconds, 0}});
        crowd.Call(crowd.Roll(0, 0.25), Vowels[fan % 3], seconds, pitch, effort);
    }
    // Steps average 11 ms, which makes about 200 claps, strongest at 1.25 s where the arch peaks.
    for (double at = 0.25; at < 2.5; at += crowd.Roll(0, 0.022))
        crowd.Clap(at, 1.5 * Arch(2.5)(at));
    for (double at : {0.3, 0.65, 1.2})
        crowd.Whistle(at, 0.3);
    return crowd.Heard();
}

Clip CrowdGroan()
{
    Crowd crowd(2);
    crowd.Roar(0, 1.6, Line({{0, 750}, {1.6, 380}}), Line({{0, 0}, {0.2, 1}, {1.6, 0}}));
    for (int fan = 0; fan < 56; ++fan)
    {
        const double hz = crowd.Roll(150, 340);
        const double seconds = crowd.Roll(1, 1.6);
        const Curve pitch = Line({{0, hz * 0.9}, {0.18, hz * 1.05}, {seconds, hz * 0.58}});
        const Curve effort = Line({{0, 0}, {0.15, 1}, {seconds * 0.55, 0.7}, {seconds, 0}});
        crowd.Call(crowd.Roll(0, 0.15), fan % 4 == 0 ? Oo : Aw, seconds, pitch, effort);
    }
    return crowd.Heard();
}

Clip CrowdMurmur()
{
    Crowd crowd(3);
    // Two overlapping arches are a sine and a cosine, whose squares add up to 1. The last roar
    // runs from 11 to 13 s, and its second half, once folded back, fills out the first second.
    for (int at = 0; at < CrowdLoopSeconds; ++at) // arches that overlap by half add up to a steady power
        crowd.Roar(at, 2, 620, [arch = Arch(2)](double t) { return 0.5 * arch(t); });
    // At 0.24 s on average, about 22 syllables sound at once.
    for (std::size_t syllable = 0; syllable < 1100; ++syllable)
    {
        const double hz = crowd.Roll(105, 290);
        const double seconds = crowd.Roll(0.12, 0.36);
        const Curve pitch = Settle(hz, hz * crowd.Roll(0.8, 1.2), seconds * 2);
        crowd.Call(crowd.Roll(0, CrowdLoopSeconds), Vowels[syllable % Vowels.size()], seconds, pitch, Arch(seconds));
    }
    for (double at = 0; at < CrowdLoopSeconds; at += crowd.Roll(0.03, 0.35))
        crowd.Clap(at, 0.5);
    for (double at : {2.7, 8.1})
        crowd.Whistle(at, 0.04);
    return crowd.Heard();
}
