#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

// A sound: 16-bit PCM from a WAV file among the resources.
class AudioClip
{
public:
    static std::shared_ptr<const AudioClip> Load(std::string_view resource); // null when it cannot be read; any thread

    AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    ~AudioClip();

    float Length() const { return m_Length; } // seconds

private:
    friend class AudioSource;

    float m_Length = 0;
    std::uint32_t m_Buffer = 0; // the samples, held by the device; 0 without one
};

using SharedAudioClip = std::shared_ptr<const AudioClip>;
