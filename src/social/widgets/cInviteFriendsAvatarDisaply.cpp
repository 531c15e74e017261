/*
 * Shows an invitable friend in the row widgets of cAvatarDisplay, taking name and picture from
 * m_InvitableFriend in place of m_SocialPlayer.
 */
#include "social/widgets/cInviteFriendsAvatarDisaply.h"

#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <utility>

namespace Varnow::VNSocial
{
void cInviteFriendsAvatarDisaply::Update()
{
    // The exchange clears the flag as it reads it, so one change causes one update. The flag
    // belongs to the friend, not to the row.
    if (m_InvitableFriend && std::exchange(m_InvitableFriend->m_AvatarDirty, false))
        UpdateAvatar(eSocialType::SOCIAL_FACEBOOK);
}

void cInviteFriendsAvatarDisaply::ChangeSocialPlayer(SharedInvitableFriend invitable, eSocialType type)
{
    m_InvitableFriend = std::move(invitable);
    // With no player set, the inherited score and rank updates do nothing.
    m_SocialPlayer = nullptr;
    if (!m_InvitableFriend)
        return ResetToDefault();
    ChangeSocialType(type);
    UpdateAvatar(type);
    UpdateName(type);
}

void cInviteFriendsAvatarDisaply::UpdateName(eSocialType)
{
    if (m_InvitableFriend && m_PlayerName)
    {
        const std::string& name = m_InvitableFriend->m_Name;
        // A name of the form A B C gives A as first name and C as last; a single word serves as
        // both.
        const std::vector<std::string> words = Split(name, ' ');
        m_PlayerName->SetText(m_NameType == eNameType::FIRST_NAME  ? words.front()
                              : m_NameType == eNameType::LAST_NAME ? words.back()
                                                                   : name);
    }
    ClearAlternateText();
}

void cInviteFriendsAvatarDisaply::UpdateAvatar(eSocialType type)
{
    if (m_InvitableFriend)
        ShowPicture(m_InvitableFriend->GetAvatar(type));
}

void cInviteFriendsAvatarDisaply::SetTicked(bool ticked)
{
    m_IsTicked = ticked;
    if (m_TickIcon)
        m_TickIcon->SetActive(ticked);
}
} // namespace Varnow::VNSocial
