#pragma once

#include "engine/scene/Component.h"

namespace Varnow::VNSocial
{
// The target of a social-network login button.
class cFacebookLogInOut : public Component
{
public:
    void ToggleFacebookLoginState(); // nothing while a login is under way
    void StartFacebookLogin();
    void StartFacebookLogout();
};
} // namespace Varnow::VNSocial

using Varnow::VNSocial::cFacebookLogInOut;
