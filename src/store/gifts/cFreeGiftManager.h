#pragma once

#include "engine/scene/Component.h"

namespace Varnow::RemoteData
{
class cRemoteData;
}

// Counts down to the next free gift, picks it, and records its collection.
class cFreeGiftManager : public Component
{
public:
    struct cFreeGiftItems
    {
        std::string m_StoreID = "currency_keys";
        int m_Amount = 1;
        int m_Weighting = 1;
    };

    struct Gift
    {
        std::string storeID;
        int amount = 0;
    };

    static constexpr std::string_view m_RemoteCRCName = "tweakables";
    static constexpr int FullKeys = 3; // gifts top the keys up to this

    std::vector<int> m_FreeGiftTimeIntervals; // seconds, by the number of gifts collected; the last one repeats
    std::vector<cFreeGiftItems> m_FreeGiftItems;
    int m_ForceItemIndexOnFirstGift = 0;
    float m_TimeRemaining = 0; // seconds

    bool IsFreeGiftReady() const { return m_TimeRemaining == 0; }
    int GetTimeTillNextFreeGift(bool getFromSaveData);
    int GetNextTimeInterval(int lastIndexGiven) const;
    Gift GetAndAwardFreeGift(bool giveGift);
    void CollectedFreeGift();
    void MarkGiftAsCollected() { CollectedFreeGift(); }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void onRemoteDataProcessed(Varnow::RemoteData::cRemoteData& remoteData, const std::string& crcName);
    int ClampIndex(int index) const; // into the intervals
    const cFreeGiftItems& PickByWeight() const;
};
