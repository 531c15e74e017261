/*
 * Passes login button presses on to cFacebookManager, and does nothing while there is no manager.
 */
#include "social/widgets/cFacebookLogInOut.h"

#include "social/network/cFacebookManager.h"

namespace Varnow::VNSocial
{
void cFacebookLogInOut::ToggleFacebookLoginState()
{
    cFacebookManager* network = cFacebookManager::m_Instance;
    // StartFacebookLogin does not check for a login under way, so the toggle has to do it before
    // choosing.
    if (!network || network->IsLoggingIn())
        return;
    if (network->IsLoggedIn())
        StartFacebookLogout();
    else
        StartFacebookLogin();
}

void cFacebookLogInOut::StartFacebookLogin()
{
    if (cFacebookManager::m_Instance)
        cFacebookManager::m_Instance->CallFBLogin();
}

void cFacebookLogInOut::StartFacebookLogout()
{
    if (cFacebookManager::m_Instance)
        cFacebookManager::m_Instance->CallFBLogout();
}
} // namespace Varnow::VNSocial
