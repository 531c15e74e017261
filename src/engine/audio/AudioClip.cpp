/*
 * Checks a WAV header and makes a clip from it. When a device is open and the samples take at most
 * 1 MiB, Load copies them into one device buffer; otherwise m_Buffer stays 0, and AudioStream can
 * call ReadInto to fetch the file piece by piece.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"
#include "engine/storage/Files.h"

#include <AL/al.h>

#include <fstream>

namespace
{
constexpr std::uint32_t MostBytesInMemory = 1 << 20;

// The plain 44-byte form, which is the one that the build writes. Its numbers are little-endian, like our machines.
struct WavHeader
{
    char riff[4];
    std::uint32_t fileSize;
    char waveFmt[8];
    std::uint32_t formatSize;
    std::uint16_t encoding, channels;
    std::uint32_t sampleRate, bytesPerSecond;
    std::uint16_t bytesPerFrame, bitsPerSample;
    char data[4];
    std::uint32_t dataSize;

    // The data must follow the format directly, and bytesPerSecond must not be 0 because Load
    // divides by it.
    bool IsPlainPcm() const
    {
        return std::string_view(waveFmt, 8) == "WAVEfmt " && std::string_view(data, 4) == "data" && encoding == 1 &&
               bitsPerSample == 16 && (channels == 1 || channels == 2) && bytesPerSecond > 0;
    }
};
static_assert(sizeof(WavHeader) == 44);
} // namespace

SharedAudioClip AudioClip::Load(std::string_view resource)
{
    const Path path = Paths::Resource(resource);
    std::ifstream file(path, std::ios::binary);
    WavHeader header{};
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header) || !header.IsPlainPcm())
        return nullptr;

    auto clip = std::make_shared<AudioClip>();
    // Taken from the header, so it is known without a device too: 176400 bytes at 88200 a second
    // last 2 s.
    clip->m_Length = float(header.dataSize) / float(header.bytesPerSecond);
    clip->m_File = path.string();
    clip->m_ByteCount = header.dataSize;
    clip->m_Format = header.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    clip->m_SampleRate = int(header.sampleRate);
    if (!AudioDevice::IsOpen() || header.dataSize > MostBytesInMemory)
        return clip;

    std::string samples(header.dataSize, '\0');
    // The clip owns the buffer before the read, so if that fails its destructor deletes it.
    alGenBuffers(1, &clip->m_Buffer);
    return clip->ReadInto(clip->m_Buffer, file, 0, samples) ? clip : nullptr;
}

bool AudioClip::ReadInto(std::uint32_t buffer, std::istream& file, std::uint32_t offset, std::span<char> samples) const
{
    if (!file.seekg(std::streamoff(sizeof(WavHeader) + offset)).read(samples.data(), std::ssize(samples)))
        return false;
    alBufferData(buffer, m_Format, samples.data(), ALsizei(samples.size()), m_SampleRate);
    return true;
}

AudioClip::~AudioClip()
{
    // OpenAL refuses to delete a buffer that a source still holds, hence AudioSource::Stop
    // detaches it before dropping the clip.
    if (m_Buffer)
        alDeleteBuffers(1, &m_Buffer);
}
