/*
 * Composes the looping main tune and the results sting by layering parts onto a score, section by
 * section. Each section function takes its first bar and fills a fixed number of bars from there,
 * so MainTune has to place them end to end. Strings for different players share the same grid of
 * steps, and many parts are written to fill each other's gaps. The finished scores go to Perform.
 */
#include "music/Tunes.h"

#include "music/Band.h"
#include "music/Players.h"

#include <string>

namespace
{
// 60 / 112 * 44100 = 23625 frames to the beat. A tempo of 110 would give 24054.5 and let the loop
// point drift off the beat.
constexpr double Tempo = 112; // a beat is a whole number of frames, so the loop keeps time
// Delays the off steps by about 19 ms.
constexpr double Swing = 0.14;
// Must match the sections in MainTune: 4 + 4 + 8 + 4 + 4. It sets the loop length, so a section
// added there has to be counted here.
constexpr int BarCount = 24;

void FunkDrums(Score& score, int bar)
{
    score.Beat(Kick, bar, "x..o..x...x.....", 4);
    // Three bars of the groove; the fourth has its own ending, a short fill.
    score.Beat(Snare, bar, "....x..o.o..x...", 3);
    score.Beat(Snare, bar + 3, "....x..o.o..xoxx");
    score.Beat(Clap, bar, "....x.......x...", 4);
    // Stops before step 14, where the open hat takes over.
    score.Beat(HiHat, bar, "xoxoxoxoxoxoxo..", 4);
    score.Beat(OpenHat, bar, "..............x.", 4);
}

// G7 | C9: the two bars with which both halves of the hook begin.
void HookOpening(Score& score, int bar, const Player& lead)
{
    // The Saxophone reads the same line but is transposed, so it doubles the lead an octave lower.
    for (const Player& player : {lead, Saxophone})
        score.Play(player, bar, {"G4 . G4 . Bb4 B4 . D5 - . E5 . D5 - - .", ". . G5 - . E5 . D5 E5 - D5 . Bb4 - G4 ."});
    score.Play(Bass, bar, {"G1 - . G2 . . G1 . . F2 G2 . D2 . B1 .", "C2 - . C3 . . C2 . . Bb2 C3 . G2 . F2 D2"});
    // The two-note chords are the third and seventh: B and F over G7 slip down a semitone to Bb
    // and E over C9.
    score.Play(Clavinet, bar,
               {"G3 . B3+F4 G3 . B3+F4 . G3 . G3 B3+F4 . G3 . D4+F4 .",
                "G3 . Bb3+E4 G3 . Bb3+E4 . G3 . G3 Bb3+E4 . G3 . D4+E4 ."});
    score.Play(Organ, bar, {"B3+D4+F4 - - . . . B3+D4+F4 .", "Bb3+D4+E4 - - . . . Bb3+D4+E4 ."});
}

// G7 | C9 | G7 | F C
void HookQuestion(Score& score, int bar)
{
    FunkDrums(score, bar);
    score.Beat(Crash, bar, "x");
    HookOpening(score, bar, LeadBrass);
    // HookOpening has filled the first two bars, so everything from here on starts at bar + 2.
    for (const Player& player : {LeadBrass, Saxophone})
        score.Play(player, bar + 2,
                   {"G4 . G4 . Bb4 B4 . D5 - . E5 . D5 - - .", "F5 - . F5 - . E5 - - . C5 . D5 - - ."});
    // The closing F and F# climb by semitones to the G that opens the next section.
    score.Play(Bass, bar + 2, {"G1 - . G2 . . G1 . . F2 G2 . D2 . E2 .", "F2 - . F2 - . C2 - - . C2 . D2 . F2 F#2"});
    score.Play(Clavinet, bar + 2,
               {"G3 . B3+F4 G3 . B3+F4 . G3 . G3 B3+F4 . G3 . D4+F4 .",
                "A3+F4 . F3 A3+F4 . F3 G3+E4 . . G3 C4+E4 . G3 . C4+E4 ."});
    score.Play(Organ, bar + 2, {"B3+D4+F4 - - . . . B3+D4+F4 .", "A3+C4+F4 - - - - . G3+C4+E4 - - - - - - - - ."});
}

// G7 | C9 | Bb C | G7
void HookAnswer(Score& score, int bar, const Player& lead)
{
    FunkDrums(score, bar);
    score.Beat(Cowbell, bar, "x...x...x..ox...", 4);
    HookOpening(score, bar, lead);
    // The second string has only eight steps, which leaves the rest of that bar silent for the
    // Organ's answer from step 9.
    for (const Player& player : {lead, Saxophone})
        score.Play(player, bar + 2, {"D5 - . D5 - . F5 . E5 - . E5 - . G5 .", "G5 - - . D5 . F5 G5"});
    // The last bar walks up G, A, B, towards the C on which the chorus begins.
    score.Play(Bass, bar + 2, {"Bb1 - . Bb2 . . Bb1 . C2 - . C3 . . C2 .", "G1 - - . D2 . F2 G2 . . G1 . A1 . B1 ."});
    score.Play(Clavinet, bar + 2, {"Bb3 . D4+F4 Bb3 . D4+F4 . Bb3 C4 . E4+G4 C4 . E4+G4 . C4", "B3+F4 . G3 . B3+F4"});
    score.Play(Organ, bar + 2,
               {"Bb3+D4+F4 - - - - - - . C4+E4+G4 - - - - - - .", "B3+D4+G4 - - . . . . . . D5 F5 D5 C5 Bb4 G4 ."});
}

void ChorusDrums(Score& score, int bar)
{
    score.Beat(Crash, bar, "x");
    score.Beat(Crash, bar + 4, "x");
    // The kick runs through all eight bars, while the other repeated patterns stop after seven to
    // clear the last bar for the fill.
    score.Beat(Kick, bar, "x...x...x...x...", 8);
    score.Beat(Snare, bar, "....x.......x...", 7);
    score.Beat(HiHat, bar, "xo..xo..xo..xo..", 7);
    score.Beat(OpenHat, bar, "..x...x...x...x.", 7);
    score.Beat(Tambourine, bar, "ooxoooxoooxoooxo", 7);
    // The fill passes down the kit: Snare up to step 11, HighTom on 12 and 13, LowTom on 14 and
    // 15.
    score.Beat(Snare, bar + 7, "x..x..x.x.xx....");
    score.Beat(HighTom, bar + 7, "............xx..");
    score.Beat(LowTom, bar + 7, "..............xx");
}

void ChorusStabs(Score& score, int bar, const std::string& chord)
{
    // Brass strikes on steps 0 and 3, and the Clavinet answers on 2, 6, 9, 11 and 14, so the two
    // never strike together. The joined strings last until Play returns, which is long enough,
    // since the score keeps no text.
    score.Play(Brass, bar, {chord + " . . " + chord + " -"});
    score.Play(Clavinet, bar, {". . " + chord + " . . . " + chord + " . . " + chord + " . " + chord + " . . " + chord});
}

// C | D | Bm7 | Em7 | Am7 | Bm7 | C | D: long notes that climb, after the hook's short ones.
void Chorus(Score& score, int bar)
{
    ChorusDrums(score, bar);
    for (const Player& player : {LeadOrgan, Glockenspiel})
        score.Play(player, bar,
                   {"E5 - - - - - G5 - - - E5 - D5 - C5 -", "D5 - - - - - A4 - - - . . A4 . B4 C5",
                    "D5 - - - - - F#5 - - - D5 - B4 - A4 -", "B4 - - - - - G4 - - - . . G4 . A4 B4",
                    "C5 - - E5 - - A5 - - - G5 - E5 - C5 -", "D5 - - F#5 - - B5 - - - A5 - F#5 - D5 -",
                    "E5 - - G5 - - C6 - - - B5 - A5 - G5 -", "A5 - . A5 - . A5 . D5 - - -"});
    // The bass decides some of the chords: G3+C4+E4 is C over a C, but Am7 over the A of the fifth
    // bar.
    score.Play(Bass, bar,
               {"C2 - C3 . C2 - C3 C3 C2 - C3 . G2 . C2 .", "D2 - D3 . D2 - D3 D3 D2 - D3 . A2 . C2 .",
                "B1 - B2 . B1 - B2 B2 B1 - B2 . F#2 . D2 .", "E2 - E3 . E2 - E3 E3 E2 - D2 . B1 . G1 .",
                "A1 - A2 . A1 - A2 A2 A1 - A2 . E2 . A1 .", "B1 - B2 . B1 - B2 B2 B1 - B2 . F#2 . B1 .",
                "C2 - C3 . C2 - C3 C3 C2 - C3 . C2 . C#2 .", "D2 - . D2 - . D2 . D2 - . . C2 . A1 ."});
    // Seven chords for seven bars; the eighth has its own Brass line below.
    for (int at = bar;
         const char* chord : {"G3+C4+E4", "A3+D4+F#4", "A3+D4+F#4", "G3+B3+E4", "G3+C4+E4", "A3+D4+F#4", "G3+C4+E4"})
        ChorusStabs(score, at++, chord);
    // Steps 0, 3, 6 and 8, the rhythm that melody, bass and Snare share in this bar. Moving one
    // means moving all.
    score.Play(Brass, bar + 7, {"D4+F#4+A4 - . D4+F#4+A4 - . D4+F#4+A4 . C4+F#4+A4 - - -"});
}

// G | Bb | C | D: the organ calls, the stands clap back, and a roll leads into the hook again.
void Breakdown(Score& score, int bar)
{
    score.Beat(Crash, bar, "x");
    score.Beat(Kick, bar, "x...x...x...x...", 4);
    score.Beat(HiHat, bar, "o.x.o.x.o.x.o.x.", 4);
    // The claps fall on steps 8, 10, 13 and 14, in the half bar that the organ call leaves free.
    for (const Drum& drum : {Clap, LowTom, Tambourine})
        score.Beat(drum, bar, "........x.x..xx.", 3);
    // Soft, spaced hits close up into loud ones on every step, to push into the start of the loop.
    score.Beat(Snare, bar + 3, "o.o.o.ooooxoxxxx");
    score.Play(LeadOrgan, bar,
               {"B4+G5 - . D5 F5 . B4+G5 -", "D5+Bb5 - . F5 G5 . D5+Bb5 -", "E5+C6 - . G5 Bb5 . E5+C6 -",
                "F#5+D6 - - - - - - - C6 . A5 . F#5 . D5 ."});
    // The last note of each bar lies a semitone below the next root: A1 to Bb1, B1 to C2, C#2 to
    // D2, and at the end F#1 to the G1 of the first bar.
    score.Play(Bass, bar,
               {"G1 - . G1 G2 . G1 - . . . . . . . A1", "Bb1 - . Bb1 Bb2 . Bb1 - . . . . . . . B1",
                "C2 - . C2 C3 . C2 - . . . . . . . C#2", "D2 . D2 . D2 . D2 . D2 D3 C2 C3 A1 A2 F#1 ."});
    score.Play(Brass, bar + 3, {"D4+F#4+A4 - - - - - - - C4+F#4+A4 - - - - - . ."});
}
} // namespace

Clip MainTune()
{
    Score score(Tempo, Swing);
    HookQuestion(score, 0);
    HookAnswer(score, 4, LeadBrass);
    Chorus(score, 8);
    HookAnswer(score, 16, LeadOrgan);
    Breakdown(score, 20);
    // Longer than the loop by the ring-out, which the loop mastering folds back into the start.
    return Perform(score);
}

double MainTuneSeconds()
{
    // 24 bars of 94500 frames, about 51.43 s. Swing can be left out because it does not move bar
    // lines.
    return Score(Tempo).SecondsOf(BarCount);
}

// The game fades this in over half a second, so a beat of drums comes before the tune. It follows records and poor
// runs alike, and ends in the key of the main tune, which is queued behind it.
Clip ResultsSting()
{
    Score score(Tempo, Swing);
    // The first four steps, about 0.54 s, are the Snare alone; the other parts wait for step 4.
    score.Beat(Snare, 0, "xoxx..x...x..xxx");
    // Seventeen characters: the last hit lands on the first step of the next bar, with the Crash
    // and the final chord.
    score.Beat(Kick, 0, "....x..x..x..x..x");
    score.Beat(HiHat, 0, "....x.x.x.x.x.x.");
    score.Beat(Crash, 1, "x");
    score.Play(LeadBrass, 0, {". . . . Bb4+D5 - Bb4+D5 Bb4+F5 - . C5+E5 - . C5+E5 C5+F5 .", "B4+D5+G5 - - - - -"});
    score.Play(Organ, 0, {". . . . Bb3+D4+F4 - - - - . C4+E4+G4 - - - - .", "B3+D4+G4+A4 - - - - -"});
    score.Play(Bass, 0, {". . . . Bb1 - Bb2 Bb1 - . C2 - . C3 D2 .", "G1 - - - - -"});
    // The cymbal would ring for seconds more, and the main tune waits for it.
    Clip sting = Perform(score);
    // The last chord is released at about 2.93 s, so the fade starts just after it. Both channels
    // get the same curve, which keeps the stereo image still.
    for (Signal& channel : sting.channels)
        channel = channel.Shaped(Line({{3.0, 1}, {3.8, 0}}));
    return sting;
}
