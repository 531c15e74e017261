#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

// The level's number in digit sprites, as of the moment when it is enabled.
class cInGameLevelTextHelper : public Component
{
public:
    Ref<Text> m_Text;
    Ref<GameObject> m_LevelNumberObject;
    Ref<Image> m_LevelImage;

private:
    void OnEnable() override;
};

// A match clock that runs to 90 minutes.
class cGameTimer : public Component
{
public:
    Ref<Text> m_TimerText;
    float m_TimeAcceleration = 100;

    bool UpdateTime(); // false at full time
    void SetTime();
    void Reset();
    void SetHalftime();
    int GetTime() const { return int(m_Time); }
    std::string GetTimeAsString() const;
    float GetTimeAcceleration() const { return m_TimeAcceleration; }

private:
    float m_Time = 0; // match seconds
    std::string m_sb;
};

// Marks the frame-rate overlay.
class cHUDFPS : public Component
{
};
