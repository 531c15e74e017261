/*
 * Queues the events that are fed and plays them into one State, a frame at a time. BeginFrame
 * clears the last frame's edges, then takes events in the order in which they came until one would
 * overwrite a change that the frame already holds; that one and those behind it wait for the next
 * frame. The getters read the same State and show idle input while it is captured, except for the
 * Raw ones.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <deque>
#include <variant>
#include <vector>

namespace
{
struct Move
{
    Vec2 position;
};

struct Click
{
    Vec2 position;
    bool down;
};

// Turns what was fed into one frame's state. Each Take answers false for an event that must wait for the next frame.
struct State
{
    std::deque<std::variant<Move, Click, Touch, Key>> fed;
    Pointer pointer;
    std::bitset<8> keys;
    std::vector<Touch> touches; // oldest first
    std::int64_t pointerFinger = -1;
    bool multiTouch = true;
    bool captured = false;
    bool capturedThisFrame = false; // the tap that closes an overlay must not reach the game

    bool Take(Key key)
    {
        // A second press of the same key waits, so that two quick presses show in two frames and
        // do not merge into one.
        if (keys[int(key)])
            return false;
        keys[int(key)] = true;
        return true;
    }

    bool Take(Move move)
    {
        if (pointer.wentDown || pointer.wentUp)
            return false;
        pointer.position = move.position;
        return true;
    }

    bool Take(Click click)
    {
        if (!Take(Move{click.position}))
            return false;
        // A down and an up fed together take two frames: after the down, wentDown makes Take(Move)
        // refuse the up. A repeated down moves the pointer but is no new press.
        pointer.wentDown = click.down && !pointer.isDown;
        pointer.wentUp = !click.down && pointer.isDown;
        pointer.isDown = click.down;
        return true;
    }

    bool Take(const Touch& touch)
    {
        const auto known = std::ranges::find(touches, touch.finger, &Touch::finger);
        // A finger that is not known can only land; its other events are dropped by answering
        // true.
        if (known == touches.end())
            return touch.phase != Touch::Phase::Began || Land(touch);
        if (known->phase != Touch::Phase::Held)
            return false;
        // The pointer must accept first: a refused event is tried again and must find the stored
        // touch unchanged.
        if (touch.finger == pointerFinger && !Take(Click{touch.position, touch.phase != Touch::Phase::Ended}))
            return false;
        *known = touch;
        return true;
    }

    // A newer finger takes the pointer over, so that two thumbs can drum on the screen.
    bool Land(const Touch& touch)
    {
        // With one finger allowed, another that lands is dropped, unless the first has ended in
        // this frame: then it waits until BeginFrame has removed that one.
        if (!multiTouch && !touches.empty())
            return touches.front().phase != Touch::Phase::Ended;
        if (!Take(Move{touch.position}))
            return false;
        pointer.wentDown = pointer.isDown = true;
        pointerFinger = touch.finger;
        touches.push_back(touch);
        return true;
    }
};

State g_Input;

bool IsHidden()
{
    return g_Input.captured || g_Input.capturedThisFrame;
}
} // namespace

const Pointer& Input::GetPointer()
{
    static const Pointer idle;
    return IsHidden() ? idle : g_Input.pointer;
}

bool Input::KeyWentDown(Key key)
{
    return !IsHidden() && RawKeyWentDown(key);
}

std::span<const Touch> Input::Touches()
{
    return IsHidden() ? std::span<const Touch>() : g_Input.touches;
}

void Input::SetMultiTouch(bool enabled)
{
    g_Input.multiTouch = enabled;
}

void Input::SetCaptured(bool captured)
{
    g_Input.captured = captured;
}

bool Input::IsCaptured()
{
    return g_Input.captured;
}

const Pointer& Input::RawPointer()
{
    return g_Input.pointer;
}

bool Input::RawKeyWentDown(Key key)
{
    return g_Input.keys[int(key)];
}

void Input::FeedPointerMove(Vec2 position)
{
    g_Input.fed.emplace_back(Move{position});
}

void Input::FeedPointerButton(Vec2 position, bool down)
{
    g_Input.fed.emplace_back(Click{position, down});
}

void Input::FeedTouch(const Touch& touch)
{
    g_Input.fed.emplace_back(touch);
}

void Input::FeedKey(Key key)
{
    g_Input.fed.emplace_back(key);
}

void Input::Reset()
{
    g_Input = {};
}

void Input::BeginFrame()
{
    // Latched before the events are taken, so that a capture released during the frame hides input
    // until the next one.
    g_Input.capturedThisFrame = g_Input.captured;
    g_Input.keys.reset();
    g_Input.pointer.wentDown = g_Input.pointer.wentUp = false;
    std::erase_if(g_Input.touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : g_Input.touches)
        touch.phase = Touch::Phase::Held;

    const auto take = [](const auto& event) { return g_Input.Take(event); };
    while (!g_Input.fed.empty() && std::visit(take, g_Input.fed.front()))
        g_Input.fed.pop_front();
}
