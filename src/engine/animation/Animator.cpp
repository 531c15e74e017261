/*
 * Runs one state machine per layer and turns its changes of state into clip playback and hook
 * calls. SetTrigger only notes a target state in each layer that knows the trigger; the next
 * StepLayer enters it, or else advances the clip and follows the state's Then. Entering a state
 * always goes through Enter, which keeps hooks, current state and playback in step.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <utility>

namespace
{
bool IsLedToBy(const Animator::State& state, std::string_view trigger)
{
    return std::ranges::find(state.m_Triggers, trigger) != state.m_Triggers.end();
}
} // namespace

Animator::State& Animator::State::On(std::string trigger)
{
    m_Triggers.push_back(std::move(trigger));
    return *this;
}

Animator::State& Animator::State::Then(std::string state)
{
    // The name is looked up only when the move happens, so the state may be added later; a name
    // that is still unknown throws then.
    m_Next = std::move(state);
    return *this;
}

Animator::State& Animator::State::FadeIn(float seconds)
{
    m_CrossFade = seconds;
    return *this;
}

void Animator::AddLayer()
{
    m_Layers.emplace_back();
}

Animator::State& Animator::AddState(std::string name, std::optional<Clip> clip)
{
    if (m_Layers.empty())
        AddLayer();
    // A deque keeps references to its elements valid when it grows at the end, so this reference
    // and the layer's state pointers outlast later additions.
    return m_Layers.back().states.emplace_back(State{.m_Name = std::move(name), .m_Clip = std::move(clip)});
}

void Animator::SetTrigger(std::string_view trigger)
{
    if (!HasTrigger(trigger))
        return Log::Error("{}: there is no trigger \"{}\"", Object().m_Name, trigger);
    // There is no break: if two states of a layer share the trigger, the one added last wins.
    for (StateLayer& layer : m_Layers)
        for (State& state : layer.states)
            if (IsLedToBy(state, trigger))
                layer.triggered = &state;
}

void Animator::ResetTrigger(std::string_view trigger)
{
    // Drops a waiting state that this trigger leads to, even if another trigger chose it. A state
    // already entered stays.
    for (StateLayer& layer : m_Layers)
        if (layer.triggered && IsLedToBy(*layer.triggered, trigger))
            layer.triggered = nullptr;
}

bool Animator::HasTrigger(std::string_view trigger) const
{
    return std::ranges::any_of(m_Layers, [&](const StateLayer& layer) {
        return std::ranges::any_of(layer.states, [&](const State& state) { return IsLedToBy(state, trigger); });
    });
}

bool Animator::IsInState(std::string_view name) const
{
    return std::ranges::any_of(m_Layers,
                               [&](const StateLayer& layer) { return layer.current && layer.current->m_Name == name; });
}

void Animator::OnDisable()
{
    // Only the component was switched off, so the layers keep their place.
    if (Object().IsActiveInHierarchy())
        return;
    for (StateLayer& layer : m_Layers)
    {
        // The pointers are cleared without Enter, so no OnStateExit hook runs.
        layer.current = layer.triggered = nullptr;
        layer.playback.Stop();
    }
}

void Animator::Animate()
{
    for (StateLayer& layer : m_Layers)
        if (IsActiveAndEnabled() && !layer.states.empty()) // a hook may have switched it off
            StepLayer(layer);
}

void Animator::StepLayer(StateLayer& layer)
{
    // A trigger set before the first step does not skip the first state: it is entered, then left
    // again in the same step, with its hooks run.
    if (!layer.current)
        Enter(layer, layer.states.front());
    // The trigger is cleared before Enter runs any hook, so one set by a hook survives until the
    // next step. A state entered here gets no time added in this step.
    if (layer.triggered)
        Enter(layer, *std::exchange(layer.triggered, nullptr));
    else
        layer.playback.Advance(Time::DeltaTime());

    // A state without a clip is never playing, so it moves on in the step that entered it; a
    // looping clip moves on after a round. The current state may be null because a hook
    // deactivated the object.
    if (layer.current && !layer.current->m_Next.empty() &&
        (!layer.playback.IsPlaying() || layer.playback.HasFinishedARound()))
        Enter(layer, StateNamed(layer, layer.current->m_Next));
    // No update for a state that a waiting trigger is about to end.
    if (layer.current && !layer.triggered)
        RunHooks(*layer.current, &StateHook::OnStateUpdate);
}

Animator::State& Animator::GetState(std::string_view name)
{
    // With no layer at all, at() throws std::out_of_range.
    return StateNamed(m_Layers.at(0), name);
}

Animator::State& Animator::StateNamed(StateLayer& layer, std::string_view name)
{
    const auto state = std::ranges::find(layer.states, name, &State::m_Name);
    if (state == layer.states.end())
        throw std::logic_error(fmt::format("there is no state \"{}\"", name));
    return *state;
}

// Exit hooks run while the old state is still current, and enter hooks once the new one is set and
// its clip started. Entering the current state again runs both and restarts its clip.
void Animator::Enter(StateLayer& layer, State& state)
{
    if (layer.current)
        RunHooks(*layer.current, &StateHook::OnStateExit);
    layer.current = &state;
    if (state.m_Clip)
        layer.playback.Start(Object(), *state.m_Clip, state.m_CrossFade);
    else
        layer.playback.Stop();
    RunHooks(state, &StateHook::OnStateEnter);
}

void Animator::RunHooks(const State& state, void (StateHook::*call)(Animator&))
{
    for (const auto& hook : state.m_Hooks)
        (*hook.*call)(*this);
}
