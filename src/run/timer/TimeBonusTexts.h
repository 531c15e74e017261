#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

// Shows the time that an unlocked character is worth.
class cTimeBonusCharacters : public Component
{
public:
    Ref<Text> m_Text;
    bool m_bTotal = false; // all of them together

private:
    void OnEnable() override;
};

// Shows the time that the last shot earned.
class cTimeBonusResult : public Component
{
public:
    Ref<Text> m_Text;
    Ref<Image> m_Icon;

private:
    void OnEnable() override;
};
