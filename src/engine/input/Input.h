#pragma once

#include "engine/core/Math.h"

#include <span>

enum class Key
{
    Back,
    Jump, // Space or Enter: starts, and goes on
    Left,
    Right,
    Up,
    Down
};

struct Touch
{
    enum class Phase
    {
        Began,
        Held,
        Ended
    };

    std::int64_t finger = 0;
    Vec2 position;
    Phase phase = Phase::Began;
};

// The mouse, or the first finger on a touch screen. Positions are pixels from the bottom left.
struct Pointer
{
    Vec2 position;
    bool wentDown = false;
    bool isDown = false;
    bool wentUp = false;
};

// What the player did since the last frame.
namespace Input
{
const Pointer& GetPointer();
bool KeyWentDown(Key key);
std::span<const Touch> Touches();
void SetMultiTouch(bool enabled); // off: only the first finger is reported

// While the system shows something over the game, the game sees no input; only the Raw forms do.
void SetCaptured(bool captured);
bool IsCaptured();
const Pointer& RawPointer();
bool RawKeyWentDown(Key key);

// For the window and the playtest tool. A press and its release never share a frame.
void FeedPointerMove(Vec2 position);
void FeedPointerButton(Vec2 position, bool down);
void FeedTouch(const Touch& touch);
void FeedKey(Key key);

void Reset();      // for the engine
void BeginFrame(); // for the engine
} // namespace Input
