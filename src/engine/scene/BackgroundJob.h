#pragma once

#include "engine/core/MainThread.h"
#include "engine/core/Worker.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <memory>

// Work that would cost a frame, done on the worker while the main thread goes on: co_await Completion() in a routine,
// or ask IsDone() each frame. The job must own what it reads. Its result is read on the main thread alone, once the job
// has posted that it is done; a job that throws leaves the result as it was made, so make that mean "none", and the
// worker logs what it threw. A job that the quit drops is never done, and nothing waits for it then.
template <class Result>
class BackgroundJob
{
public:
    explicit BackgroundJob(std::function<Result()> job) : m_State(std::make_shared<State>())
    {
        Worker::Run([state = m_State, job = std::move(job)] {
            const auto finish = [state] { MainThread::Post([state] { state->done = true; }); };
            try
            {
                state->result = job();
            }
            catch (const std::exception&)
            {
                finish(); // so that nothing waits for ever
                throw;
            }
            finish();
        });
    }

    Routine Completion() const { return WaitFor(m_State); } // co_await it
    bool IsDone() const { return m_State->done; }
    Result& Get() const { return m_State->result; } // once it is done

private:
    struct State
    {
        Result result{};   // written by the job before it posts, then only read here
        bool done = false; // on the main thread only
    };

    static Routine WaitFor(std::shared_ptr<State> state)
    {
        while (!state->done)
            co_await NextFrame();
    }

    std::shared_ptr<State> m_State;
};
