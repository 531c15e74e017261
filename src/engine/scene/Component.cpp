/*
 * Forwards a component's requests to the World, and lets a step hook that is not overridden take
 * its component off that step's list when it is called.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

void Component::SetEnabled(bool enabled)
{
    // Before the component has an object there is nothing to refresh, so only the flag is kept.
    if (std::exchange(m_Enabled, enabled) != enabled && m_Object)
        World::Get().Refresh(*this);
}

void Component::StartRoutine(Routine routine)
{
    World::Get().StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines()
{
    World::Get().StopRoutines(*this);
}

bool Component::Answers(std::string_view method) const
{
    return std::ranges::find(m_Answers, method, &NamedMethod::name) != m_Answers.end();
}

void Component::Interact()
{
    World::Get().DropFromStep(*this, InteractStep);
}

void Component::Update()
{
    World::Get().DropFromStep(*this, UpdateStep);
}

void Component::Animate()
{
    World::Get().DropFromStep(*this, AnimateStep);
}

void Component::LateUpdate()
{
    World::Get().DropFromStep(*this, LateUpdateStep);
}
