#pragma once

// Components that fill in a text widget: the one that they are given, else the one on their own object.

#include "engine/scene/Component.h"

class Text;

namespace Varnow::UI
{
// The version and the build number.
class cGetVersionForCredits : public Component
{
public:
    Ref<Text> m_CreditsText;

private:
    void OnEnable() override;
};

// "Sign In" or "Sign Out", after the game service's state.
class cNativeServiceSigninButtonTextToggle : public Component
{
public:
    Ref<Text> m_Text;
    std::string m_SignInText = "Sign In";
    std::string m_SignOutText = "Sign Out";
    bool m_UseTranslation = false; // the two texts are terms
    float m_RefreshDelay = 1;

    void Refresh();

private:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Update() override;

    float m_Timer = 0;
};
} // namespace Varnow::UI

using Varnow::UI::cGetVersionForCredits;
using Varnow::UI::cNativeServiceSigninButtonTextToggle;
