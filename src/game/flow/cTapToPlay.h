#pragma once

#include "engine/ui/RectTransform.h"

// Turns a tap on the title into the start of a run.
class cTapToPlay : public Component
{
public:
    std::vector<Ref<RectTransform>> m_ButtonRect; // while one is active, a tap inside it starts nothing

    bool TappedToPlay(Vec2 inputPos) const;
    void Play(); // from the title at rest, uncovered

private:
    void Update() override;
};
