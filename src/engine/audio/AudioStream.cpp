#include "engine/audio/AudioStream.h"

#include <AL/al.h>

#include <algorithm>

namespace
{
constexpr std::uint32_t PieceBytes = 44100; // a quarter of a second in stereo, and whole frames
}

AudioStream::AudioStream(const AudioClip& clip, std::uint32_t voice)
    : m_Clip(clip), m_Voice(voice), m_File(clip.m_File, std::ios::binary), m_Piece(PieceBytes)
{
    alGenBuffers(PieceCount, m_Buffers.data());
    m_Idle.assign(m_Buffers.begin(), m_Buffers.end());
}

AudioStream::~AudioStream()
{
    alDeleteBuffers(PieceCount, m_Buffers.data());
}

void AudioStream::Feed(bool loops)
{
    // The state comes first: a voice that starves after this is found next time, and never replays a piece.
    ALint state = 0, played = 0;
    alGetSourcei(m_Voice, AL_SOURCE_STATE, &state);
    alGetSourcei(m_Voice, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played)
        alSourceUnqueueBuffers(m_Voice, 1, &m_Idle.emplace_back());
    while (!m_Idle.empty() && QueuePiece(m_Idle.back(), loops))
        m_Idle.pop_back();
    if (state == AL_STOPPED && m_Idle.size() < PieceCount)
        alSourcePlay(m_Voice);
}

bool AudioStream::QueuePiece(std::uint32_t buffer, bool loops)
{
    if (loops && m_Offset == m_Clip.m_ByteCount)
        m_Offset = 0;
    m_Piece.resize(std::min(PieceBytes, m_Clip.m_ByteCount - m_Offset));
    if (m_Piece.empty() || !m_Clip.ReadInto(buffer, m_File, m_Offset, m_Piece))
        return false;
    m_Offset += std::uint32_t(m_Piece.size());
    alSourceQueueBuffers(m_Voice, 1, &buffer);
    return true;
}
