#include "engine/video/VideoPlayer.h"

#include "engine/core/Time.h"
#include "engine/video/VideoStream.h"

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play(Path file)
{
    if (!m_Stream)
        m_Stream = std::make_unique<VideoStream>();
    m_File = std::move(file);
    m_Playing = true;
    Rewind();
}

void VideoPlayer::Stop()
{
    if (!m_File.empty())
        m_Stream->Open({});
    m_File.clear();
    m_Playing = m_HasPicture = false;
}

void VideoPlayer::Rewind()
{
    m_Stream->Open(m_File);
    m_Time = 0;
}

// Time stands still while the decoder is behind, so a slow machine gets a slow video and never a backlog.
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
    if (m_Time < next->time)
        return;
    m_Time = std::min(m_Time, next->time + Time::DeltaTime());
    if (next->kind == VideoFrame::Kind::End)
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
    m_Stream->Advance();
}

void VideoPlayer::ReachEnd()
{
    m_Playing = m_IsLooping;
    Rewind();
    OnLoopPointReached.Raise();
}
