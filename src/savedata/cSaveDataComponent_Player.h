/*
 * Defines the player record and the component that owns it. The record keeps its data in fixed
 * arrays indexed by the enums, and the component mostly forwards to whichever record is current.
 * Resetting works on memory alone, and writing the file is a separate step. Since slots and class
 * name are part of the stored format, enum values may be added at the end but not moved.
 */
#pragma once

#include "savedata/cSaveDataComponent.h"

#include <array>

namespace Varnow::RemoteData
{
class cRemoteData;
}

// Keeps the player record: statistics, settings, tutorials, gift timing, new courts and the quality level.
class cSaveDataComponent_Player : public cSaveDataComponent
{
public:
    // The values of these enums are slots in saved arrays.
    enum class eStats
    {
        // Values count from 0, so the 15 statistics use slots 0 to 14. A new one belongs just
        // before STAT_COUNT, as one put in higher up would shift the saved slots after it.
        PLAYER_SCORE,
        PLAYER_PASSES,
        GOLDEN_GOALS,
        GREEN_GOALS,
        KEYS_COLLECTED,
        RETRIES,
        VIDEO_CONTINUE,
        LOCKER_GAMES_PLAYED,
        LOCKER_GAMES_SINCE_WIN,
        VIDEO_LOCKER,
        TIME_LEFT,
        TURNOVERS,
        BASKETS,
        LEVELS_COMPLETED,
        BASKET_POINTS,
        STAT_COUNT
    };

    enum class ePlayerSettings
    {
        // Starting at 1 leaves slot 0 without a setting. Five settings take slots 1 to 5, and
        // PLAYER_SETTINGS_COUNT is 6, one past the last slot and not the number of settings.
        PLAYER_HAS_DISABLED_ADVERTS = 1,
        PLAYER_HAS_DISBLED_MUSIC,
        PLAYER_HAS_DISABLED_SFX,
        PLAYER_HAS_ENABLED_REPLAYKIT,
        PLAYER_HAS_LIKED_FB_PAGE,
        PLAYER_SETTINGS_COUNT
    };

    enum class eStatType
    {
        RUN_STAT,
        SAVE_STAT,
        PREVIOUS_RUN_STAT
    };

    // Its setters of settings, tutorials, gifts and courts save the game; those of statistics and quality do not.
    class cSaveDataPlayer : public cSaveData
    {
    public:
        // These lengths are larger than the enums need, for instance 50 slots for 15 statistics,
        // so new values fit without changing the size of the saved arrays.
        static constexpr int m_NumPlayerSettings = 50;
        static constexpr int m_NumStats = 50;
        static constexpr int m_NumTutorials = 10;
        static constexpr int m_NumPitches = 50;

        struct FreeGiftData
        {
            std::int32_t lastGivenTime;     // Unix seconds; -1: never
            std::int32_t timeSinceLastGift; // seconds
            std::int32_t lastGivenIndex;    // -1: never
        };

        std::array<bool, m_NumPlayerSettings> m_PlayerSettings{};
        std::array<bool, m_NumTutorials> m_TutorialState{};
        // Counts are kept as floats too, which hold whole numbers exactly up to 16,777,216.
        std::array<float, m_NumStats> m_SaveStats{};
        std::array<float, m_NumStats> m_RunStats{};
        std::array<float, m_NumStats> m_PreviousStats{};
        // When a record from another phone arrives, this number decides which of the two survives.
        std::int32_t m_NumberOfRunsCompleted = 0;
        // -1 is below any real time, so taking the larger of two records prefers a gift that was
        // given.
        std::int32_t m_LastFreeGiftGiven = -1;
        std::int32_t m_LastFreeGiftIndex = -1;
        // The braces set only the first slot, and the rest become 0, which is PitchLocked. A new
        // player so starts with court 0 open and seen, and the other 49 locked.
        std::array<std::int32_t, m_NumPitches> m_NewPitches{PitchSeen};
        std::int32_t m_iCurrentQuality = -1; // a cMasterManager::eQuality; -1: none chosen

        bool GetPlayerSetting(ePlayerSettings setting) const;
        void SetPlayerSetting(ePlayerSettings setting, bool value);
        bool GetHasCompletedTutorial(int index) const;
        void SetHasCompletedTutorial(int index, bool state);

        int GetStatAsInt(eStats stat, eStatType statType) const;
        float GetStatAsFloat(eStats stat, eStatType statType) const;
        void SetRunStat(eStats stat, float value, bool overwriteSaveData);
        void IncreaseRunStat(eStats stat, float increaseValue);
        void ResetRunStats(bool resetPrevStat);
        void CommitRunStatsToSaveData();
        int GetNumberOfCompletedRuns() const { return m_NumberOfRunsCompleted; }

        FreeGiftData GetLastFreeGiftData() const;
        void SetLastFreeGiftData(int lastGivenIndex);
        int GetCurrentQuality() const { return m_iCurrentQuality; }
        void SetCurrentQuality(int quality) { m_iCurrentQuality = quality; }

        bool HasAnyPitchBeenUnlockedAndNotSeen() const;
        bool HasPitchBeenUnlockedAndNotSeen(int index) const;
        void SetPitchUnlocked(int index);
        void SetPitchUnlockedAndSeen(int index);

        // Assigns a fresh record in place, so references to this one stay valid. Fields return to
        // their initial values, so the gift fields and the quality become -1 and not 0.
        void ResetToDefault() { *this = {}; }
        void FixSaveData() override;
        // A downloaded record is adopted only if this text matches, and it differs from the other
        // records in having no namespace in front.
        std::string_view ClassName() const override { return "cSaveDataComponent_Player+cSaveDataPlayer"; }
        std::vector<Field> Fields() override;

    private:
        // These states are stored in m_NewPitches, so their numbers must not change. Locked has to
        // stay 0, because slots without an initial value start as 0.
        static constexpr std::int32_t PitchLocked = 0;
        static constexpr std::int32_t PitchNew = 1;
        static constexpr std::int32_t PitchSeen = 2;
    };

    // Set by the first component to wake; later ones destroy themselves.
    static inline Ref<cSaveDataComponent_Player> m_sInstance;
    static Ref<cSaveDataComponent_Player> GetInstance() { return m_sInstance; }

    std::string m_RemoteDataName;

    // A load or a download swaps the record, so do not keep it.
    cSaveDataPlayer& GetSaveData() const { return static_cast<cSaveDataPlayer&>(*m_SaveData); }

    int GetStatAsInt(eStats stat, eStatType statType) const { return GetSaveData().GetStatAsInt(stat, statType); }
    float GetStatAsFloat(eStats stat, eStatType statType) const { return GetSaveData().GetStatAsFloat(stat, statType); }
    void SetRunStat(eStats stat, float value, bool overWriteSaveData = false);
    // Takes whole numbers without a cast at the call.
    void SetRunStat(eStats stat, int value, bool overWriteSaveData = false);
    void IncreaseRunStat(eStats stat, float increaseValue) { GetSaveData().IncreaseRunStat(stat, increaseValue); }
    // The cast leads to the float overload. Without it the call would pick this one again and
    // never end.
    void IncreaseRunStat(eStats stat, int increaseValue) { IncreaseRunStat(stat, static_cast<float>(increaseValue)); }
    // Passes false, whereas AfterLoad resets with true.
    void ResetRunStats() { GetSaveData().ResetRunStats(false); }
    void CommitRunStatsToSaveData() { GetSaveData().CommitRunStatsToSaveData(); }
    int GetNumberOfCompletedRuns() const { return GetSaveData().GetNumberOfCompletedRuns(); }
    void ResetData() { GetSaveData().ResetToDefault(); }

    // The count of completed runs drops to 0 with the rest, so a downloaded record with even one
    // completed run then counts as ahead and is adopted.
    void OnAcceptFBConflict() { ResetData(); }
    void OnDownloadFBDataAfterNewDataConflict() {}

private:
    void Awake() override;
    void Start() override;
    void LinkRemoteData() override; // this component's Start does not call it: the record has no remote tunables
    void ProcessDBSyncForUpload(Json& /*dict*/) override {}
    void ProcessDBSyncForDownload(const Json& /*dict*/) override {}
    void BeforeSave() override {}
    void AfterLoad() override;
    // The record is cleared before the file is removed, so it is empty even if the removal fails.
    void BeforeDelete() override { ResetData(); }
    void ObjectToSaveData(std::unique_ptr<cSaveData> object) override;

    Ref<Varnow::RemoteData::cRemoteData> m_RemoteData;
};
