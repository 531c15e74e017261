#pragma once

#include "engine/render/Texture.h"
#include "social/players/eSocialType.h"

namespace Varnow::VNSocial
{
// A friend who does not play yet.
struct cFBInvitableFriends
{
    std::string m_Id; // the invite token
    std::string m_Name;
    std::string m_ImageUrl;
    SharedTexture m_Avatar;
    bool m_AvatarDirty = false; // a picture has arrived that no row has shown yet

    SharedTexture GetAvatar(eSocialType type) const; // null unless the local player is on that service
};

using SharedInvitableFriend = std::shared_ptr<cFBInvitableFriends>;
} // namespace Varnow::VNSocial
