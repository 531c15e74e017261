#pragma once

#include "engine/scene/Component.h"

class Text;

// Words the continue offer for the way in which the run failed.
class cContinueText : public Component
{
public:
    Ref<Text> m_Text;

private:
    void OnEnable() override;
};

// Says for how many minutes a video suspends interstitials.
class cDisableAdsText : public Component
{
public:
    Ref<Text> m_DisableText;

private:
    void OnEnable() override;
};

// Offers that video only when there is one.
class cRemoveAdsPage : public Component
{
public:
    Ref<GameObject> m_VideoWatchHolder;
    Ref<GameObject> m_VideoWatchButton;

private:
    void OnEnable() override;
};
