/*
 * Wraps the advert framework so that each offer shows the same loading page and the same alert. A
 * caller starts a video, then polls Finish with the same reward key until it gets a value.
 */
#include "game/offers/RewardedVideo.h"

#include "ads/AdFrameworkManager.h"
#include "ads/cAnalyticsManager.h"
#include "app/QorApp.h"
#include "engine/storage/Terms.h"
#include "game/cMasterManager.h"
#include "game/pages/cUIManager.h"

bool RewardedVideo::Start(const std::string& location, const std::string& rewardKey)
{
    // The loading page comes up only after the framework has accepted the video, so a refusal
    // leaves no page to hide.
    if (AdFrameworkManager::m_Instance->ShowRewardedVideo(location, rewardKey))
    {
        Hub().m_UIMAnager->ShowPage(cPage::ePage::VIDEO_LOADING);
        return true;
    }
    Hub().m_AnalyticsManager()->LogVideoUnavailable(location);
    QorApp::m_Instance->ShowNativeAlert(
        QorApp::eNativeMessageType::NATIVE_MESSAGE_STANDARD, Terms::Get("In Game UI/VideoUnavailableTitle"),
        Terms::Get("In Game UI/VideoUnavailableDescription"), Terms::Get("UI/OKButton"));
    return false;
}

std::optional<int> RewardedVideo::Finish(const std::string& rewardKey)
{
    if (AdFrameworkManager::m_Instance->IsActive())
        return std::nullopt;
    Hub().m_UIMAnager->HidePage(cPage::ePage::VIDEO_LOADING);
    // An empty result means "still showing"; a video that paid nothing gives a value too.
    return AdFrameworkManager::m_Instance->GetLastReward(rewardKey);
}
