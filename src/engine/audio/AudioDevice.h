#pragma once

#include <memory>
#include <vector>

// Where the mix goes. It must outlive every clip and source.
class AudioDevice
{
public:
    enum class Output
    {
        None,
        Speakers, // without a sound card: a warning, and silence
        Memory    // for tests: see Render
    };

    static constexpr int SampleRate = 44100;

    explicit AudioDevice(Output output);
    ~AudioDevice();

    static bool IsOpen();
    void SetPaused(bool paused);
    std::vector<float> Render(float seconds); // Output::Memory: the next stretch of the mix, in mono

private:
    struct Connection;
    std::unique_ptr<Connection> m_Connection;
};
