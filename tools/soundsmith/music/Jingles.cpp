/*
 * Writes short scores as text, has the band perform them and mixes the result down to mono. Jingle
 * does the last steps for all of them, and its length has to leave room for the final chord before
 * the fade sets in. The parts of a jingle are lined up by step, so moving an accent in one string
 * means moving it in the others.
 */
#include "music/Jingles.h"

#include "kit/Sources.h"
#include "music/Band.h"
#include "music/Players.h"

namespace
{
// Cymbals and bells would ring for seconds; they are faded out by the given length.
Signal Jingle(const Score& score, double seconds)
{
    // The fade takes the last 40 percent: a length of 1.0 fades from 0.6 s to 1.0 s. The clip
    // itself keeps the full length of the performance.
    return Perform(score).Mono().Shaped(Line({{seconds * 0.6, 1}, {seconds, 0}}));
}

// Each gold shot in a row runs further up the chord.
Score GoldRun(std::string_view run, std::string_view stab)
{
    // A step lasts 15 / 240 = 0.0625 s. The Glockenspiel is transposed, so it doubles the Marimba
    // an octave higher.
    Score score(240);
    score.Play(Glockenspiel, 0, {run});
    score.Play(Marimba, 0, {run});
    score.Play(Brass, 0, {stab});
    return score;
}
} // namespace

Clip FirstGold()
{
    return Jingle(GoldRun("G4 B4 D5 - - -", ". . G4+B4+D5 - -"), 1.0);
}

Clip SecondGold()
{
    return Jingle(GoldRun("G4 B4 D5 G5 - - -", ". . . B4+D5+G5 - - -"), 1.2);
}

Clip ThirdGold()
{
    Score score = GoldRun("G4 B4 D5 G5 A5 B5 - - -", ". . B4+D5+G5 - . D5+G5+B5 - - - - - -");
    // Step 5, at 0.31 s, where the run reaches its top note B5 and the Brass plays its second
    // chord.
    score.Beat(Crash, 0, ".....x");
    score.Beat(Kick, 0, ".....x");
    return Jingle(score, 1.6);
}

Clip PrizeReveal()
{
    Score score(300);
    score.Play(Marimba, 0, {"D5 G5 B5+D6 -"});
    score.Play(Glockenspiel, 0, {". . D5 G5 D5 B5 - -"});
    return Jingle(score, 0.9);
}

Clip GiftFanfare()
{
    Score score(280);
    // The first step is left to the lid. The run arrives at step 8, or 0.43 s, together with the
    // Organ chord and about as the whoosh ends.
    score.Play(Marimba, 0, {". G4 A4 B4 D5 E5 G5 A5 B5+D6 - -"});
    score.Play(Glockenspiel, 0, {". . . . D5 E5 G5 A5 B5 . G5 . D6 - -"});
    score.Play(Organ, 0, {". . . . . . . . G4+B4+D5 - - - - - - -"});
    const Signal lidPop = Thump(0.14, 180, 620).Add(Tap(0.06, 1800, 1), 0.7);
    // Mixed in after the fade, at time 0, so Jingle's envelope does not touch them.
    return Jingle(score, 1.6).Add(lidPop, 0.12).Add(Whoosh(0.45, 1500, 6000, 2), 0.012);
}

Clip LockersLost()
{
    Score score(150);
    // All three parts land on G minor at step 8, which is 0.8 s at this tempo.
    score.Play(MutedTrumpet, 0, {"D5 - . Bb4 - . A4 Ab4 G4 - - - - - -"});
    score.Play(Organ, 0, {"Bb3+D4+F4 - . G3+Bb3+Eb4 - . F#3+C4+D4 - G3+Bb3+D4 - - - - - -"});
    score.Play(Bass, 0, {"Bb1 - . Eb2 - . D2 - G1 - - - - -"});
    return Jingle(score, 2.2);
}

Clip LockersWon()
{
    Score score(160);
    score.Play(Brass, 0, {"B4+D5 B4+D5 . G4+B4 B4+D5 . C5+E5 - C5+F5 . B4+D5+G5 - - - - -"});
    score.Play(Glockenspiel, 0, {". . . . . . . . . . G5 D5 G5 B5 D6 -"});
    score.Play(Bass, 0, {"G1 G1 . G1 G2 . C2 - F2 . G1 - - - - -"});
    // Follows the Brass rhythm, with one soft extra hit leading into the last chord at step 10.
    score.Beat(Snare, 0, "xx.ox.x.xo");
    score.Beat(Kick, 0, "x...x.x...x");
    score.Beat(Crash, 0, "..........x");
    return Jingle(score, 2.5);
}

Clip Celebration()
{
    Score score(170);
    score.Play(LeadOrgan, 0, {"G4 B4 D5 A4 C5 E5 B4 D5 F#5 . B4+D5+G5 - - - - -"});
    score.Play(Brass, 0, {"G3+D4 - . A3+E4 - . B3+F#4 - . . G4+B4+D5 - - - - -"});
    // Claps and kicks fall on steps 0, 3, 6 and 10, exactly where the Brass chords begin.
    score.Beat(Clap, 0, "x..x..x...x");
    score.Beat(Kick, 0, "x..x..x...x");
    score.Beat(Crash, 0, "..........x");
    return Jingle(score, 2.3);
}
