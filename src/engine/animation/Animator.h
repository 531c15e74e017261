#pragma once

#include "engine/animation/Playback.h"

#include <deque>
#include <optional>

class Animator;

// Code attached to a state of an animator.
class StateHook
{
public:
    virtual ~StateHook() = default;
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateUpdate(Animator&) {} // each frame while the state is current
    virtual void OnStateExit(Animator&) {}
};

// State machines of clips, one a layer, all running side by side. The first state of a layer is where it starts, and
// where it starts again after its object was inactive. Disabling the component only pauses it.
//
//     animator.AddState("Off").Hook<cPageStaticOff>();
//     animator.AddState("In", slideIn).On("TransitionIn").Then("On");
class Animator : public Component
{
public:
    struct State
    {
        State& On(std::string trigger); // that trigger leads here from any state of the layer
        State& Then(std::string state); // where to go when the clip ends
        State& FadeIn(float seconds);

        template <std::derived_from<StateHook> T>
        State& Hook()
        {
            m_Hooks.push_back(std::make_unique<T>());
            return *this;
        }

        std::string m_Name;
        std::optional<Clip> m_Clip;
        std::vector<std::string> m_Triggers;
        std::string m_Next;
        float m_CrossFade = 0;
        std::vector<std::unique_ptr<StateHook>> m_Hooks;
    };

    struct StateLayer
    {
        std::deque<State> states;
        State* current = nullptr;
        State* triggered = nullptr;
        Playback playback;
    };

    void AddLayer(); // the states that follow go into a new layer
    State& AddState(std::string name, std::optional<Clip> clip = std::nullopt);
    State& GetState(std::string_view name); // of the first layer; throws when there is none

    // Taken in the next animation step, before any hook runs. A later trigger of the same layer cancels an earlier one.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool HasTrigger(std::string_view trigger) const;
    bool IsInState(std::string_view name) const;
    const std::deque<StateLayer>& Layers() const { return m_Layers; }

private:
    void OnDisable() override;
    void Animate() override;
    void StepLayer(StateLayer& layer);
    static State& StateNamed(StateLayer& layer, std::string_view name);
    void Enter(StateLayer& layer, State& state);
    void RunHooks(const State& state, void (StateHook::*call)(Animator&));

    std::deque<StateLayer> m_Layers;
};
