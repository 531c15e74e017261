#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>

// A sound: 16-bit PCM from a WAV file among the resources. A long one stays on the disk and is streamed.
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
    friend class AudioStream;

    bool ReadInto(std::uint32_t buffer, std::istream& file, std::uint32_t offset, std::span<char> samples) const;

    float m_Length = 0;
    std::string m_File;
    std::uint32_t m_ByteCount = 0;
    int m_Format = 0;
    int m_SampleRate = 0;
    std::uint32_t m_Buffer = 0; // the samples, held by the device; 0 without one, and for a clip that is streamed
};

using SharedAudioClip = std::shared_ptr<const AudioClip>;
