#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class GameObject;
class Routine;

// A call by name, from a clip event or from the phone.
struct Message
{
    std::string method;
    std::string text;
    int number = 0;
};

// A piece of behaviour on an object. Override the hooks that you need; within each of them, components are called in
// the order in which they were added. An exception that leaves a hook is logged and the frame goes on.
class Component : public Trackable
{
public:
    GameObject& Object() const { return *m_Object; } // not yet known in the constructor

    void SetEnabled(bool enabled); // a disabled component still wakes, but gets no frames
    bool IsEnabled() const { return m_Enabled; }
    bool IsActiveAndEnabled() const { return m_Running; }

    // Runs the routine to its first wait now, then a step a frame, until it ends or the object is deactivated.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    bool Answers(std::string_view method) const;

protected:
    virtual void Awake() {}    // once, when its object is first active
    virtual void OnEnable() {} // straight after Awake, and whenever it becomes active and enabled again
    virtual void Start() {}    // once, before its first frame
    virtual void OnDisable() {}
    virtual void OnDestroy() {} // only if it woke
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // The steps of a frame, in order. Do not call the base versions: they take the component off that step's list.
    virtual void Interact();   // widgets read the pointer
    virtual void Update();     // game logic; routines follow
    virtual void Animate();    // clips, animators and physics move things
    virtual void LateUpdate(); // whatever follows the moved things

    // Lets messages call a method that takes nothing, an int or a text: Answer("StealBall", &cEvents::StealBall).
    template <class Self, class... Argument>
    void Answer(std::string_view name, void (Self::*method)(Argument...))
    {
        m_Answers.push_back({name, [self = static_cast<Self*>(this), method]([[maybe_unused]] const Message& message) {
                                 (self->*method)(ArgumentOf<Argument>(message)...);
                             }});
    }

private:
    friend class GameObject;
    friend class World;

    enum Step : std::uint8_t
    {
        InteractStep,
        UpdateStep,
        AnimateStep,
        LateUpdateStep,
        StepCount
    };

    struct NamedMethod
    {
        std::string_view name;
        std::function<void(const Message&)> call;
    };

    template <class Argument>
    static const auto& ArgumentOf(const Message& message)
    {
        if constexpr (std::same_as<Argument, int>)
            return message.number;
        else
            return message.text;
    }

    GameObject* m_Object = nullptr;
    std::vector<NamedMethod> m_Answers;
    std::uint64_t m_Serial = 0;     // its place in the calling order
    std::uint8_t m_UnusedSteps = 0; // a bit for each step that it does not override
    bool m_Enabled = true;
    bool m_Built = false;
    bool m_Awake = false;
    bool m_Started = false;
    bool m_Running = false;
    bool m_Dying = false;
};
