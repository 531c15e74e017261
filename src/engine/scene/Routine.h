#pragma once

#include <coroutine>
#include <exception>
#include <utility>

// A function that runs over several frames; see Component::StartRoutine.
//
//     Routine cLoadingScreen::LoadMainScene()
//     {
//         co_await WaitSeconds(0.5f);
//         while (IsBusy())
//             co_await NextFrame();
//         co_await AnotherRoutine();
//     }
//
// Take parameters by value, and never make a routine of a lambda that captures: neither outlives the first wait.
class [[nodiscard]] Routine
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type
    {
        float secondsToWait = 0;
        Routine* inner = nullptr; // the routine that this one awaits
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, nullptr)) {}
    ~Routine();

    bool Step(float deltaTime); // runs on to the next wait; false once it has ended
    void RethrowError() const;  // what it ended with, if anything

    // Awaiting a routine runs it to its end.
    bool await_ready() { return !Step(0); }
    void await_suspend(Handle outer) { outer.promise().inner = this; }
    void await_resume() const { RethrowError(); }

private:
    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

using NextFrame = std::suspend_always;

// Waits for at least one frame.
struct WaitSeconds : std::suspend_always
{
    explicit WaitSeconds(float seconds) : m_Seconds(seconds) {}
    void await_suspend(Routine::Handle routine) const { routine.promise().secondsToWait = m_Seconds; }

    float m_Seconds;
};
