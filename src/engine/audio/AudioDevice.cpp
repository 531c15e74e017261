#include "engine/audio/AudioDevice.h"

#include "engine/core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <cstdlib>

AudioDevice::AudioDevice(Output output)
{
    if (output == Output::None)
        return;
    setenv("ALSOFT_LOGLEVEL", "0", 0); // we say it ourselves, once
    const ALCint speakers[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    const ALCint memory[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, SampleRate, 0};
    m_Device = output == Output::Memory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (m_Device)
        m_Context = alcCreateContext(m_Device, output == Output::Memory ? memory : speakers);
    if (!m_Context || !alcMakeContextCurrent(m_Context))
        Log::Warning("No sound device could be opened; the game runs silent");
}

AudioDevice::~AudioDevice()
{
    if (m_Context)
    {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_Context);
    }
    if (m_Device)
        alcCloseDevice(m_Device);
}

bool AudioDevice::IsOpen()
{
    return alcGetCurrentContext() != nullptr;
}

void AudioDevice::SetPaused(bool paused)
{
    if (m_Context)
        paused ? alcDevicePauseSOFT(m_Device) : alcDeviceResumeSOFT(m_Device);
}

std::vector<float> AudioDevice::Render(float seconds)
{
    std::vector<float> samples(std::size_t(seconds * SampleRate));
    alcRenderSamplesSOFT(m_Device, samples.data(), ALCsizei(samples.size()));
    return samples;
}
