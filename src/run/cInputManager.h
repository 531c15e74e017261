#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "run/tuning/ITweakable.h"

#include <optional>

class cRunManager;

// Turns touches, clicks and arrow keys into taps on one half of the screen, and answers screens that wait for a press.
class cInputManager : public Component, public ITweakable
{
public:
    bool m_bBlocked = false;    // no taps reach the run; presses are still answered
    bool m_bTouchInput = false; // reads fingers in place of the pointer and the keys; set when it starts

    // Whether a press began in this frame: a tap or a click, or the go-on key for a press that may land anywhere. A key
    // has no place, so the form that asks where counts only the pointer. Either form uses up the mark that ResetInput
    // left.
    bool IsPressed();
    bool IsPressed(float& xPos, float& yPos); // pixels from the bottom left; 0 without a press

    void ResetInput() { m_bButtonWasPressed = true; } // a button has taken the current press

    void UpdateTweakables() override {} // a tap is made at touch-down, so there is no gesture to tune

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    std::optional<Vec2> PointerPress() const;
    void ReadTouches();
    void ReadKeysAndMouse();
    void TapAt(Vec2 position);

    Ref<cRunManager> m_RunManager;
    bool m_bButtonWasPressed = false;
};
