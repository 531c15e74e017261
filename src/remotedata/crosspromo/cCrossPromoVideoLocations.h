#pragma once

#include "engine/core/Json.h"
#include "remotedata/cRemoteDataManager.h"

// The remote settings of the cross-promotion panels: which games qualify, and when and how each panel plays them.
class cCrossPromoVideoLocations : public Component
{
public:
    struct cXProLocationInfo
    {
        std::string name;
        int m_NumberOfLoops = -1; // plays of each video before the next
        int m_NumberOfGames = 0;  // completed runs before the location shows anything
    };

    std::string m_RemoteDataName = "xpro";
    std::vector<std::string> m_RemoteTags; // a game qualifies when it has one of them
    bool m_bDisabledOnNoAds = true;
    std::string m_LastActiveLocation;

    const cXProLocationInfo* GetLocationInfo(std::string_view location) const;
    void SetLastActiveLocation(std::string_view location) { m_LastActiveLocation = location; }

private:
    void Start() override { LinkRemoteData(); }
    void OnDestroy() override;

    void LinkRemoteData();
    void OnRemoteDataProcessed(cRemoteData& remoteData, const std::string& crcName);
    void ReadSettings(const Json& crossPromo);

    Ref<cRemoteData> m_RemoteData;
    std::vector<cXProLocationInfo> m_Locations;
};
