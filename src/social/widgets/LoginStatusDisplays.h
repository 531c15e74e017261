#pragma once

#include "engine/scene/Component.h"

#include <optional>

class Text;

namespace Varnow::VNSocial
{
// A label that follows whether the player is logged in to some service.
class LoginStatusDisplay : public Component
{
public:
    float m_CheckFrequency = 0.5f; // seconds between polls
    std::string m_NotLoggedInText = "Log In";
    std::string m_LoggedInText;
    std::string m_LoggingInText = "Logging In";
    Ref<Text> m_PlainLoginTextComponent;
    Ref<Text> m_RichLoginTextComponent;

    void SetText(std::string_view text);
    void SetupDefault() { Show(false); }
    void ForceImmediateRefresh();

protected:
    void Begin(std::string_view noTextError);

private:
    virtual std::optional<bool> AskService() const = 0; // none while there is no service to ask

    void Update() override;
    void Show(bool loggedIn);

    float m_Timer = 0;
    bool m_IsLoggedIn = false;
};

// For the social network.
class cFBLoginStatusDisplay : public LoginStatusDisplay
{
public:
    cFBLoginStatusDisplay() { m_LoggedInText = "Log Out"; }

private:
    void Start() override;
    std::optional<bool> AskService() const override;
};

// For the platform's game service.
class cNativeSocialLoginStatusDisplay : public LoginStatusDisplay
{
public:
    cNativeSocialLoginStatusDisplay() { m_LoggedInText = "Open"; }

private:
    void Start() override { Begin("No Text connected to GameCenter Login Component"); }
    std::optional<bool> AskService() const override;
};
} // namespace Varnow::VNSocial

using Varnow::VNSocial::cFBLoginStatusDisplay;
using Varnow::VNSocial::cNativeSocialLoginStatusDisplay;
