/*
 * Chooses the trailers that can play and runs them in turn on one VideoPlayer. UpdateCatalog
 * filters the catalogue into m_AvailableVideos and raises events on which the panels restart or
 * hide; a panel then calls PlayNextVideo, and the loop and error callbacks carry on from there.
 * Files that fail to play are remembered by CRC in the stored settings, so later sessions pass
 * over them too. The current game is an index into the list, so a change to the list can also
 * change what the name, the link and the button refer to.
 */
#include "remotedata/crosspromo/cCrossPromoVideoPlayer.h"

#include "ads/cAnalyticsManager.h"
#include "app/QorApp.h"
#include "app/URLBuilder.h"
#include "engine/Application.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/video/VideoPlayer.h"
#include "game/cMasterManager.h"
#include "remotedata/crosspromo/PromoLog.h"
#include "remotedata/crosspromo/cRemoteCrossPromoData.h"
#include "store/economy/QorStore.h"
#include "store/economy/cQorStoreManager.h"

namespace
{
constexpr std::string_view RefusedKey = "CrossPromoRefusedVideos"; // their CRCs, with commas between

// Null without a remote data manager, in which case UpdateCatalog leaves the lists as they are.
cRemoteCrossPromoData* CrossPromoData()
{
    return Hub().m_RemoteDataManager ? Hub().m_RemoteDataManager->GetCrossPromoData() : nullptr;
}

bool IsInstalled(std::string_view identifier)
{
    return QorApp::m_Instance->IsAppInstalled(identifier);
}
} // namespace

void cCrossPromoVideoPlayer::Awake()
{
    Hub().m_CrossPromoVideoPlayer = this;
    m_LocationInfo = Object().GetComponent<cCrossPromoVideoLocations>();
    m_VideoPlayer = Object().GetComponent<VideoPlayer>();
    // The stored list has to be read before Refuse runs below, because Refuse writes the whole
    // list back and would replace the older entries.
    if (const std::string refused = StoredSettings::GetString(RefusedKey); !refused.empty())
        m_RefusedCRCs = Split(refused, ',');
    for (const ListedFile& file : OpenRecord::TakeUnfinished(VideoPlayer::RefusedUse))
        Refuse(file.crc); // its open killed the game: as one that does not play
    m_VideoPlayer->OnLoopPointReached.Subscribe(this, &cCrossPromoVideoPlayer::OnLoopPointReached);
    m_VideoPlayer->OnError.Subscribe(this, &cCrossPromoVideoPlayer::OnVideoFailed);
    cRemoteCrossPromoData::OnFinishedDownloadingAssets.Subscribe(this,
                                                                 &cCrossPromoVideoPlayer::OnFinishedDownloadingAssets);
}

// The player may have left to install one of the games.
void cCrossPromoVideoPlayer::OnApplicationPause(bool paused)
{
    if (paused)
        return;
    UpdateCatalog();
    m_VideoPlayer->Pause();
    m_VideoPlayer->Resume();
}

// A file that fails leaves the others as they were, and they play on once the last one has come or failed.
void cCrossPromoVideoPlayer::OnFinishedDownloadingAssets(bool success)
{
    // While other files are still on their way, a failed one changes nothing; the last to finish
    // rebuilds the list even if it failed.
    if (success || !CrossPromoData()->IsFetchingAssets())
        UpdateCatalog();
}

// --- Choosing games ---

void cCrossPromoVideoPlayer::UpdateCatalog()
{
    if (!CrossPromoData())
        return;
    CrossPromoData()->GetCatalogItems(m_CatalogItems);
    // Needs the fresh catalogue, and runs before the games are tested against the refused CRCs.
    ForgetUnlistedFiles();
    m_AvailableVideos.clear();
    std::size_t missing = 0; // games whose video is not on this phone, dropped in this one pass
    for (const sCatalogItem& game : m_CatalogItems)
    {
        if (!Qualifies(game))
            continue;
        // Looked up after Qualifies, so a game that is ruled out anyway does not count as missing.
        const auto path = CrossPromoData()->FindAssetPath(game.m_Video);
        if (!path || !Files::Exists(path->file))
        {
            ++missing;
            continue;
        }
        m_AvailableVideos.push_back(game);
        PromoLog("Available video : {}", game.m_Video);
    }
    if (missing > 0)
    {
        PromoLog("Videos missing for {} games", missing);
        // One event for the whole pass, however many are missing. A panel that hears it hides if
        // nothing is left to show.
        OnAvailableItemRemoved.Raise();
    }
    // The index belongs to the old list, so the next PlayNextVideo starts again at the front.
    m_bResetOnNextVideo = true;
    // Lower numbers play first, and games of equal priority keep the catalogue's order: priorities
    // 2, 1, 2 play as second, first, third.
    std::ranges::stable_sort(m_AvailableVideos, {}, &sCatalogItem::m_iPriority);
    OnCatalogUpdated.Raise();
}

// Rules out this game itself, games already installed, games without a wanted tag and refused
// files. With no remote tags nothing qualifies, so the list stays empty until the settings have
// been read.
bool cCrossPromoVideoPlayer::Qualifies(const sCatalogItem& game) const
{
    // Android finds an installed game by its package, and iOS by any of its URL schemes.
    const bool isIOS = Phone::OperatingSystem().starts_with("iOS");
    const std::string& identifier = isIOS ? game.m_iosBundleID : game.m_AndroidBundleID;
    if (identifier == Application::Identifier())
    {
        PromoLog("This video is for this game!: {}", game.m_Video);
        return false;
    }
    if (isIOS ? std::ranges::any_of(game.m_URLSchemes, IsInstalled) : IsInstalled(identifier))
    {
        PromoLog("Game already installed : {}", identifier);
        return false;
    }
    return std::ranges::any_of(m_LocationInfo->m_RemoteTags, [&](const auto& tag) { return game.DoesTagExist(tag); }) &&
           !IsRefused(game);
}

// --- Videos that do not play ---

// A file is known by the CRC that the listing gives it, so a new one under the same name is tried afresh.
bool cCrossPromoVideoPlayer::IsRefused(const sCatalogItem& game) const
{
    const std::string crc = CrossPromoData()->GetAssetCRCValue(game.m_Video);
    // A video without a CRC cannot be matched to a refused file, so it is not held back here.
    return !crc.empty() && std::ranges::find(m_RefusedCRCs, crc) != m_RefusedCRCs.end();
}

// Ignores an empty CRC and one already held, so the list has no duplicates and storage is written
// only for a new entry.
void cCrossPromoVideoPlayer::Refuse(std::string crc)
{
    if (crc.empty() || std::ranges::find(m_RefusedCRCs, crc) != m_RefusedCRCs.end())
        return;
    m_RefusedCRCs.push_back(std::move(crc));
    StoredSettings::SetString(RefusedKey, Join(m_RefusedCRCs, ","));
}

// Keeps only the CRCs that the catalogue's videos still have, so that the list is never longer than the catalogue.
void cCrossPromoVideoPlayer::ForgetUnlistedFiles()
{
    if (m_CatalogItems.empty())
        return; // not read yet
    // With "12" and "34" refused and a catalogue whose videos have "34" and "56", "12" is dropped
    // and "34" is stored again.
    const auto isListed = [this](const std::string& crc) {
        return std::ranges::any_of(m_CatalogItems, [&](const sCatalogItem& game) {
            return CrossPromoData()->GetAssetCRCValue(game.m_Video) == crc;
        });
    };
    if (std::erase_if(m_RefusedCRCs, std::not_fn(isListed)) > 0)
        StoredSettings::SetString(RefusedKey, Join(m_RefusedCRCs, ","));
}

// Owning the item that removes adverts closes the panels only while the remote settings say so.
bool cCrossPromoVideoPlayer::CanShowAds() const
{
    if (m_AvailableVideos.empty())
        return false;
    if (m_LocationInfo->m_bDisabledOnNoAds &&
        Hub().m_StoreManager()->GetItemBalance(QorStore::REMOVE_ADVERTS_01_ITEM_ID) > 0)
    {
        PromoLog("No ads owned");
        return false;
    }
    return true;
}

// --- Playing ---

void cCrossPromoVideoPlayer::PlayNextVideo(int loopCount)
{
    // Each failed try removes one game, so this ends: three games that cannot play take three
    // tries and leave the list empty, and the panels hear of each removal.
    while (!m_AvailableVideos.empty())
    {
        ChooseNextIndex();
        // Set before TryPlay, which decides from the loops left whether the video repeats.
        m_iLoopsLeft = m_iLoopCount = loopCount;
        if (TryPlay(m_AvailableVideos[m_iCurrentVideoIndex]))
            return;
        DropCurrentVideo();
    }
}

// Needs a list that is not empty, and leaves the index inside it. Three videos play as 0, 1, 2 and
// then 0 again, and a single one follows itself. The index outlives a panel's closing, so the next
// showing goes on to the next video unless the catalogue was rebuilt.
void cCrossPromoVideoPlayer::ChooseNextIndex()
{
    if (!m_bFirstVideoPlay)
        ++m_iCurrentVideoIndex;
    if (m_bResetOnNextVideo || m_iCurrentVideoIndex >= m_AvailableVideos.size())
        m_iCurrentVideoIndex = 0;
    m_bResetOnNextVideo = m_bFirstVideoPlay = false;
}

bool cCrossPromoVideoPlayer::TryPlay(const sCatalogItem& game)
{
    if (IsRefused(game))
        return false; // since the catalogue was read
    const auto path = CrossPromoData()->GetAssetPath(game.m_Video);
    if (!path)
    {
        PromoLog("Asset was null!");
        return false;
    }
    if (!Files::Exists(path->file))
    {
        PromoLog("File: {} doesnt exist!", path->file.string());
        return false;
    }

    // A single play must not loop; any other count, -1 included, starts out looping.
    m_VideoPlayer->m_IsLooping = m_iLoopsLeft != 1;
    // Kept for OnVideoFailed, as the listing may give the name another CRC by the time the video
    // fails.
    m_PlayingCRC = CrossPromoData()->GetAssetCRCValue(game.m_Video);
    m_VideoPlayer->Play(path->file, {game.m_Video, m_PlayingCRC});
    PromoLog("Playing Video player at location: {}", GetLastActiveLocation());
    Hub().m_AnalyticsManager()->LogCrossPromoVideoShown(game.m_Video, GetLastActiveLocation());
    return true;
}

void cCrossPromoVideoPlayer::DropCurrentVideo()
{
    m_AvailableVideos.erase(m_AvailableVideos.begin() + std::ptrdiff_t(m_iCurrentVideoIndex));
    OnAvailableItemRemoved.Raise();
}

void cCrossPromoVideoPlayer::OnVideoFailed()
{
    // Taking the CRC out means that a second error for the same video refuses nothing more. This
    // comes before the return below, so the file is remembered even when the list has been
    // rebuilt.
    Refuse(std::exchange(m_PlayingCRC, ""));
    if (m_bResetOnNextVideo || !GetActiveCatalogItem())
        return; // the list was rebuilt meanwhile, and whichever panel shows is about to start it afresh
    PromoLog("Video does not play : {}", GetActiveCatalogItem()->m_Video);
    DropCurrentVideo();
    // Uses the full loop count, not what the failed video had left.
    PlayNextVideo(m_iLoopCount);
}

void cCrossPromoVideoPlayer::OnLoopPointReached()
{
    // A count of 3 goes to 2 at the first end, to 1 at the second, which turns looping off for the
    // last play, and to 0 at the third, which starts the next video. At -1 it returns here each
    // time.
    if (m_iLoopsLeft <= 0)
        return;
    if (--m_iLoopsLeft == 1)
        m_VideoPlayer->m_IsLooping = false;
    else if (m_iLoopsLeft == 0)
        PlayNextVideo(m_iLoopCount);
}

// Obeys only the location that was made active last, so a panel that finishes closing does not
// stop the video that another panel has since taken over.
void cCrossPromoVideoPlayer::StopVideos(std::string_view location)
{
    if (!m_LocationInfo || location != GetLastActiveLocation())
        return;
    PromoLog("Stopping Video player at location: {}", location);
    StopVideos();
}

void cCrossPromoVideoPlayer::StopVideos()
{
    if (m_VideoPlayer)
        m_VideoPlayer->Stop();
}

// Null unless a video is playing, and the panel then makes its image transparent.
SharedTexture cCrossPromoVideoPlayer::GetVideoTexture() const
{
    return m_VideoPlayer && m_VideoPlayer->IsPlaying() ? m_VideoPlayer->GetTexture() : nullptr;
}

// --- The current game ---

const sCatalogItem* cCrossPromoVideoPlayer::GetActiveCatalogItem() const
{
    // The index can lie past the end after a removal: dropping the game at 2 from a list of three
    // leaves two, and the result is null. The pointer leads into the list, so it must not be used
    // after UpdateCatalog or DropCurrentVideo.
    return m_iCurrentVideoIndex < m_AvailableVideos.size() ? &m_AvailableVideos[m_iCurrentVideoIndex] : nullptr;
}

std::string_view cCrossPromoVideoPlayer::GetActiveCatalogGameName() const
{
    const sCatalogItem* game = GetActiveCatalogItem();
    return game ? game->m_GameName : std::string_view();
}

// Empty when there is no current game.
std::string cCrossPromoVideoPlayer::GetStoreURL() const
{
    const sCatalogItem* game = GetActiveCatalogItem();
    const std::string link = game ? URLBuilder::GetAppInStoreURL(game->m_AndroidBundleID) : "";
    PromoLog("GetStoreURL() - {}", link);
    return link;
}

// Without a current game a press is neither logged nor opens anything. Opening the link can send
// this game to the background, and on the return OnApplicationPause rebuilds the list, which drops
// the advertised game if it was installed.
void cCrossPromoVideoPlayer::OnButtonPressed()
{
    const sCatalogItem* game = GetActiveCatalogItem();
    if (!game)
        return;
    Hub().m_AnalyticsManager()->LogCrossPromoVideoPressed(game->m_Video, GetLastActiveLocation());
    Phone::OpenURL(GetStoreURL());
}

// --- Locations ---

const cCrossPromoVideoLocations::cXProLocationInfo* cCrossPromoVideoPlayer::GetLocationInfo(
    std::string_view location) const
{
    return m_LocationInfo->GetLocationInfo(location);
}

void cCrossPromoVideoPlayer::SetLastActiveLocation(std::string_view location)
{
    m_LocationInfo->SetLastActiveLocation(location);
}

const std::string& cCrossPromoVideoPlayer::GetLastActiveLocation() const
{
    return m_LocationInfo->m_LastActiveLocation;
}
