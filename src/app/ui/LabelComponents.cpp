/*
 * Fills the credits line when its object is enabled, and keeps the sign-in label in step with the
 * login state by asking the agent at intervals.
 */
#include "app/ui/LabelComponents.h"

#include "app/QorApp.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Terms.h"
#include "engine/ui/Text.h"
#include "social/gameservice/cNativeSocial.h"

#include <fmt/core.h>

void cGetVersionForCredits::OnEnable()
{
    if (!m_CreditsText)
        m_CreditsText = Object().GetComponent<Text>();
    // Version 1.4.0 and build 2310 give "1.4.0 - 2310".
    if (m_CreditsText)
        m_CreditsText->SetText(
            fmt::format("{} - {}", QorApp::m_Instance->m_BundleVersion, QorApp::m_Instance->m_P4Version));
}

void cNativeServiceSigninButtonTextToggle::Awake()
{
    if (!m_Text)
        m_Text = Object().GetComponent<Text>();
}

void cNativeServiceSigninButtonTextToggle::Refresh()
{
    if (!m_Text)
        return;
    const std::string& label = cNativeSocial::Agent().IsLoggedIn() ? m_SignOutText : m_SignInText;
    m_Text->SetText(m_UseTranslation ? Terms::Get(label) : label);
}

void cNativeServiceSigninButtonTextToggle::Update()
{
    m_Timer += Time::DeltaTime();
    if (m_Timer < m_RefreshDelay)
        return;
    // The excess is dropped, not carried over: with a delay of 1 and frames of 0.4 seconds, the
    // label refreshes every 1.2 seconds.
    m_Timer = 0;
    Refresh();
}
