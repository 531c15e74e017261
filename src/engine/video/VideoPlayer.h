#pragma once

#include "engine/core/Event.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/storage/Files.h"
#include "engine/storage/RefusedFiles.h"

class VideoStream;
struct VideoFrame;

// Plays an MP4 file, without sound, into a texture. A frame never waits for the decoder, and a picture never stays
// longer than a whole video may last.
class VideoPlayer : public Component
{
public:
    static constexpr std::string_view RefusedUse = "video"; // in the record of opens

    VideoPlayer();
    ~VideoPlayer() override;

    bool m_IsLooping = false;

    Event<> OnLoopPointReached; // at each end, once it has stopped or begun again
    Event<> OnError;            // the file does not decode, and it has stopped

    // From the beginning; the last picture stays until the first new one is ready. A file from outside names itself as
    // its listing does: each open of it is in the record of opens while it lasts (RefusedUse).
    void Play(Path file, ListedFile listed = {});
    void Pause() { m_Playing = false; }
    void Resume() { m_Playing = !m_File.empty(); }
    void Stop(); // forgets the file

    const Path& File() const { return m_File; }
    bool IsPlaying() const { return m_Playing; }
    SharedTexture GetTexture() const { return m_HasPicture ? m_Texture : nullptr; }

private:
    void Update() override;

    void Rewind();
    void Show(VideoFrame& frame);
    void ReachEnd();

    std::unique_ptr<VideoStream> m_Stream; // made by the first Play
    SharedTexture m_Texture = std::make_shared<Texture>();
    Path m_File;
    ListedFile m_Listed;
    double m_Time = 0;    // seconds since the first picture
    double m_ShownAt = 0; // when the picture on show came
    bool m_Playing = false;
    bool m_HasPicture = false;
};
