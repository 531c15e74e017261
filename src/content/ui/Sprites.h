#pragma once

#include "engine/ui/Sprite.h"

// One-colour pictures. The values are code points of the icon font; those after None are our own.
enum class Icon : char32_t
{
    None,
    Court,
    Jersey,
    Pointer, // a triangle, point down
    Stopwatch,

    Back = 0xF060,
    Bell = 0xF0F3,
    Bolt = 0xF0E7,
    Bug = 0xF188,
    Chart = 0xF080,
    Check = 0xF00C,
    Close = 0xF00D,
    Exclamation = 0xF12A,
    Fire = 0xF06D,
    Friends = 0xF0C0,
    Gamepad = 0xF11B,
    Gauge = 0xF0E4,
    Gift = 0xF06B,
    Globe = 0xF0AC,
    Heart = 0xF004,
    Info = 0xF05A,
    Invite = 0xF234,
    Left = 0xF053,
    Like = 0xF164,
    Lock = 0xF023,
    Megaphone = 0xF0A1,
    Muted = 0xF026, // the speaker without its waves
    Person = 0xF007,
    Play = 0xF04B,
    Record = 0xF192,
    Restart = 0xF01E,
    Right = 0xF054,
    Settings = 0xF013,
    Share = 0xF1E0,
    Shield = 0xF132,
    SignIn = 0xF090,
    Sliders = 0xF1DE,
    Sound = 0xF028,
    Star = 0xF005,
    Trophy = 0xF091,
    Video = 0xF03D
};

// The interface's pictures, all drawn by code. An image's outline and shadow go round any of them.
namespace Sprites
{
Sprite Of(Icon icon); // white
Sprite Ball();
Sprite Key();
Sprite KeyShape(); // white, for the place where a key is missing
Sprite Hand();     // pointing up; the fingertip is at FingerTip
Sprite Rays();     // white, fanning out from the middle

inline constexpr Vec2 FingerTip{0.41f, 0.95f};

void RegisterForTexts(); // the digits, "key", and "#", which is a ball
} // namespace Sprites
