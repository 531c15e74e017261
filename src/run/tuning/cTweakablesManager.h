#pragma once

#include "engine/scene/Component.h"
#include "run/tuning/ITweakable.h"

namespace Varnow::RemoteData
{
class cRemoteData;
}

// The values that the "tweakables" data set can change while the game is out. It lives as long as the application.
class cTweakablesManager : public Component
{
public:
    static constexpr const char* m_RemoteCRCName = "tweakables";

    int m_DisableAdsPopupTime = 300; // seconds before the advert-removal offer may show again

    int m_PointsPass = 1;
    int m_PointsGoldShot = 3;
    int m_PointsGreenShot = 2;
    int m_PointsLevelComplete = 10;
    int m_PointsTimeBonus = 1;       // for each unit of time left
    float m_PointsTimeAmount = 0.1f; // seconds in that unit
    float m_PointsMultiplierIncrease = 1;

    int m_NumberOfRunsBeforeVNMessage = 0;
    int m_NumberOfSessionsBeforeVNMessage = 1;
    int m_NumberOfPostUpdateSessionsBeforeVNMessage = 1;

    // Rewards are seconds; the percentages are factors.
    float m_TimeRewardForGoldShot = 3;
    float m_TimeRewardForGreenShot = 1;
    float m_TimeRewardForPass = 0.5f;
    float m_TimePercentageCarriedOver = 1;
    float m_TimeRewardPerUnlockedCharacter = 0.1f;
    float m_TimeRewardForContinue = 5;
    float m_TimeRewardPercentageForDefender = 0.5f;

    int m_TokenRewardGoldBand = 1; // keys for a gold shot
    int m_NumberOfRunsForRateMe = 3;
    int m_NumberOfLockerLossesToCheat = 5;
    float m_MaxRunningSpeed = 7;
    bool m_ShowVNButton = false;

    // Set by the scene only.
    float m_fSwipeMinimumLength = 10;
    bool m_bRepeatShooting = false; // for tuning: a green shot leads straight into another

    void RegisterForTweakablesUpdate(ITweakable* usingTweakable); // until it is destroyed; it must be Trackable
    void UpdateTweakables();                                      // tells every consumer
    void onRemoteDataProcessed(Varnow::RemoteData::cRemoteData& remoteData, const std::string& crcName);

    // For the remote-configuration client. No tunable comes from that service; a fetch only causes a broadcast.
    void RefreshFirebaseTweakables(bool bCallUpdate);
    void SetDefaultFirebaseTweakables();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::vector<Ref<ITweakable>> m_TweakablesToUpdate;
};
