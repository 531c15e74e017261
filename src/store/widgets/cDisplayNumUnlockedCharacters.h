#pragma once

#include "engine/scene/Component.h"

class Text;

// Writes how much of the roster is owned: "12/72".
class cDisplayNumUnlockedCharacters : public Component
{
public:
    static constexpr float m_UpdateFrequency = 0.5f; // seconds

    Ref<Text> m_Text; // default: its own object's

private:
    void OnEnable() override { m_UpdateTimer = m_UpdateFrequency; }
    void Update() override;

    float m_UpdateTimer = 0;
};
