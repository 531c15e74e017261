#pragma once

#include "engine/scene/Component.h"

namespace Varnow::RemoteData
{
class cRemoteAssetData;
}

// Lets the game-analytics service choose which variant of the remote assets this player gets.
class cGameAnalyticsHelper : public Component
{
public:
    bool RefreshABStatus(); // false while the service's remote values are not ready

private:
    void Awake() override;
    void Start() override;

    Ref<Varnow::RemoteData::cRemoteAssetData> m_RemoteAssetData;
};
