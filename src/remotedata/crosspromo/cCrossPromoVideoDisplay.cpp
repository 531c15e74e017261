/*
 * Shows the video player's current texture and game name on a panel, and opens and closes that
 * panel through animator triggers. Show checks the player and the location's settings, then sets a
 * short delay; Update counts it down and asks the player for a video. Hide(false) merely starts
 * the transition, and cCrossPromoVideoStaticOff reports its end so that the video can stop then.
 * Events from the player and the downloader hide the panel or start it afresh.
 */
#include "remotedata/crosspromo/cCrossPromoVideoDisplay.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cMasterManager.h"
#include "game/pages/cButton.h"
#include "remotedata/crosspromo/PromoLog.h"
#include "remotedata/crosspromo/cCrossPromoVideoPlayer.h"
#include "remotedata/crosspromo/cRemoteCrossPromoData.h"
#include "savedata/cSaveDataComponent_Player.h"

namespace
{
constexpr float FirstVideoDelay = 0.2f;

// Needs cCrossPromoVideoPlayer::Awake to have run, since that sets the hub's reference.
cCrossPromoVideoPlayer& Player()
{
    return *Hub().m_CrossPromoVideoPlayer;
}
} // namespace

void cCrossPromoVideoDisplay::Awake()
{
    if (cButton* button = Object().GetComponentInChildren<cButton>())
        button->m_Button = cButton::eButton::CROSS_PROMO_VIDEO_TAPPED;
    else
        PromoLog("Missing button!");
    if (!m_Animator)
        m_Animator = Object().GetComponentInChildren<Animator>();

    cRemoteCrossPromoData::OnStartDownloadingAssets.Subscribe(this, &cCrossPromoVideoDisplay::OnStartDownloadingAssets);
    cCrossPromoVideoPlayer::OnAvailableItemRemoved.Subscribe(this, &cCrossPromoVideoDisplay::OnAvailableItemRemoved);
    cCrossPromoVideoPlayer::OnCatalogUpdated.Subscribe(this, &cCrossPromoVideoDisplay::OnCatalogUpdated);
}

void cCrossPromoVideoDisplay::OnDestroy()
{
    if (m_VideoImage)
        m_VideoImage->m_Sprite.texture = nullptr;
}

void cCrossPromoVideoDisplay::Update()
{
    UpdateDisplay();
    // The sum passes zero once for each Show: from 0.2, two frames of 0.15 s leave 0.05 and then
    // -0.10, which starts the video, and from then on the first test fails.
    if (m_fDelay > 0 && (m_fDelay -= Time::DeltaTime()) <= 0)
        Player().PlayNextVideo(m_iloopingCount);
}

void cCrossPromoVideoDisplay::UpdateDisplay()
{
    m_VideoImage->m_Sprite.texture = Player().GetVideoTexture();
    m_VideoImage->m_Colour = m_VideoImage->m_Sprite.texture ? White : Transparent; // or it would be a white square
    if (m_VideoImage->m_Sprite.texture)
        FitPicture(m_VideoImage->m_Sprite.texture->Size());
    m_GameName->SetText(Player().GetActiveCatalogGameName());
}

// The picture keeps its proportions and fills the screen one way, leaving dark bars the other: a portrait trailer
// cropped to the square would lose its title and its buttons.
void cCrossPromoVideoDisplay::FitPicture(Size2 picture)
{
    if (picture == m_FittedTo || picture.x <= 0 || picture.y <= 0)
        return; // as every frame does while one trailer plays
    auto* frame = m_VideoImage->Object().GetComponent<RectTransform>();
    if (!frame)
        return;
    // Measured once, before the first resize: afterwards the frame holds the fitted size, and each
    // new picture would be fitted into the last one.
    const Vec2 screen = m_ScreenSize.value_or(frame->LocalRect().Size());
    m_ScreenSize = screen;
    m_FittedTo = picture;
    // The smaller scale keeps the whole picture visible: 720 by 1280 in a square of 1000 takes
    // 0.78125 and becomes 562.5 by 1000.
    const Vec2 fitted = Vec2(picture) * std::min(screen.x / float(picture.x), screen.y / float(picture.y));
    // The size delta need not be the size itself, so the change in size is added to it: with a
    // delta of 0 on a frame 1000 wide, a width of 562.5 gives -437.5.
    frame->SetSizeDelta(frame->SizeDelta() + fitted - frame->LocalRect().Size());
}

void cCrossPromoVideoDisplay::Show()
{
    if (!Player().CanShowAds())
        return;
    PromoLog("Trying to show at location: {}", m_Location);
    const auto* info = Player().GetLocationInfo(m_Location);
    if (!info)
    {
        PromoLog("cCrossPromoVideoDisplay : locInfo = null");
        return;
    }
    // A location that asks for 3 completed runs stays closed at 2 and opens at 3.
    if (const int runs = Hub().m_PlayerSave()->GetNumberOfCompletedRuns(); runs < info->m_NumberOfGames)
    {
        PromoLog("loc info number of games : {}> completed runs : {}", info->m_NumberOfGames, runs);
        return;
    }

    // The player never counts down from -1, so such a video repeats until something stops or
    // replaces it.
    m_iloopingCount = info->m_NumberOfLoops > 0 ? info->m_NumberOfLoops : -1;
    PromoLog("Ok to show at location: {}", m_Location);
    Player().SetLastActiveLocation(m_Location);
    // Withdraws a Hide that no transition has taken yet, or it could close the panel that is being
    // opened.
    m_Animator->ResetTrigger("Hide");
    m_Animator->SetTrigger("Show");
    m_bShowing = true;
    m_fDelay = FirstVideoDelay;
}

void cCrossPromoVideoDisplay::Hide(bool instant)
{
    m_bShowing = false;
    if (instant)
    {
        if (m_Animator)
            m_Animator->SetTrigger("Reset");
        PromoLog("Stop video in hide()");
        StopVideos();
        return;
    }
    m_Animator->ResetTrigger("Show");
    m_Animator->SetTrigger("Hide");
}

void cCrossPromoVideoDisplay::StopVideos()
{
    if (cMasterManager::m_Instance && Hub().m_CrossPromoVideoPlayer) // they may go first when the game ends
        Player().StopVideos(m_Location);
}

void cCrossPromoVideoDisplay::OnTransitionOutComplete()
{
    // Show may have been called again while the panel was leaving, and then the video belongs to
    // the new showing.
    if (!m_bShowing)
        StopVideos();
}

void cCrossPromoVideoDisplay::OnStartDownloadingAssets()
{
    if (!Object().IsActiveInHierarchy())
        return;
    StopVideos();
    Hide(false);
}

void cCrossPromoVideoDisplay::OnCatalogUpdated()
{
    if (!Object().IsActiveInHierarchy())
        return;
    // When Show accepts, it withdraws this Hide and the new list starts after the delay; when it
    // declines, the panel goes on closing.
    Hide(false);
    Show();
}

void cCrossPromoVideoDisplay::OnAvailableItemRemoved()
{
    if (!Player().CanShowAds())
        Hide(false);
}

void cCrossPromoVideoStaticOn::OnStateEnter(Animator& animator)
{
    if (!m_CurrentDisplay)
        m_CurrentDisplay = animator.Object().GetComponent<cCrossPromoVideoDisplay>();
}

void cCrossPromoVideoStaticOff::OnStateEnter(Animator& animator)
{
    // Must come first, as it finds the display that the next lines use.
    cCrossPromoVideoStaticOn::OnStateEnter(animator);
    if (m_CurrentDisplay)
        m_CurrentDisplay->OnTransitionOutComplete();
}
