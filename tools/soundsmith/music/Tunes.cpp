#include "music/Tunes.h"

#include "music/Band.h"
#include "music/Players.h"

#include <string>

namespace soundsmith
{
namespace
{
constexpr double kTempo = 112; // a beat is a whole number of frames, so the loop keeps time
constexpr double kSwing = 0.14;
constexpr int kBarCount = 24;

void FunkDrums(Score& score, int bar)
{
    score.Beat(kKick, bar, "x..o..x...x.....", 4);
    score.Beat(kSnare, bar, "....x..o.o..x...", 3);
    score.Beat(kSnare, bar + 3, "....x..o.o..xoxx");
    score.Beat(kClap, bar, "....x.......x...", 4);
    score.Beat(kHiHat, bar, "xoxoxoxoxoxoxo..", 4);
    score.Beat(kOpenHat, bar, "..............x.", 4);
}

// G7 | C9: the two bars with which both halves of the hook begin.
void HookOpening(Score& score, int bar, const Player& lead)
{
    for (const Player& player : {lead, kSaxophone})
        score.Play(player, bar, {"G4 . G4 . Bb4 B4 . D5 - . E5 . D5 - - .", ". . G5 - . E5 . D5 E5 - D5 . Bb4 - G4 ."});
    score.Play(kBass, bar, {"G1 - . G2 . . G1 . . F2 G2 . D2 . B1 .", "C2 - . C3 . . C2 . . Bb2 C3 . G2 . F2 D2"});
    score.Play(kClavinet, bar,
               {"G3 . B3+F4 G3 . B3+F4 . G3 . G3 B3+F4 . G3 . D4+F4 .",
                "G3 . Bb3+E4 G3 . Bb3+E4 . G3 . G3 Bb3+E4 . G3 . D4+E4 ."});
    score.Play(kOrgan, bar, {"B3+D4+F4 - - . . . B3+D4+F4 .", "Bb3+D4+E4 - - . . . Bb3+D4+E4 ."});
}

// G7 | C9 | G7 | F C
void HookQuestion(Score& score, int bar)
{
    FunkDrums(score, bar);
    score.Beat(kCrash, bar, "x");
    HookOpening(score, bar, kLeadBrass);
    for (const Player& player : {kLeadBrass, kSaxophone})
        score.Play(player, bar + 2,
                   {"G4 . G4 . Bb4 B4 . D5 - . E5 . D5 - - .", "F5 - . F5 - . E5 - - . C5 . D5 - - ."});
    score.Play(kBass, bar + 2, {"G1 - . G2 . . G1 . . F2 G2 . D2 . E2 .", "F2 - . F2 - . C2 - - . C2 . D2 . F2 F#2"});
    score.Play(kClavinet, bar + 2,
               {"G3 . B3+F4 G3 . B3+F4 . G3 . G3 B3+F4 . G3 . D4+F4 .",
                "A3+F4 . F3 A3+F4 . F3 G3+E4 . . G3 C4+E4 . G3 . C4+E4 ."});
    score.Play(kOrgan, bar + 2, {"B3+D4+F4 - - . . . B3+D4+F4 .", "A3+C4+F4 - - - - . G3+C4+E4 - - - - - - - - ."});
}

// G7 | C9 | Bb C | G7
void HookAnswer(Score& score, int bar, const Player& lead)
{
    FunkDrums(score, bar);
    score.Beat(kCowbell, bar, "x...x...x..ox...", 4);
    HookOpening(score, bar, lead);
    for (const Player& player : {lead, kSaxophone})
        score.Play(player, bar + 2, {"D5 - . D5 - . F5 . E5 - . E5 - . G5 .", "G5 - - . D5 . F5 G5"});
    score.Play(kBass, bar + 2, {"Bb1 - . Bb2 . . Bb1 . C2 - . C3 . . C2 .", "G1 - - . D2 . F2 G2 . . G1 . A1 . B1 ."});
    score.Play(kClavinet, bar + 2, {"Bb3 . D4+F4 Bb3 . D4+F4 . Bb3 C4 . E4+G4 C4 . E4+G4 . C4", "B3+F4 . G3 . B3+F4"});
    score.Play(kOrgan, bar + 2,
               {"Bb3+D4+F4 - - - - - - . C4+E4+G4 - - - - - - .", "B3+D4+G4 - - . . . . . . D5 F5 D5 C5 Bb4 G4 ."});
}

void ChorusDrums(Score& score, int bar)
{
    score.Beat(kCrash, bar, "x");
    score.Beat(kCrash, bar + 4, "x");
    score.Beat(kKick, bar, "x...x...x...x...", 8);
    score.Beat(kSnare, bar, "....x.......x...", 7);
    score.Beat(kHiHat, bar, "xo..xo..xo..xo..", 7);
    score.Beat(kOpenHat, bar, "..x...x...x...x.", 7);
    score.Beat(kTambourine, bar, "ooxoooxoooxoooxo", 7);
    score.Beat(kSnare, bar + 7, "x..x..x.x.xx....");
    score.Beat(kHighTom, bar + 7, "............xx..");
    score.Beat(kLowTom, bar + 7, "..............xx");
}

void ChorusStabs(Score& score, int bar, const std::string& chord)
{
    score.Play(kBrass, bar, {chord + " . . " + chord + " -"});
    score.Play(kClavinet, bar,
               {". . " + chord + " . . . " + chord + " . . " + chord + " . " + chord + " . . " + chord});
}

// C | D | Bm7 | Em7 | Am7 | Bm7 | C | D: long notes that climb, after the hook's short ones.
void Chorus(Score& score, int bar)
{
    ChorusDrums(score, bar);
    for (const Player& player : {kLeadOrgan, kGlockenspiel})
        score.Play(player, bar,
                   {"E5 - - - - - G5 - - - E5 - D5 - C5 -", "D5 - - - - - A4 - - - . . A4 . B4 C5",
                    "D5 - - - - - F#5 - - - D5 - B4 - A4 -", "B4 - - - - - G4 - - - . . G4 . A4 B4",
                    "C5 - - E5 - - A5 - - - G5 - E5 - C5 -", "D5 - - F#5 - - B5 - - - A5 - F#5 - D5 -",
                    "E5 - - G5 - - C6 - - - B5 - A5 - G5 -", "A5 - . A5 - . A5 . D5 - - -"});
    score.Play(kBass, bar,
               {"C2 - C3 . C2 - C3 C3 C2 - C3 . G2 . C2 .", "D2 - D3 . D2 - D3 D3 D2 - D3 . A2 . C2 .",
                "B1 - B2 . B1 - B2 B2 B1 - B2 . F#2 . D2 .", "E2 - E3 . E2 - E3 E3 E2 - D2 . B1 . G1 .",
                "A1 - A2 . A1 - A2 A2 A1 - A2 . E2 . A1 .", "B1 - B2 . B1 - B2 B2 B1 - B2 . F#2 . B1 .",
                "C2 - C3 . C2 - C3 C3 C2 - C3 . C2 . C#2 .", "D2 - . D2 - . D2 . D2 - . . C2 . A1 ."});
    for (int at = bar;
         const char* chord : {"G3+C4+E4", "A3+D4+F#4", "A3+D4+F#4", "G3+B3+E4", "G3+C4+E4", "A3+D4+F#4", "G3+C4+E4"})
        ChorusStabs(score, at++, chord);
    score.Play(kBrass, bar + 7, {"D4+F#4+A4 - . D4+F#4+A4 - . D4+F#4+A4 . C4+F#4+A4 - - -"});
}

// G | Bb | C | D: the organ calls, the stands clap back, and a roll leads into the hook again.
void Breakdown(Score& score, int bar)
{
    score.Beat(kCrash, bar, "x");
    score.Beat(kKick, bar, "x...x...x...x...", 4);
    score.Beat(kHiHat, bar, "o.x.o.x.o.x.o.x.", 4);
    for (const Drum& drum : {kClap, kLowTom, kTambourine})
        score.Beat(drum, bar, "........x.x..xx.", 3);
    score.Beat(kSnare, bar + 3, "o.o.o.ooooxoxxxx");
    score.Play(kLeadOrgan, bar,
               {"B4+G5 - . D5 F5 . B4+G5 -", "D5+Bb5 - . F5 G5 . D5+Bb5 -", "E5+C6 - . G5 Bb5 . E5+C6 -",
                "F#5+D6 - - - - - - - C6 . A5 . F#5 . D5 ."});
    score.Play(kBass, bar,
               {"G1 - . G1 G2 . G1 - . . . . . . . A1", "Bb1 - . Bb1 Bb2 . Bb1 - . . . . . . . B1",
                "C2 - . C2 C3 . C2 - . . . . . . . C#2", "D2 . D2 . D2 . D2 . D2 D3 C2 C3 A1 A2 F#1 ."});
    score.Play(kBrass, bar + 3, {"D4+F#4+A4 - - - - - - - C4+F#4+A4 - - - - - . ."});
}
} // namespace

Clip MainTune()
{
    Score score(kTempo, kSwing);
    HookQuestion(score, 0);
    HookAnswer(score, 4, kLeadBrass);
    Chorus(score, 8);
    HookAnswer(score, 16, kLeadOrgan);
    Breakdown(score, 20);
    return Perform(score);
}

double MainTuneSeconds()
{
    return Score(kTempo).SecondsOf(kBarCount);
}

// The game fades this in over half a second, so a beat of drums comes before the tune. It follows records and poor
// runs alike, and ends in the key of the main tune, which is queued behind it.
Clip ResultsSting()
{
    Score score(kTempo, kSwing);
    score.Beat(kSnare, 0, "xoxx..x...x..xxx");
    score.Beat(kKick, 0, "....x..x..x..x..x");
    score.Beat(kHiHat, 0, "....x.x.x.x.x.x.");
    score.Beat(kCrash, 1, "x");
    score.Play(kLeadBrass, 0, {". . . . Bb4+D5 - Bb4+D5 Bb4+F5 - . C5+E5 - . C5+E5 C5+F5 .", "B4+D5+G5 - - - - -"});
    score.Play(kOrgan, 0, {". . . . Bb3+D4+F4 - - - - . C4+E4+G4 - - - - .", "B3+D4+G4+A4 - - - - -"});
    score.Play(kBass, 0, {". . . . Bb1 - Bb2 Bb1 - . C2 - . C3 D2 .", "G1 - - - - -"});
    // The cymbal would ring for seconds more, and the main tune waits for it.
    Clip sting = Perform(score);
    for (Signal& channel : sting.channels)
        channel = channel.Shaped(Line({{3.0, 1}, {3.8, 0}}));
    return sting;
}
} // namespace soundsmith
