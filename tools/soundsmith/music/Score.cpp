/*
 * Parses music written as text into notes with times in seconds. Play and Beat turn a bar and a
 * position in its string into a step counted from the start of the score, and TimeOf turns that
 * step into time. Calls only append, so parts pile up in the order written, not in order of time,
 * and a reader of Notes has to sort them.
 */
#include "music/Score.h"

#include "music/Players.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <string>

namespace
{
constexpr int StepsPerBar = 16;

// The words are views into the text, which must outlive them. Two separators in a row give an
// empty word, which KeyOf rejects.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> words;
    for (const auto word : std::views::split(text, separator))
        words.emplace_back(word.begin(), word.end());
    return words;
}

int KeyOf(std::string_view name)
{
    // The letter's place in the string is its semitone above C: F is at 5, so F#4 is 12 * 5 + 5 +
    // 1 = 66, and Bb3 is 12 * 4 + 11 - 1 = 58.
    const std::size_t semitone = name.size() < 2 ? name.npos : std::string_view("C D EF G A B").find(name.front());
    if (semitone == name.npos || name.back() < '0' || name.back() > '9')
        throw std::invalid_argument("not a note: '" + std::string(name) + "'");
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    return 12 * (name.back() - '0' + 1) + static_cast<int>(semitone) + accidental;
}

// Leaning on the beat keeps a line from sounding typed in.
int VelocityAt(int step)
{
    return step % 4 == 0 ? 112 : step % 2 == 0 ? 104 : 98;
}
} // namespace

// A sixteenth is a quarter of a beat, 60 / 4 = 15 seconds over the tempo.
Score::Score(double beatsPerMinute, double swing) : m_StepSeconds(15 / beatsPerMinute), m_Swing(swing) {}

void Score::Play(const Player& player, int firstBar, Bars bars)
{
    for (int bar = firstBar; std::string_view text : bars)
        PlayBar(player, bar++, text);
}

void Score::Beat(const Drum& drum, int firstBar, std::string_view pattern, int barCount)
{
    // Each repeat starts on its own bar line. A pattern longer than 16 characters is not refused
    // but runs on into the next bar.
    for (int bar = firstBar; bar < firstBar + barCount; ++bar)
        for (int step = bar * StepsPerBar; char hit : pattern)
        {
            // Soft hits get five eighths, rounded down: a Snare of 108 drops to 67.
            const int velocity = hit == 'x' ? drum.velocity : drum.velocity * 5 / 8;
            if (hit != '.')
                m_Notes.push_back({Drummer, drum.key, velocity, TimeOf(step), TimeOf(step + 1)});
            ++step;
        }
}

double Score::SecondsOf(int barCount) const
{
    return TimeOf(barCount * StepsPerBar);
}

void Score::PlayBar(const Player& player, int bar, std::string_view text)
{
    const std::vector<std::string_view> words = Split(text, ' ');
    if (words.size() > StepsPerBar)
        throw std::invalid_argument("too many steps in the bar '" + std::string(text) + "'");
    for (auto word = words.begin(); word != words.end();)
    {
        // Finds the end of the holds, so in "G4 - . D5" the G4 lasts two steps less an eighth. A
        // bar cannot open with "-": it would be read as a note and throw, so no note is held
        // across a bar line.
        const auto next = std::find_if(word + 1, words.end(), [](std::string_view other) { return other != "-"; });
        const int step = bar * StepsPerBar + static_cast<int>(word - words.begin());
        const double end = TimeOf(step + static_cast<int>(next - word)) - m_StepSeconds / 8; // a breath between notes
        if (*word != ".")
            for (std::string_view name : Split(*word, '+'))
                m_Notes.push_back({player, KeyOf(name) + player.transpose, VelocityAt(step), TimeOf(step), end});
        word = next;
    }
}

double Score::TimeOf(int step) const
{
    // Odd steps alone are late: with a swing of 0.14, step 1 falls at 1.14 steps and step 2 at 2.
    // Bar lines therefore never move.
    return (step + (step % 2) * m_Swing) * m_StepSeconds;
}
