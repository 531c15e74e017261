#pragma once

#include "engine/scene/GameObject.h"
#include "social/widgets/cInviteFriendsAvatarDisaply.h"

// Lists the friends who do not play yet, and invites those that are ticked.
class InviteList : public Component
{
public:
    ObjectTemplate m_RowTemplate; // carries a cInviteFriendsAvatarDisaply
    Ref<GameObject> m_RowParent;
    Ref<GameObject> m_SendButton; // shown while somebody is ticked
    Ref<GameObject> m_EmptyNote;

    void Send();

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void Fill();

    std::vector<Ref<cInviteFriendsAvatarDisaply>> m_Rows;
};
