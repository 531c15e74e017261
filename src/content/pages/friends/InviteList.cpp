/*
 * Keeps a row for each friend who can be invited and sends a request to the ticked ones. The
 * friends themselves are held by cSocialPlayerManager; Fill copies them into the rows when the
 * list is enabled, downloaded or has just been used for sending. A cancelled request leads to a
 * new download, whose event brings control back to Fill.
 */
#include "content/pages/friends/InviteList.h"

#include "engine/storage/Terms.h"
#include "social/network/cFacebookManager.h"
#include "social/players/cSocialPlayerManager.h"

namespace
{
bool IsPicked(const cInviteFriendsAvatarDisaply* row)
{
    return row->IsPlayerValid() && row->IsTicked();
}

// Sending strikes the friends off the list at once, so they have to be fetched again if nothing was sent.
void FetchList()
{
    cFacebookManager& network = *cFacebookManager::m_Instance;
    network.GetInvitableFriendsList(true, network.m_NumInvitableFriendsToGet);
}
} // namespace

void InviteList::Awake()
{
    cFacebookManager::OnFBInviteListDownloaded.Subscribe(this, &InviteList::Fill);
    cFacebookManager::OnAppRequestSent.Subscribe(this, &InviteList::Fill);
    cFacebookManager::OnAppRequestCancelled.Subscribe(this, FetchList);
}

void InviteList::OnEnable()
{
    const cSocialPlayerManager& players = *cSocialPlayerManager::m_Instance;
    // A download that is finished or still running is not started again. Fill runs in either case,
    // to show what is already there.
    if (!players.HasGotInvitableFriends() && !players.IsDownloadingListOfInvitableFriends())
        FetchList();
    Fill();
}

void InviteList::LateUpdate()
{
    m_SendButton->SetActive(std::ranges::any_of(m_Rows, IsPicked));
}

void InviteList::Fill()
{
    const cSocialPlayerManager& players = *cSocialPlayerManager::m_Instance;
    const int count = players.GetNumberOfInvitableFriends();
    // Rows are added but never removed. If five rows exist and three friends remain, the last two
    // get a null player and are hidden, and IsPicked ignores them whatever their tick says.
    while (std::ssize(m_Rows) < count)
        m_Rows.emplace_back(Instantiate(m_RowTemplate, m_RowParent).GetComponent<cInviteFriendsAvatarDisaply>());

    for (int index = 0; cInviteFriendsAvatarDisaply * row : m_Rows)
    {
        row->ChangeSocialPlayer(index < count ? players.GetInvitableFriendByIndex(index) : nullptr,
                                eSocialType::SOCIAL_FACEBOOK);
        row->SetVisible(row->IsPlayerValid());
        ++index;
    }
    // No friends before the first download means "not known yet", so the note waits for the list.
    m_EmptyNote->SetActive(count == 0 && players.HasGotInvitableFriends());
}

void InviteList::Send()
{
    cFacebookManager::Recipients tokens;
    for (const cInviteFriendsAvatarDisaply* row : m_Rows)
        if (IsPicked(row))
            tokens.push_back(row->GetPlayerInviteToken());
    cFacebookManager::m_Instance->SendAppInviteRequest(Terms::Get("Social/InviteTitle"),
                                                       Terms::Get("Social/InviteMessage"), tokens, "");
}
