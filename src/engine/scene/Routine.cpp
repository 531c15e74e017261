/*
 * Advances a coroutine by one step a call, the innermost awaited routine first, and destroys its
 * frame at the end.
 */
#include "engine/scene/Routine.h"

Routine::~Routine()
{
    if (m_Handle)
        m_Handle.destroy();
}

bool Routine::Step(float deltaTime)
{
    promise_type& state = m_Handle.promise();
    if (state.inner && state.inner->Step(deltaTime))
        return true;
    state.inner = nullptr;

    state.secondsToWait -= deltaTime;
    // A wait of 0.5 with steps of 0.2 leaves 0.3, 0.1, then -0.1, so the third step resumes.
    if (state.secondsToWait > 0)
        return true;
    state.secondsToWait = 0;

    m_Handle.resume();
    return !m_Handle.done();
}

void Routine::RethrowError() const
{
    if (m_Handle.promise().error)
        std::rethrow_exception(m_Handle.promise().error);
}
