#pragma once

#include "engine/scene/GameObject.h"
#include "social/network/cFacebookManager.h"

// Hides an invite button on a phone where inviting needs a login first.
class cFBInviteButton : public Component
{
public:
    Ref<GameObject> m_FBLikeButton;

private:
    void OnEnable() override
    {
        if (m_FBLikeButton && !cFacebookManager::m_Instance->CanInviteFriendsWithoutBeingLoggedIn())
            m_FBLikeButton->SetActive(false);
    }
};
