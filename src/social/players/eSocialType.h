#pragma once

namespace Varnow::VNSocial
{
// Where an identity comes from. The member names are written into the player document.
enum class eSocialType
{
    SOCIAL_INVALID,
    SOCIAL_SELF, // the identity that every installation has
    SOCIAL_FACEBOOK,
    SOCIAL_NATIVE // the platform's game service
};
} // namespace Varnow::VNSocial

using Varnow::VNSocial::eSocialType;
