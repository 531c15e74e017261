/*
 * Picks the picture for an invitable friend: null while the given service is not connected,
 * otherwise what PictureOrDefault returns for the friend's avatar.
 */
#include "social/network/cFBInvitableFriends.h"

#include "social/players/cSocialPlayerManager.h"

namespace Varnow::VNSocial
{
SharedTexture cFBInvitableFriends::GetAvatar(eSocialType type) const
{
    const cSocialPlayerManager& players = *cSocialPlayerManager::m_Instance;
    return players.IsConnectedToSocialService(type) ? players.PictureOrDefault(m_Avatar) : nullptr;
}
} // namespace Varnow::VNSocial
