/*
 * Sets up the hub and carries out the decisions that concern the whole game: quality, resolution,
 * pausing and whether adverts may show. Awake applies a starting quality, keeps the object across
 * scene loads and publishes the instance that Hub() returns. Services are found on demand through
 * LookUp, while the managers are expected to have registered themselves. SetQuality is the single
 * path for a quality change, so the frame rate, render asset and saved value move together.
 */
#include "game/cMasterManager.h"

#include "ads/AdFrameworkInterface.h"
#include "ads/cAnalyticsManager.h"
#include "app/notifications/cUserNotificationManager.h"
#include "app/rateme/cRateMeManager.h"
#include "app/ui/cUIBackButtonManager.h"
#include "engine/Application.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/flow/cGameManager.h"
#include "run/cInputManager.h"
#include "run/court/cFieldManager.h"
#include "savedata/cSaveDataComponent_Achievements.h"
#include "savedata/cSaveDataComponent_Player.h"
#include "social/players/cSocialPlayerManager.h"
#include "store/economy/QorStore.h"
#include "store/economy/cQorStoreManager.h"

namespace
{
// Fills an empty cache from the service's own instance. While that is null too, the result is null
// and the next call tries again, so a caller that may run early has to test it. The reference
// returned is to the cache itself.
template <class Service>
const Ref<Service>& LookUp(Ref<Service>& cache, const Ref<Service>& instance)
{
    if (!cache)
        cache = instance;
    return cache;
}
} // namespace

void cMasterManager::Awake()
{
    // The remainder keeps the number handed to ChooseSeed below 1000.
    Random::Seed(Random::ChooseSeed(std::uint32_t(Clock::Now().time_since_epoch().count() % 1000)));
    SetupQuality();
    Scene::KeepAcrossLoads(Object());
    m_Instance = this;
}

const Ref<cAnalyticsManager>& cMasterManager::m_AnalyticsManager()
{
    return LookUp(m_PrivateAnalyticsManager, cAnalyticsManager::m_Instance);
}

const Ref<cRateMeManager>& cMasterManager::m_RateMeManager()
{
    return LookUp(m_PrivateRateMeManager, cRateMeManager::m_Instance);
}

const Ref<cSaveDataComponent_Player>& cMasterManager::m_PlayerSave()
{
    return LookUp(m_PrivatePlayerSave, cSaveDataComponent_Player::m_sInstance);
}

const Ref<cQorStoreManager>& cMasterManager::m_StoreManager()
{
    return LookUp(m_PrivateStoreManager, cQorStoreManager::m_Instance);
}

const Ref<cUIBackButtonManager>& cMasterManager::m_BackButtonManager()
{
    return LookUp(m_PrivateBackButtonManager, cUIBackButtonManager::m_Instance);
}

const Ref<cSocialPlayerManager>& cMasterManager::m_SocialManager()
{
    return LookUp(m_PrivateSocialManager, cSocialPlayerManager::m_Instance);
}

const Ref<cSaveDataComponent_Achievements>& cMasterManager::m_Achievements()
{
    return LookUp(m_PrivateAchievements, cSaveDataComponent_Achievements::m_sInstance);
}

const Ref<cUserNotificationManager>& cMasterManager::m_NotificationManager()
{
    return LookUp(m_PrivateNotificationManager, cUserNotificationManager::m_Instance);
}

void cMasterManager::SetQuality(eQuality newQuality)
{
    m_CurrentQuality = newQuality;
    const bool low = newQuality == eQuality::IOS_LOW || newQuality == eQuality::ANDROID_LOW;
    const bool medium = newQuality == eQuality::IOS_MEDIUM || newQuality == eQuality::ANDROID_MEDIUM;
    // ANDROID_MEDIUM, for example, gives 30 frames a second, the medium asset and quality level 4.
    Application::SetTargetFrameRate(low || medium ? 30 : 60);
    Screen::SetQuality(low ? m_LowQualityAsset : medium ? m_MediumQualityAsset : m_HighQualityAsset);
    Screen::SetQualityLevel(int(newQuality));

    // Awake comes through here at startup, when the player record and the field may not exist yet,
    // so both are optional.
    if (m_PlayerSave())
        m_PlayerSave()->GetSaveData().SetCurrentQuality(int(newQuality));
    if (m_FieldManager)
        m_FieldManager->CheckQualityReflections();
}

void cMasterManager::SetSavedQuality()
{
    // A saved value of -1 means that no quality was stored, and the current one stays. The player
    // record must exist by now, as it is not tested.
    if (const int saved = m_PlayerSave()->GetSaveData().GetCurrentQuality(); saved != -1)
        SetQuality(eQuality(saved));
}

cMasterManager::eQualityCategory cMasterManager::GetQualityCategory() const
{
    switch (m_CurrentQuality)
    {
    case eQuality::IOS_HIGH:
    case eQuality::ANDROID_HIGH: return eQualityCategory::HIGH;
    case eQuality::IOS_MEDIUM:
    case eQuality::ANDROID_MEDIUM: return eQualityCategory::MEDIUM;
    // Takes in both low qualities.
    default: return eQualityCategory::LOW;
    }
}

void cMasterManager::SetScreenResolution(float sizePercentage)
{
    // The first size is remembered so that calls do not build on each other: from a width of 1920,
    // asking for 0.5 twice gives 960 both times, not 480.
    if (m_StartingScreenWidth == 0)
        m_StartingScreenWidth = Screen::Width();
    if (m_StartingScreenHeight == 0)
        m_StartingScreenHeight = Screen::Height();
    Screen::SetResolution({Saturate(float(m_StartingScreenWidth) * sizePercentage),
                           Saturate(float(m_StartingScreenHeight) * sizePercentage)});
}

void cMasterManager::SetGamePaused(bool bPaused)
{
    // Blocks the input and stops the game manager's updates together; both managers must have
    // registered before this is called.
    m_InputManager->m_bBlocked = bPaused;
    m_GameManager->SetEnabled(!bPaused);
}

// With no retries saved yet, only the block time counts.
bool cMasterManager::ShouldShowAdverts()
{
    using Player = cSaveDataComponent_Player;
    constexpr int RetriesBeforeAdverts = 4;
    const Player::cSaveDataPlayer& record = m_PlayerSave()->GetSaveData();
    const int retries = record.GetStatAsInt(Player::eStats::RETRIES, Player::eStatType::SAVE_STAT);
    // With 1 to 3 retries the answer is no. From 4 on, the player's setting or an owned removal
    // item still prevents adverts; otherwise the block time below decides, and it must have run
    // down to zero.
    if (retries != 0 && (retries < RetriesBeforeAdverts ||
                         record.GetPlayerSetting(Player::ePlayerSettings::PLAYER_HAS_DISABLED_ADVERTS) ||
                         m_StoreManager()->GetItemBalance(QorStore::REMOVE_ADVERTS_01_ITEM_ID) != 0))
        return false;
    return AdFrameworkInterface::ms_Instance->GetInterstitialBlockTime() <= 0;
}
