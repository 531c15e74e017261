/*
 * Keeps a label in step with a service's login state by asking at intervals. Begin, run by each
 * subclass from Start, puts up the logged-out text and asks at once; after that Update asks
 * whenever m_CheckFrequency seconds have passed. The text is rewritten only when the answer
 * differs from m_IsLoggedIn.
 */
#include "social/widgets/LoginStatusDisplays.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "social/gameservice/cNativeSocial.h"
#include "social/network/cFacebookManager.h"

namespace Varnow::VNSocial
{
void LoginStatusDisplay::Begin(std::string_view noTextError)
{
    if (!m_PlainLoginTextComponent && !m_RichLoginTextComponent)
        return Log::Error("{}", noTextError);
    // Sets the text and m_IsLoggedIn together, so a label whose service is logged out gets its
    // text even though the first answer brings no change.
    SetupDefault();
    ForceImmediateRefresh();
}

void LoginStatusDisplay::Update()
{
    m_Timer += Time::DeltaTime();
    if (m_Timer >= m_CheckFrequency)
        ForceImmediateRefresh();
}

void LoginStatusDisplay::ForceImmediateRefresh()
{
    m_Timer = 0;
    // No answer leaves the last text standing.
    if (const std::optional<bool> loggedIn = AskService(); loggedIn && *loggedIn != m_IsLoggedIn)
        Show(*loggedIn);
}

void LoginStatusDisplay::Show(bool loggedIn)
{
    m_IsLoggedIn = loggedIn;
    SetText(loggedIn ? m_LoggedInText : m_NotLoggedInText);
}

void LoginStatusDisplay::SetText(std::string_view text)
{
    for (Text* target : {m_RichLoginTextComponent.Get(), m_PlainLoginTextComponent.Get()})
        if (target)
            target->SetText(text);
}

void cFBLoginStatusDisplay::Start()
{
    if (!cFacebookManager::m_Instance)
        return Log::Error("No Facebook Manager game object found");
    Begin("No Text connected to Facebook Login Component");
}

std::optional<bool> cFBLoginStatusDisplay::AskService() const
{
    return cFacebookManager::m_Instance ? std::optional(cFacebookManager::m_Instance->IsLoggedIn()) : std::nullopt;
}

std::optional<bool> cNativeSocialLoginStatusDisplay::AskService() const
{
    return cNativeSocial::Agent().IsLoggedIn();
}
} // namespace Varnow::VNSocial
