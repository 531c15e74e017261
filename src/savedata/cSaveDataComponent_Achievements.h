#pragma once

#include "savedata/cSaveDataComponent.h"

#include <array>

struct VirtualItem;

namespace Varnow::SaveData
{
// Keeps the progress of the achievements, and sends it to the phone's game service.
class cSaveDataComponent_Achievements : public cSaveDataComponent
{
public:
    struct cAchievements
    {
        // The values are slots in the saved array.
        enum class eAchievements
        {
            SCORE_GOAL,
            SCORE_10_GOALS,
            SCORE_50_GOALS,
            SCORE_100_GOALS,
            SCORE_50,
            SCORE_100,
            SCORE_250,
            SCORE_400,
            SCORE_500,
            SCORE_750,
            COLLECT_3_KEYS,
            COLLECT_50_BONUS_SECONDS,
            COLLECT_100_BONUS_SECONDS,
            COLLECT_500_BONUS_SECONDS,
            COLLECT_10_BONUS_SECONDS_ONE_RUN,
            COLLECT_25_BONUS_SECONDS_ONE_RUN,
            UNLOCK_10_CHARACTERS,
            UNLOCK_25_CHARACTERS,
            UNLOCK_50_CHARACTERS,
            SHARE_AN_IMAGE,
            TURNOVER,
            DUPLICATE,
            ACHIEVEMENT_COUNT
        };

        static constexpr std::size_t Count = static_cast<std::size_t>(eAchievements::ACHIEVEMENT_COUNT);

        // The game service's ids in the order above, and then "invalid".
        static const std::vector<std::string>& achievementIDs() { return achievementIDs_google; }
        static void ReadIDs(); // from the setting "achievement_ids"

    private:
        static inline std::vector<std::string> achievementIDs_google;
    };

    using eAchievements = cAchievements::eAchievements;

    class cSaveDataAchievements : public cSaveData
    {
    public:
        std::array<float, 128> m_AchievementProgressData{}; // percent

        std::string_view ClassName() const override;
        std::vector<Field> Fields() override;
    };

    static inline Ref<cSaveDataComponent_Achievements> m_sInstance;
    static Ref<cSaveDataComponent_Achievements> GetInstance() { return m_sInstance; }

    cSaveDataAchievements& GetSaveData() const { return static_cast<cSaveDataAchievements&>(*m_SaveData); }
    void Load();

    // `progress` runs from 0 to 1. Answers whether that changed it.
    bool SetAchievementProgress(eAchievements achievement, float progress, bool forceSubmit);
    void SubmitAchievements(); // those that changed since the last time
    void ResubmitCompletedAchievements();

private:
    using Selection = std::array<bool, cAchievements::Count>;

    void Awake() override;
    void Start() override;
    void BeforeDelete() override;
    void ObjectToSaveData(std::unique_ptr<cSaveData> object) override;
    void onCurrencyBalanceChanged(const VirtualItem& currency, int balance, int amountAdded);
    void Submit(const Selection& chosen) const;

    Selection m_bAchievementChanged{};
};
} // namespace Varnow::SaveData

using Varnow::SaveData::cSaveDataComponent_Achievements;
