#include "engine/audio/AudioDevice.h"

#include "engine/core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <cstdlib>
#include <dlfcn.h>

namespace
{
void IgnoreAlsaComplaint(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card, the system's sound library prints a screenful before the device fails; the warning below says
// it once. It is the library that OpenAL loads, if there is one, so its handler is shared.
void SilenceAlsa()
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL); // stays loaded, as OpenAL uses it
    if (const auto set = alsa ? reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr)
        set(IgnoreAlsaComplaint);
}
} // namespace

struct AudioDevice::Connection
{
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    ~Connection()
    {
        alcMakeContextCurrent(nullptr);
        if (context)
            alcDestroyContext(context);
        if (device)
            alcCloseDevice(device);
    }
};

AudioDevice::AudioDevice(Output output)
{
    if (output == Output::None)
        return;
    setenv("ALSOFT_LOGLEVEL", "0", 0); // we say it ourselves, once
    if (output == Output::Speakers)
        SilenceAlsa();
    const ALCint speakers[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    const ALCint memory[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, SampleRate, 0};

    auto connection = std::make_unique<Connection>();
    connection->device = output == Output::Memory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (connection->device)
        connection->context = alcCreateContext(connection->device, output == Output::Memory ? memory : speakers);
    if (connection->context && alcMakeContextCurrent(connection->context))
        m_Connection = std::move(connection);
    else
        Log::Warning("No sound device could be opened; the game runs silent");
}

AudioDevice::~AudioDevice() = default;

bool AudioDevice::IsOpen()
{
    return alcGetCurrentContext() != nullptr;
}

void AudioDevice::SetPaused(bool paused)
{
    if (m_Connection)
        paused ? alcDevicePauseSOFT(m_Connection->device) : alcDeviceResumeSOFT(m_Connection->device);
}

std::vector<float> AudioDevice::Render(float seconds)
{
    std::vector<float> samples(std::size_t(seconds * SampleRate));
    if (m_Connection)
        alcRenderSamplesSOFT(m_Connection->device, samples.data(), ALCsizei(samples.size()));
    return samples;
}
