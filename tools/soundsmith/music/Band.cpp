/*
 * Renders a score to stereo sound offline. CuesOf turns each note into a press and a release in
 * order of time, and Perform walks these cues, recording up to each one before applying it, so
 * that a change is heard from its own frame on. Studio owns the synthesiser and the growing
 * recording, whose length serves as the clock.
 */
#include "music/Band.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace
{
// Counted from the last cue, so an empty score still gives three seconds.
constexpr double RingOutSeconds = 3;

// A key going down or coming up.
struct Cue
{
    std::size_t frame;
    bool down;
    // Points into the score's own list, so the score must outlive the cue and stay unchanged.
    const Note* note;
};

std::vector<Cue> CuesOf(const Score& score)
{
    std::vector<Cue> cues;
    for (const Note& note : score.Notes())
    {
        cues.push_back({ToFrames(note.start), true, &note});
        cues.push_back({ToFrames(note.end), false, &note});
    }
    // In one frame releases sort before presses, as false is less than true. Neighbouring drum
    // hits such as "xx" end and start in the same frame; the other order would let the old hit's
    // release cut off the new one.
    std::ranges::stable_sort(cues, {}, [](const Cue& cue) { return std::pair(cue.frame, cue.down); });
    return cues;
}

// A synthesiser with a tape running.
class Studio
{
public:
    Studio()
    {
        // The settings must be in place before the synthesiser is created from them. Sharing
        // SampleRate makes its frames match those of the cues.
        fluid_settings_setnum(m_Settings.get(), "synth.sample-rate", SampleRate);
        fluid_settings_setnum(m_Settings.get(), "synth.reverb.room-size", 0.55);
        fluid_settings_setnum(m_Settings.get(), "synth.reverb.damp", 0.35);
        fluid_settings_setnum(m_Settings.get(), "synth.reverb.width", 0.8);
        fluid_settings_setint(m_Settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(m_Settings.get(), "synth.lock-memory", 0);
        m_Synth.reset(new_fluid_synth(m_Settings.get()));
        if (!m_Synth || fluid_synth_sfload(m_Synth.get(), ZARVY_SOUND_FONT, 1) == FLUID_FAILED)
            throw std::runtime_error("cannot load the sound font " ZARVY_SOUND_FONT);
    }

    void Press(const Note& note)
    {
        constexpr int VolumeControl = 7, PanControl = 10, ReverbControl = 91;
        const Player& player = note.player;
        // Instrument and mix are sent with every note, so no channel needs setting up beforehand.
        fluid_synth_program_change(m_Synth.get(), player.channel, player.program);
        fluid_synth_cc(m_Synth.get(), player.channel, VolumeControl, player.volume);
        fluid_synth_cc(m_Synth.get(), player.channel, PanControl, player.pan);
        fluid_synth_cc(m_Synth.get(), player.channel, ReverbControl, player.reverb);
        fluid_synth_noteon(m_Synth.get(), player.channel, note.key, note.velocity);
    }

    void Release(const Note& note) { fluid_synth_noteoff(m_Synth.get(), note.player.channel, note.key); }

    // The frame counts from the start of the recording and must not go back, as the resize would
    // then cut sound off. For cues that share a frame, as in a chord, the later calls record
    // nothing.
    void RecordUntil(std::size_t frame)
    {
        const std::size_t start = m_Left.size();
        m_Left.resize(frame);
        m_Right.resize(frame);
        if (frame > start)
            fluid_synth_write_float(m_Synth.get(), static_cast<int>(frame - start), &m_Left[start], 0, 1,
                                    &m_Right[start], 0, 1);
    }

    Clip Tape() const { return {Signal{{m_Left.begin(), m_Left.end()}}, Signal{{m_Right.begin(), m_Right.end()}}}; }

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    // Declared before the synthesiser and so destroyed after it, because the synthesiser uses
    // these settings as long as it lives.
    Owned<fluid_settings_t> m_Settings{new_fluid_settings(), delete_fluid_settings};
    Owned<fluid_synth_t> m_Synth{nullptr, delete_fluid_synth};
    std::vector<float> m_Left, m_Right;
};
} // namespace

Clip Perform(const Score& score)
{
    Studio studio;
    std::size_t frame = 0;
    for (const Cue& cue : CuesOf(score))
    {
        frame = cue.frame;
        // Sounds what was pressed before this cue, up to the cue's frame.
        studio.RecordUntil(frame);
        cue.down ? studio.Press(*cue.note) : studio.Release(*cue.note);
    }
    studio.RecordUntil(frame + ToFrames(RingOutSeconds));
    return studio.Tape();
}
