#pragma once

#include "social/network/cFBInvitableFriends.h"
#include "social/widgets/cAvatarDisplay.h"

namespace Varnow::VNSocial
{
// One row of an invite list: a friend who does not play yet, and a tick that picks them.
class cInviteFriendsAvatarDisaply : public cAvatarDisplay
{
public:
    Ref<GameObject> m_TickIcon;

    using cAvatarDisplay::ChangeSocialPlayer;
    void ChangeSocialPlayer(SharedInvitableFriend invitable, eSocialType type);
    void UpdateName(eSocialType type) override;
    void UpdateAvatar(eSocialType type) override;
    bool IsPlayerValid() const override { return m_InvitableFriend != nullptr; }
    std::string GetPlayerInviteToken() const { return IsPlayerValid() ? m_InvitableFriend->m_Id : ""; }

    bool IsTicked() const { return m_IsTicked; }
    void SetTicked(bool ticked);
    void ToggleTick() { SetTicked(!m_IsTicked); }

private:
    void Update() override;

    SharedInvitableFriend m_InvitableFriend;
    bool m_IsTicked = true;
};
} // namespace Varnow::VNSocial

using Varnow::VNSocial::cInviteFriendsAvatarDisaply;
