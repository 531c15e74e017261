/*
 * Fills in the offer popups each time they are enabled, so that they reflect the failure, the
 * payout and the video supply of that moment. Nothing is refreshed while a popup stays open.
 */
#include "game/offers/OfferWidgets.h"

#include "ads/AdFrameworkInterface.h"
#include "ads/AdFrameworkManager.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Terms.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cMasterManager.h"
#include "game/offers/VideoOffers.h"
#include "run/cRunManager.h"
#include "run/tuning/cTweakablesManager.h"

#include <fmt/core.h>

namespace
{
std::string ContinueWording()
{
    const float seconds = Hub().m_TweakablesManager->m_TimeRewardForContinue;
    switch (Hub().m_RunManager->m_FailState)
    {
    case cRunManager::eFailState::FAIL_SHOOTING: return Terms::Get("In Game UI/ContinueShooting");
    case cRunManager::eFailState::FAIL_PASS: return Terms::Get("In Game UI/ContinuePass");
    case cRunManager::eFailState::FAIL_TIME:
        // One decimal is kept, so 7.5 seconds read as "7.5" and 10 as "10.0".
        return Terms::WithAmount("In Game UI/ContinueTime", fmt::format("{:.1f}", seconds));
    }
    return "Temp";
}
} // namespace

void cContinueText::OnEnable()
{
    if (m_Text)
        m_Text->SetText(ContinueWording());
}

void cDisableAdsText::OnEnable()
{
    if (!m_DisableText)
        return;
    const int minutes =
        AdFrameworkInterface::ms_Instance->GetRewardForNonPremiumCurrency(cDisableAdsVideo::m_AdCurrency);
    // A payout of 0 minutes is worded as 1; any other amount is shown unchanged.
    m_DisableText->SetText(Terms::WithAmount("In Game UI/AdvertsDisable", std::to_string(minutes != 0 ? minutes : 1)));
}

void cRemoveAdsPage::OnEnable()
{
    // Asks about the same location that cDisableAdsVideo starts, so the answer fits the video
    // behind the button.
    const bool hasVideo = AdFrameworkManager::m_Instance->CanShowRewardedVideo(cDisableAdsVideo::m_AdLocation);
    m_VideoWatchHolder->SetActive(hasVideo);
    Button& button = *m_VideoWatchButton->GetComponent<Button>();
    button.SetEnabled(hasVideo);
    button.m_Interactable = hasVideo;
}
