#pragma once

#include "engine/core/MainThread.h"
#include "engine/core/Worker.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <optional>

namespace Varnow::RemoteData
{
// What a job on the worker answers. It is filled in on the main thread, and a routine waits for it there, so the job
// never reaches a component: it has only its own copies, and a routine ends with its owner.
template <class Result>
using WorkerAnswer = std::shared_ptr<std::optional<Result>>;

// Runs `job` on the worker. A job that throws answers Result{}, so that nothing waits for ever.
template <class Result, class Job>
WorkerAnswer<Result> AskWorker(Job job)
{
    auto answer = std::make_shared<std::optional<Result>>();
    Worker::Run([answer, job = std::move(job)]() mutable {
        Result result{};
        try
        {
            result = job();
        }
        catch (const std::exception&)
        {
            MainThread::Post([answer] { *answer = Result{}; });
            throw; // for the worker's log
        }
        MainThread::Post([answer, result = std::move(result)]() mutable { *answer = std::move(result); });
    });
    return answer;
}

template <class Result>
Routine Awaited(WorkerAnswer<Result> answer)
{
    while (!*answer)
        co_await NextFrame();
}
} // namespace Varnow::RemoteData
