#pragma once

#include "social/players/cSocialPlayerManager.h"

namespace Varnow::Sync
{
// Lets a button or a scene event ask for an upload of the player document.
class cDatabaseUpload : public Component
{
public:
    void TriggerDatabaseUpload()
    {
        if (cSocialPlayerManager::m_Instance)
            cSocialPlayerManager::m_Instance->RequestDatabaseUpload();
    }
};
} // namespace Varnow::Sync

using Varnow::Sync::cDatabaseUpload;
