/*
 * Declares the score record and its component. The record keeps a fixed number of slots, which
 * lets the copying loops walk it without checking its length.
 */
#pragma once

#include "savedata/cSaveDataComponent.h"

namespace Varnow::SaveData
{
// A local copy of the social player's high scores and highest level, so that they outlive a launch without a network.
class cSaveDataComponent_Scores : public cSaveDataComponent
{
public:
    class cSaveDataScores : public cSaveData
    {
    public:
        static constexpr std::size_t m_MaxNumLeaderboards = 1000;

        // Written with parentheses to get 1000 zeros; braces would make a vector with the single
        // element 1000.
        std::vector<std::int32_t> m_Scores = std::vector<std::int32_t>(m_MaxNumLeaderboards); // by leaderboard mode
        std::int32_t m_HighestLevel = 0;

        void UpdateHighscores();
        void UpdateSocialData();
        void LoadSocialPlayerHighscores() const;
        void LoadSocialData() const;

        void ResetToDefault() { *this = {}; }
        // A stream with 200 scores is padded with zeros to 1000, and a longer one is cut. The
        // loops that copy scores would otherwise run past the end of a short list.
        void FixSaveData() override { m_Scores.resize(m_MaxNumLeaderboards); }
        std::string_view ClassName() const override;
        std::vector<Field> Fields() override;
    };

    static inline Ref<cSaveDataComponent_Scores> m_sInstance;
    static Ref<cSaveDataComponent_Scores> GetInstance() { return m_sInstance; }

    // The cast is unchecked and relies on Awake and ObjectToSaveData storing only this type.
    cSaveDataScores& GetSaveData() const { return static_cast<cSaveDataScores&>(*m_SaveData); }
    void FileNotFound() override;

private:
    void Awake() override;
    void BeforeSave() override;
    void AfterLoad() override;
    void AfterDelete() override;
    void ObjectToSaveData(std::unique_ptr<cSaveData> object) override;
};
} // namespace Varnow::SaveData

using Varnow::SaveData::cSaveDataComponent_Scores;
