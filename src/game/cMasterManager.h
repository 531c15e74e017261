/*
 * Gathers references to the managers and services in one component that other code reaches through
 * Hub(). Managers are public fields, empty until filled, whereas services come from accessors that
 * fill private caches on first use. The class also owns the current quality and the first screen
 * size seen, on which later changes are based. Since Hub() depends on m_Instance, Awake has to run
 * before other code uses it.
 */
#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

// Forward declarations are enough for the Ref fields and keep this header light. Code that calls a
// manager must include that manager's own header.
class cAbovePlayerNumberManager;
class cAnalyticsManager;
class cBallManager;
class cCameraManager;
class cCharacterManager;
class cColoursManager;
class cCrossPromoVideoPlayer;
class cDifficultyManager;
class cFieldManager;
class cFreeGiftManager;
class cGameAnalyticsHelper;
class cGameManager;
class cGoodMonitor;
class cHUDFPS;
class cInGameUIManager;
class cInputManager;
class cMultiplierManager;
class cObstacleNumbersManager;
class cObstaclesManager;
class cParticlesManager;
class cPathManager;
class cPitchManager;
class cPrivacyScreen;
class cRunManager;
class cSaveDataComponent_Player;
class cScoreManager;
class cScreenEdgeWarningManager;
class cShootingManager;
class cSingleSelectionCategory;
class cSwipeTutorialController;
class cTimeManager;
class cTutorialManager;
class cTweakablesManager;
class cUIManager;

namespace Varnow::RemoteData
{
class cRemoteDataManager;
}
using Varnow::RemoteData::cRemoteDataManager;

namespace Varnow::SaveData
{
class cSaveDataComponent_Achievements;
}
using Varnow::SaveData::cSaveDataComponent_Achievements;

namespace Varnow::Store
{
class cQorStoreManager;
}
using Varnow::Store::cQorStoreManager;

namespace Varnow::VNSocial
{
class cSocialPlayerManager;
}
using Varnow::VNSocial::cSocialPlayerManager;

namespace Varnow
{
class cRateMeManager;
class cUserNotificationManager;
namespace UI
{
class cUIBackButtonManager;
}
} // namespace Varnow

using Varnow::cRateMeManager;
using Varnow::cUserNotificationManager;
using Varnow::UI::cUIBackButtonManager;

// The hub: the one object through which every part of the game reaches every other. It lives as long as the
// application.
class cMasterManager : public Component
{
public:
    // The values are saved in the player record.
    enum class eQuality
    {
        // The numbers run from 0 for IOS_LOW to 5 for ANDROID_HIGH and also serve as the screen's
        // quality level. Reordering them would change the meaning of saved records; -1 is taken as
        // the mark for nothing saved.
        IOS_LOW,
        IOS_MEDIUM,
        IOS_HIGH,
        ANDROID_LOW,
        ANDROID_MEDIUM,
        ANDROID_HIGH
    };

    enum class eQualityCategory
    {
        // The platform-free view of eQuality: IOS_HIGH and ANDROID_HIGH both become HIGH.
        LOW,
        MEDIUM,
        HIGH
    };

    // Null until Awake has run.
    static inline Ref<cMasterManager> m_Instance;
    static Ref<cMasterManager> GetInstance() { return m_Instance; }

    // Awake already picks one of these through SetupQuality, so they need to be filled before it.
    QualityAsset m_HighQualityAsset;
    QualityAsset m_MediumQualityAsset;
    QualityAsset m_LowQualityAsset;

    // Written by the store wrapper.
    Ref<cSingleSelectionCategory> Characters;
    Ref<cSingleSelectionCategory> Courts;
    Ref<cGoodMonitor> NoAds;

    // Each manager writes itself here when it wakes.
    Ref<cUIManager> m_UIMAnager;
    Ref<cRunManager> m_RunManager;
    Ref<cBallManager> m_BallManager;
    // Registered in cGameManager::Awake, which skips this if no hub exists yet. SetGamePaused uses
    // it untested.
    Ref<cGameManager> m_GameManager;
    Ref<cPathManager> m_PathManager;
    Ref<cTimeManager> m_TimeManager;
    Ref<cScoreManager> m_ScoreManager;
    Ref<cInputManager> m_InputManager;
    // May be null when SetQuality runs, which then skips the reflection check.
    Ref<cFieldManager> m_FieldManager;
    Ref<cPitchManager> m_PitchManager;
    Ref<cCameraManager> m_CameraManager;
    Ref<cPrivacyScreen> m_PrivacyScreen;
    Ref<cColoursManager> m_ColoursManager;
    Ref<cTutorialManager> m_TutorialManager;
    Ref<cFreeGiftManager> m_FreeGiftManager;
    Ref<cInGameUIManager> m_InGameUIManager;
    Ref<cShootingManager> m_ShootingManager;
    Ref<cCharacterManager> m_CharacterManager;
    Ref<cParticlesManager> m_ParticlesManager;
    Ref<cObstaclesManager> m_ObstaclesManager;
    Ref<cTweakablesManager> m_TweakablesManager;
    Ref<cDifficultyManager> m_DifficultyManager;
    Ref<cMultiplierManager> m_MultiplierManager;
    Ref<cCrossPromoVideoPlayer> m_CrossPromoVideoPlayer;
    Ref<cObstacleNumbersManager> m_ObstacleNumbersManager;
    Ref<cSwipeTutorialController> m_SwipeTutorialController;
    Ref<cScreenEdgeWarningManager> m_ScreenEdgeWarningManager;
    Ref<cAbovePlayerNumberManager> m_AbovePlayerNumberManager;
    Ref<cRemoteDataManager> m_RemoteDataManager;
    Ref<cGameAnalyticsHelper> m_GameAnalyticsHelper;
    Ref<cHUDFPS> m_HUDFPS;

    // The long-lived services; null until the service exists.
    const Ref<cAnalyticsManager>& m_AnalyticsManager();
    // These accessors return a reference to the private cache, not a fresh copy of the Ref.
    const Ref<cRateMeManager>& m_RateMeManager();
    const Ref<cSaveDataComponent_Player>& m_PlayerSave();
    const Ref<cQorStoreManager>& m_StoreManager();
    const Ref<cUIBackButtonManager>& m_BackButtonManager();
    const Ref<cSocialPlayerManager>& m_SocialManager();
    const Ref<cSaveDataComponent_Achievements>& m_Achievements();
    const Ref<cUserNotificationManager>& m_NotificationManager();

    void SetQuality(eQuality newQuality);
    void SetQualityLevel(eQuality newQuality) { SetQuality(newQuality); }
    // The starting quality, in force until SetSavedQuality or another call replaces it.
    void SetupQuality() { SetQuality(eQuality::ANDROID_MEDIUM); }
    // Leaves the quality alone if the record holds none.
    void SetSavedQuality();
    eQuality GetCurrentQualityLevel() const { return m_CurrentQuality; }
    eQualityCategory GetQualityCategory() const;
    void SetScreenResolution(float sizePercentage); // a fraction of the first size seen

    void SetGamePaused(bool bPaused);
    // Not const, because looking up the player record or the store may fill a cache.
    bool ShouldShowAdverts();

private:
    void Awake() override;

    // Only a placeholder until Awake sets the quality.
    eQuality m_CurrentQuality = eQuality::IOS_HIGH;
    // Zero means not measured yet; SetScreenResolution fills both sizes on its first call and
    // keeps them.
    int m_StartingScreenWidth = 0;
    int m_StartingScreenHeight = 0;

    // Read these through the accessors above, as a cache stays empty until its first successful
    // lookup.
    Ref<cAnalyticsManager> m_PrivateAnalyticsManager;
    Ref<cRateMeManager> m_PrivateRateMeManager;
    Ref<cSaveDataComponent_Player> m_PrivatePlayerSave;
    Ref<cQorStoreManager> m_PrivateStoreManager;
    Ref<cUIBackButtonManager> m_PrivateBackButtonManager;
    Ref<cSocialPlayerManager> m_PrivateSocialManager;
    Ref<cSaveDataComponent_Achievements> m_PrivateAchievements;
    Ref<cUserNotificationManager> m_PrivateNotificationManager;
};

// Dereferences the instance without a test, so it may be called only after the hub's Awake. Code
// that can run earlier checks m_Instance first, as cGameManager::Awake does.
inline cMasterManager& Hub()
{
    return *cMasterManager::m_Instance;
}
