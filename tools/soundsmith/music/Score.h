#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

// One player of the band.
struct Player
{
    int channel;
    int program;       // General MIDI, from 0
    int volume;        // 0 to 127
    int pan;           // 0 left, 64 centre, 127 right
    int reverb;        // 0 to 127
    int transpose = 0; // semitones from the written pitch
};

// One piece of the drum kit.
struct Drum
{
    int key;
    int velocity;
};

struct Note
{
    Player player;
    int key;
    int velocity;
    double start; // seconds
    double end;
};

// Music written on a grid of sixteenth notes, one string to a bar of four beats.
class Score
{
public:
    using Bars = std::initializer_list<std::string_view>;

    // `swing` delays every second sixteenth by that fraction of a sixteenth.
    explicit Score(double beatsPerMinute, double swing = 0);

    // Steps are parted by spaces: "F#4" is a note (C4 is middle C), "C4+E4" a chord, "-" holds and "." rests.
    void Play(const Player& player, int firstBar, Bars bars);
    // One character to a step: "x" is a hit, "o" a soft one and "." a rest.
    void Beat(const Drum& drum, int firstBar, std::string_view pattern, int barCount = 1);

    double SecondsOf(int barCount) const;
    const std::vector<Note>& Notes() const { return m_Notes; }

private:
    void PlayBar(const Player& player, int bar, std::string_view text);
    double TimeOf(int step) const;

    double m_StepSeconds;
    double m_Swing;
    std::vector<Note> m_Notes;
};
