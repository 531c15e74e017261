#pragma once

#include "engine/audio/AudioClip.h"

#include <array>
#include <fstream>
#include <vector>

// Feeds a voice from a long clip's file, keeping about three seconds ahead of it: enough to outlast a scene load.
class AudioStream
{
public:
    AudioStream(const AudioClip& clip, std::uint32_t voice);
    AudioStream(const AudioStream&) = delete;
    ~AudioStream(); // the voice must have let go of its buffers

    void Feed(bool loops);

private:
    static constexpr int PieceCount = 12;

    bool QueuePiece(std::uint32_t buffer, bool loops);

    const AudioClip& m_Clip;
    std::uint32_t m_Voice;
    std::ifstream m_File;
    std::uint32_t m_Offset = 0; // bytes into the samples
    std::array<std::uint32_t, PieceCount> m_Buffers{};
    std::vector<std::uint32_t> m_Idle;
    std::vector<char> m_Piece;
};
