#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Component.h"

namespace Varnow::VNSocial
{
// Gives store items for logging in to the social network. Its counter travels in the player document, so an account
// is rewarded once, on whichever phone.
class cFBLoginRewards : public Component
{
public:
    enum class eRewardStatus
    {
        IDLE,
        REQUESTED,
        REWARDED
    };

    enum class eRewardType
    {
        REWARD_CONSUMABLE,    // for a first login only
        REWARD_NON_CONSUMABLE // whenever the player owns none
    };

    struct cFBLoginReward
    {
        std::string m_StoreID;
        int m_Amount = 1;
        eRewardType m_RewardType = eRewardType::REWARD_CONSUMABLE;
        std::function<void()> m_RewardGivenAction;

        void GiveReward(bool firstLogin) const;
    };

    static constexpr std::string_view m_PrefRewardCount = "FBLoginRewardCounter";
    static constexpr const char* GrantReason = "Facebook Login Reward";
    static constexpr float m_AwardDelay = 5; // seconds

    int m_RewardVersion = 1;
    std::vector<cFBLoginReward> m_LoginRewards;

    void GiveReward(bool firstLogin); // after the delay
    bool ShouldRequestRewards() const { return m_RewardStatus == eRewardStatus::IDLE; }
    bool HaveRewardsBeenRequested() const { return m_RewardStatus == eRewardStatus::REQUESTED; }
    bool HaveRewardsBeenProcessed() const { return m_RewardStatus == eRewardStatus::REWARDED; }

    int GetRewardCount() const { return m_RewardCount; }
    void SetRewardCount(int count);
    void GetRewardCountForSync(Json& gameData) const;
    void SetRewardCountFromSync(const Json& /*gameData*/) {} // downloads come through the social-network manager

private:
    void Awake() override;
    void Start() override;
    Routine DelayedAward(bool firstLogin);

    int m_RewardCount = 0; // the reward version received; 0 for none
    float m_AwardDelayTimer = 0;
    eRewardStatus m_RewardStatus = eRewardStatus::IDLE;
};
} // namespace Varnow::VNSocial

using Varnow::VNSocial::cFBLoginRewards;
