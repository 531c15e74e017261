/*
 * Holds achievement progress as percentages and passes changes on to the game service.
 * SetAchievementProgress stores a value and marks its slot, and SubmitAchievements sends the
 * marked slots and clears the marks. The enum value is the index into the progress, the marks and
 * the id list alike, so these must stay in the same order. Awake reads the ids and makes the
 * record before progress can be set.
 */
#include "savedata/cSaveDataComponent_Achievements.h"

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Tables.h"
#include "platform/inventory/StoreEvents.h"
#include "savedata/cSaveDataManager.h"
#include "social/gameservice/cNativeSocial.h"
#include "store/economy/QorStore.h"

void cSaveDataComponent_Achievements::cAchievements::ReadIDs()
{
    achievementIDs_google = Settings::TextList("achievement_ids");
    // Ids are looked up by enum value, so a list of another length would pair progress with wrong
    // ids or run past its end.
    if (achievementIDs_google.size() != Count)
        throw FatalError(fmt::format("The setting achievement_ids must list {} ids", Count));
    // Added after the length check, it lands at index Count, one past the last real achievement.
    achievementIDs_google.emplace_back("invalid");
}

std::string_view cSaveDataComponent_Achievements::cSaveDataAchievements::ClassName() const
{
    return "Varnow.SaveData.cSaveDataComponent_Achievements+cSaveDataAchievements";
}

auto cSaveDataComponent_Achievements::cSaveDataAchievements::Fields() -> std::vector<Field>
{
    return {{"m_AchievementProgressData", m_AchievementProgressData}};
}

void cSaveDataComponent_Achievements::Awake()
{
    if (!BecomeInstance(m_sInstance, this))
        return;
    cAchievements::ReadIDs();
    Load();
}

void cSaveDataComponent_Achievements::Start()
{
    StoreEvents::OnCurrencyBalanceChanged.Subscribe(this, &cSaveDataComponent_Achievements::onCurrencyBalanceChanged);
}

void cSaveDataComponent_Achievements::Load()
{
    // An existing record is kept, so a repeated call does not wipe progress.
    if (!m_SaveData)
        m_SaveData = std::make_unique<cSaveDataAchievements>();
}

void cSaveDataComponent_Achievements::BeforeDelete()
{
    GetSaveData() = {};
    // Marks from before the reset would otherwise submit the cleared slots as changes.
    m_bAchievementChanged = {};
}

void cSaveDataComponent_Achievements::ObjectToSaveData(std::unique_ptr<cSaveData> object)
{
    // Cast throws before the assignment, so a record of another type leaves the current one in
    // place.
    m_SaveData = cSaveData::Cast<cSaveDataAchievements>(std::move(object));
}

bool cSaveDataComponent_Achievements::SetAchievementProgress(eAchievements achievement, float progress,
                                                             bool forceSubmit)
{
    const auto index = static_cast<std::size_t>(achievement);
    // A negative enum value turns into a huge unsigned one, so this one test covers both ends. The
    // saved array has 128 slots, but only the first Count have ids.
    if (index >= cAchievements::Count)
    {
        Log::Error("There is no achievement {}", static_cast<int>(achievement));
        return false;
    }

    // 0.25 becomes 25, and 1.7 is held at 100.
    const float percent = std::clamp(progress * 100, 0.0f, 100.0f);
    // The value is stored even when it is lower than before, and any difference counts as a
    // change.
    const bool changed = std::exchange(GetSaveData().m_AchievementProgressData[index], percent) != percent;
    // The mark is only added to, so a repeat of the same value does not lose a change that still
    // waits to be sent.
    m_bAchievementChanged[index] |= changed;
    // These are earned away from the end of a run, and the player may quit before anything else saves.
    if (changed && forceSubmit && cSaveDataManager::m_Instance)
        cSaveDataManager::m_Instance->SaveGame(*this);
    if (forceSubmit)
        SubmitAchievements();
    return changed;
}

void cSaveDataComponent_Achievements::SubmitAchievements()
{
    // The marks are cleared as they are handed over, so the next call sends only newer changes.
    Submit(std::exchange(m_bAchievementChanged, {}));
}

void cSaveDataComponent_Achievements::ResubmitCompletedAchievements()
{
    Selection completed;
    for (std::size_t index = 0; index < completed.size(); ++index)
        completed[index] = GetSaveData().m_AchievementProgressData[index] >= 1;
    Submit(completed);
}

void cSaveDataComponent_Achievements::Submit(const Selection& chosen) const
{
    NativeSocialAgent::AchievementProgress batch;
    for (std::size_t index = 0; index < chosen.size(); ++index)
        if (chosen[index])
            batch.emplace_back(cAchievements::achievementIDs()[index], GetSaveData().m_AchievementProgressData[index]);
    // An empty selection makes no call to the service.
    if (!batch.empty())
        cNativeSocial::Agent().SubmitAchievements(batch, true);
}

void cSaveDataComponent_Achievements::onCurrencyBalanceChanged(const VirtualItem& currency, int balance,
                                                               int /*amountAdded*/)
{
    // Every later balance of 3 or more comes here too. The progress is then already 100, so
    // nothing changes and no save follows.
    if (currency.itemId == QorStore::KEYS_CURRENCY_ITEM_ID && balance >= 3)
        SetAchievementProgress(eAchievements::COLLECT_3_KEYS, 1, true);
}
