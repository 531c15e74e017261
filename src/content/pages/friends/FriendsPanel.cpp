/*
 * Controls the friends panel while it is in use. Awake subscribes to login, invitation, sharing,
 * download and reward events, most of which end in Notify and a short notice. OnEnable resets the
 * panel at each opening, and view changes go through ShowView, which records the current view for
 * OnLogout.
 */
#include "content/pages/friends/FriendsPanel.h"

#include "content/scenes/SocialServices.h"
#include "engine/storage/Terms.h"
#include "engine/ui/Text.h"
#include "social/database/cVNDatabaseController.h"
#include "social/network/cFBLoginRewards.h"
#include "social/network/cFacebookManager.h"
#include "social/players/cSocialPlayerManager.h"
#include "store/economy/cQorStoreManager.h"

namespace
{
constexpr float NoticeTime = 2.5f; // seconds
}

void FriendsPanel::Awake()
{
    // The term is looked up when the event fires. Only the pointer is kept, so `term` must be a
    // string that lives on, such as the literals below.
    const auto notifyOf = [this](Event<>& event, const char* term) {
        event.Subscribe(this, [this, term] { Notify(Terms::Get(term)); });
    };
    notifyOf(cFacebookManager::OnFBLoginFailed, "Social/LoginFailed");
    notifyOf(cFacebookManager::OnAppRequestSent, "Social/InvitesSent");
    notifyOf(cFacebookManager::OnShareStorySuccess, "Social/StoryShared");

    cVNDatabaseController::OnDownloadedDataError.Subscribe(this, [this] {
        if (cFacebookManager::m_Instance->IsLoggedIn()) // refusing an account is no failure
            Notify(Terms::Get("Social/SyncFailed"));
    });
    cQorStoreManager::OnGiveCurrencyForFree.Subscribe(
        this, [this](const std::string&, int amount, const std::string& why) {
            // Other free currency raises this event too, so the reason decides whether it was the
            // login reward.
            if (why == cFBLoginRewards::GrantReason)
                Notify(Terms::WithAmount("Social/RewardGiven", std::to_string(amount)));
        });
    cFacebookManager::OnFBLogout.Subscribe(this, &FriendsPanel::OnLogout);
}

void FriendsPanel::OnEnable()
{
    m_Notice->SetActive(false);
    ShowView(0);
}

// A view fills itself afresh whenever it is shown.
void FriendsPanel::ShowView(int index)
{
    m_CurrentView = index;
    // Everything is switched off first, the requested view included, so that showing the current
    // view again still re-enables and refills it. `index` must be a valid position in m_Views.
    for (const View& view : m_Views)
    {
        view.content->SetActive(false);
        if (view.highlight)
            view.highlight->SetActive(&view == &m_Views[index]);
    }
    m_Views[index].content->SetActive(true);
}

void FriendsPanel::OnLogout()
{
    // Shows the current view anew without the account's data. Invitations need a login, so that
    // view gives way to the first tab.
    ShowView(m_CurrentView == m_InviteView ? 0 : m_CurrentView);
}

void FriendsPanel::ShowInvites()
{
    if (cFacebookManager::m_Instance->IsLoggedIn())
        ShowView(m_InviteView);
    else
        cFacebookManager::m_Instance->CallFBLogin();
}

void FriendsPanel::ShareHighScore()
{
    cSocialPlayerManager& players = *cSocialPlayerManager::m_Instance;
    const int best = players.m_Me->GetHighscore(MainLeaderboard);
    players.ShareStory(HighScoreStory, "[SCORE]", std::to_string(best), HighScoreStory);
}

void FriendsPanel::Notify(std::string text)
{
    if (!IsActiveAndEnabled())
        return;
    // Ends the wait of an earlier notice. Otherwise a notice from second 0 would hide one from
    // second 2 at 2.5 instead of 4.5.
    StopAllRoutines();
    StartRoutine(ShowNotice(std::move(text)));
}

Routine FriendsPanel::ShowNotice(std::string text)
{
    m_NoticeText->SetText(text);
    m_Notice->SetActive(true);
    co_await WaitSeconds(NoticeTime);
    m_Notice->SetActive(false);
}
