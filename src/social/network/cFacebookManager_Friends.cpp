// The player and their friends, the friends who can be invited, and everybody's pictures.

#include "social/network/cFacebookManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Routine.h"
#include "social/database/cVNDatabaseController.h"
#include "social/network/cFacebookUtil.h"
#include "social/players/cSocialPlayerManager.h"

#include <nlohmann/json.hpp>

namespace Varnow::VNSocial
{
using ListStatus = cFacebookManager::eInvitableFriendsStatus;
using PumpStatus = cFacebookManager::eInvitableFriendAvatarStatus;

namespace
{
// Counts retries, not downloads: attempts 0, 1 and 2 make three tries in all.
constexpr int PictureRetries = 2;

// A failed transfer may go through next time; bytes that were refused are not fetched again.
bool TryAgain(const SharedTexture& texture, int attempt)
{
    // With a limit of 2, a null texture at attempt 0 or 1 gives true; at attempt 2 it gives false,
    // and the caller settles for the default picture.
    return !texture && attempt < PictureRetries;
}

// Dereferences the instance without a check, so the player manager must exist before any answer is
// handled.
cSocialPlayerManager& Players()
{
    return *cSocialPlayerManager::m_Instance;
}

// Reads the elements one by one, so a malformed entry costs only itself: it is logged and skipped,
// and the rest of the list still gets through.
void ForEachReadable(const Json& list, auto read, auto use)
{
    for (int index = 0; index < std::ssize(list); ++index)
    {
        if (const std::optional<PlayerRecord> record = read(list, index))
            use(*record);
        else
            Log::Warning("Error parsing element number {}", index);
    }
}
} // namespace

void cFacebookManager::CallGetMeAndFriends()
{
    if (!Network().IsLoggedIn())
        return;
    // Set before the request goes out, so that the callback, however soon it runs, is the last to
    // write the flag.
    m_FetchingMeAndFriends = true;
    // One nested query brings the player's own fields at the top level and the friends below them,
    // which is why the callback parses the same text twice.
    CallCustomAPIRequest(fmt::format("/me?fields=id,first_name,last_name,picture,"
                                     "friends.limit({}).fields(id,first_name,last_name,picture,installed)",
                                     m_MaxNumFriends),
                         ForThisLogin(&cFacebookManager::GetMeAndFriendsCallback));
}

void cFacebookManager::GetMeAndFriendsCallback(const SocialResult& result)
{
    m_FetchingMeAndFriends = false;
    cFacebookUtil::Log("APICallback");
    // Leaves before anything is changed: the known players stay as they are, and no list of
    // invitable friends is queued.
    if (result.Failed())
        return cFacebookUtil::LogError(result.error);

    if (m_UseDatabase && cVNDatabaseController::m_Instance)
    {
        const SocialAccessToken token = Network().CurrentAccessToken();
        cVNDatabaseController::m_Instance->RequestLogin(token.userId, token.text);
    }

    Players().AddSocialPlayer(eSocialType::SOCIAL_FACEBOOK, cFacebookUtil::DeserializeJSONProfile(result.text), true);
    ForEachReadable(
        cFacebookUtil::DeserializeJSONFriends(result.text), cFacebookUtil::GetFriendAtIndex,
        [](const PlayerRecord& record) { Players().AddSocialPlayer(eSocialType::SOCIAL_FACEBOOK, record, false); });
    // Comes after the player and all friends have been added, so that one refresh covers the
    // newcomers too.
    Players().RefreshAllAvatarsForSocialService(eSocialType::SOCIAL_FACEBOOK, false);

    // Only queues the list; the request itself goes out on the next UpdateInvitableFriends.
    if (m_DownloadInvitableFriends && m_NumInvitableFriendsToGet > 0)
        m_InvitableFriendStatus = ListStatus::REQUESTED;
}

// --- Invitable friends ---

void cFacebookManager::ResetInvitableStatus()
{
    m_InvitableFriendStatus = ListStatus::IDLE;
    m_InvitableFriendsAvatarStatus = PumpStatus::IDLE;
}

// Moves the list and the pictures on by one step per call and is cheap when nothing is queued.
// While the list is on its way the picture status is IDLE, so the second half is skipped.
void cFacebookManager::UpdateInvitableFriends()
{
    GetInvitableFriendsList(false, m_NumInvitableFriendsToGet);
    if (m_InvitableFriendsAvatarStatus != PumpStatus::REQUESTED)
        return;

    // Their pictures come one at a time, however long the list is.
    const auto next = std::ranges::find_if(m_InvitableFriends, [](const auto& each) { return !each->m_Avatar; });
    // The status is written before GetAvatar, since the picture's callback sets it back to
    // REQUESTED; written afterwards, it could overwrite that and stop the pump. With two of three
    // pictures present, this call takes the third friend, and the one after its callback finds
    // none and goes to IDLE.
    m_InvitableFriendsAvatarStatus = next == m_InvitableFriends.end() ? PumpStatus::IDLE : PumpStatus::DOWNLOADING;
    if (next != m_InvitableFriends.end())
        GetAvatar(*next);
}

void cFacebookManager::GetInvitableFriendsList(bool force, int limit)
{
    if (!force && m_InvitableFriendStatus != ListStatus::REQUESTED)
        return;
    // Emptied at the start and not when the answer comes, so until then lookups find nobody and a
    // failed download leaves an empty list.
    m_InvitableFriends.clear();
    m_InvitableFriendStatus = ListStatus::DOWNLOADING;
    m_InvitableFriendsAvatarStatus = PumpStatus::IDLE;
    CallCustomAPIRequest(fmt::format("/me?fields=invitable_friends.limit({})", limit),
                         ForThisLogin(&cFacebookManager::InvitableFriendsCallBack));
}

void cFacebookManager::InvitableFriendsCallBack(const SocialResult& result)
{
    if (result.Failed())
    {
        // IDLE means no retry by itself; somebody has to queue or force the list again.
        m_InvitableFriendStatus = ListStatus::IDLE;
        return OnFBInviteListDownloadFailed.Raise();
    }

    ForEachReadable(cFacebookUtil::DeserializeJSONFriends(result.text), cFacebookUtil::GetInvitableFriendAtIndex,
                    [this](const PlayerRecord& record) {
                        // The avatar is not filled in here, and that is how the pump recognises a
                        // friend who still needs a picture.
                        m_InvitableFriends.push_back(std::make_shared<cFBInvitableFriends>(cFBInvitableFriends{
                            FieldOf(record, "id"), FieldOf(record, "name"), FieldOf(record, "image_url")}));
                    });
    // Set before the event, so that a listener who asks for the number of friends gets the new
    // count and not 0.
    m_InvitableFriendStatus = ListStatus::DOWNLOADED;
    OnFBInviteListDownloaded.Raise();
    m_InvitableFriendsAvatarStatus = PumpStatus::REQUESTED;
}

bool cFacebookManager::UseNewInviteSystem() const
{
    return QorApp::m_Instance && QorApp::m_Instance->IsFacebookAppInstalled();
}

bool cFacebookManager::HasGotListOfInvitableFriends() const
{
    // Also true for a list that arrived empty; this tells whether the answer is there, not whether
    // anybody can be invited.
    return m_InvitableFriendStatus == ListStatus::DOWNLOADED;
}

bool cFacebookManager::IsDownloadingInvitableFriends() const
{
    // The queued state counts as well, so there is no gap between asking for the list and the
    // request going out.
    return m_InvitableFriendStatus == ListStatus::REQUESTED || m_InvitableFriendStatus == ListStatus::DOWNLOADING;
}

int cFacebookManager::GetNumberOfInvitableFriends() const
{
    // Counts the network's app as a single entry, with no friend behind it:
    // GetInvitableFriendByIndex(0) can still return null.
    if (UseNewInviteSystem())
        return 1;
    return HasGotListOfInvitableFriends() ? static_cast<int>(m_InvitableFriends.size()) : 0;
}

SharedInvitableFriend cFacebookManager::GetInvitableFriendByIndex(int index) const
{
    // Any index outside the list gives null, including the -1 that GetInvitableFriendByInviteID
    // passes on for an unknown token.
    return index >= 0 && index < std::ssize(m_InvitableFriends) ? m_InvitableFriends[index] : nullptr;
}

SharedInvitableFriend cFacebookManager::GetInvitableFriendByInviteID(std::string_view token) const
{
    return GetInvitableFriendByIndex(GetInvitableFriendIndex(token));
}

int cFacebookManager::GetInvitableFriendIndex(std::string_view token) const
{
    const auto found = std::ranges::find(m_InvitableFriends, token, &cFBInvitableFriends::m_Id);
    return found == m_InvitableFriends.end() ? -1 : static_cast<int>(found - m_InvitableFriends.begin());
}

void cFacebookManager::DeleteInvitableFriendWithID(std::string_view token)
{
    // Later friends move down by one, so an index kept from before no longer fits. An unknown
    // token changes nothing.
    if (const int index = GetInvitableFriendIndex(token); index >= 0)
        m_InvitableFriends.erase(m_InvitableFriends.begin() + index);
}

// --- Pictures ---

void cFacebookManager::FetchAvatar(const SharedIdentity& player, int attempt)
{
    // Two steps: the graph answers with the picture's address, then the address is downloaded. The
    // lambda holds the player by shared pointer through both. A failure in the first step is only
    // logged, and the player's picture stays as it was.
    const auto download = [this, player, attempt](const SocialResult& result) {
        if (result.Failed())
            return cFacebookUtil::LogError(result.error);
        const std::string url = cFacebookUtil::DeserializePictureURLString(result.text).value_or("");
        LoadPictureURL(url, player, [this, attempt](SharedTexture texture, const SharedIdentity& owner) {
            GetAvatarCallback(std::move(texture), owner, attempt);
        });
    };
    constexpr int Side = PictureUses::Avatar.drawnSide;
    Network().Graph({cFacebookUtil::GetPictureURL(player->ID(), Side, Side)}, ForThisLogin(download));
}

void cFacebookManager::LoadPictureURL(std::string url, SharedIdentity player, PictureHandler handler)
{
    StartRoutine(DownloadPicture(std::move(url), [player = std::move(player), handler = std::move(handler)](
                                                     SharedTexture texture) { handler(std::move(texture), player); }));
}

void cFacebookManager::GetAvatarCallback(SharedTexture texture, const SharedIdentity& player, int attempt)
{
    cFacebookUtil::Log("GetAvatarCallback");
    // A retry goes back through FetchAvatar and so asks the graph for the address again.
    if (TryAgain(texture, attempt))
        return FetchAvatar(player, attempt + 1);
    player->SetAvatar(Players().PictureOrDefault(std::move(texture)));
}

// Not through the graph, which would send the access token to whatever host the address names.
void cFacebookManager::FetchAvatar(const SharedInvitableFriend& invitable, int attempt)
{
    StartRoutine(DownloadPicture(invitable->m_ImageUrl, [this, invitable, attempt](SharedTexture texture) {
        GetInvitableFriendAvatarCallback(std::move(texture), invitable, attempt);
    }));
}

void cFacebookManager::GetInvitableFriendAvatarCallback(SharedTexture texture, const SharedInvitableFriend& invitable,
                                                        int attempt)
{
    cFacebookUtil::Log("GetInvitableFriendAvatarCallback");
    // The pump's status stays DOWNLOADING during the retries, so no second friend is started
    // meanwhile.
    if (TryAgain(texture, attempt))
        return FetchAvatar(invitable, attempt + 1);

    // Never left null, or the pump would take the same friend again.
    const SharedTexture picture = Players().PictureOrDefault(std::move(texture));
    // If there is not even a default picture, a texture of 1 by 1 fills the place.
    invitable->m_Avatar = picture ? picture : std::make_shared<Texture>(Picture({1, 1}));
    invitable->m_AvatarDirty = true;
    // Gives the pump its next turn; without this it would stop after the first friend.
    m_InvitableFriendsAvatarStatus = PumpStatus::REQUESTED;
}

// The picture is dropped if the player has logged out by the time it has come.
Routine cFacebookManager::DownloadPicture(std::string url, std::function<void(SharedTexture)> handler)
{
    // Has to be read before the co_await, as a logout can happen while the routine is suspended.
    const int logouts = m_Logouts;
    PictureFetcher::Fetch picture = m_Pictures.Start(std::move(url));
    co_await picture.Completion();
    // After a logout the handler never runs, so for an invitable friend the status stays
    // DOWNLOADING until ResetInvitableStatus or a new list changes it.
    if (logouts == m_Logouts)
        handler(picture.Get());
}
} // namespace Varnow::VNSocial
