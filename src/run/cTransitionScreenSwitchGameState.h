#pragma once

#include "engine/animation/Animator.h"

// Goes on the state in which the end-of-run transition page covers the view.
class cTransitionScreenSwitchGameState : public StateHook
{
public:
    void OnStateEnter(Animator&) override;
};
