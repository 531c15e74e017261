#include "engine/video/VideoPlayer.h"

#include "engine/core/Time.h"
#include "engine/video/Mp4Tables.h"
#include "engine/video/VideoStream.h"

namespace
{
constexpr double Lateness = 0.02; // seconds that a picture may be behind, so that jitter alone skips none
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play(Path file, ListedFile listed)
{
    if (!m_Stream)
        m_Stream = std::make_unique<VideoStream>();
    m_File = std::move(file);
    m_Listed = std::move(listed);
    m_Playing = true;
    Rewind();
}

void VideoPlayer::Stop()
{
    if (!m_File.empty())
        m_Stream->Open({});
    m_File.clear();
    m_Listed = {};
    m_Playing = m_HasPicture = false;
}

void VideoPlayer::Rewind()
{
    m_Stream->Open(m_File, m_Listed);
    m_Time = m_ShownAt = 0;
}

// Slow frames skip pictures. A slow decoder stops the clock instead, so that it never has a backlog.
void VideoPlayer::Update()
{
    VideoFrame* next = m_Playing ? m_Stream->Peek() : nullptr;
    if (!next)
        return;
    if (next->kind == VideoFrame::Kind::Failure)
    {
        Stop();
        OnError.Raise();
        return;
    }

    m_Time += Time::DeltaTime();
    // A file's own times could hold one picture for hours: none stays longer than a whole video may last.
    const bool isStuck = m_Time - m_ShownAt > Mp4Tables::LongestVideo;
    if (m_Time < next->time && !isStuck)
        return;
    if (next->kind == VideoFrame::Kind::End || isStuck)
        ReachEnd();
    else
        Show(*next);
}

void VideoPlayer::Show(VideoFrame& frame)
{
    Picture& picture = m_Texture->Edit();
    picture.m_Size = {frame.width, frame.height};
    picture.m_Pixels.swap(frame.pixels);
    m_HasPicture = true;
    m_ShownAt = m_Time;
    m_Stream->Advance(m_Time - Lateness);
}

void VideoPlayer::ReachEnd()
{
    m_Playing = m_IsLooping;
    Rewind();
    OnLoopPointReached.Raise();
}
