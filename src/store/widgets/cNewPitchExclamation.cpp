/*
 * Polls the player's save every m_RefreshRate seconds of frame time, and once on enabling, and
 * switches the marker to match.
 */
#include "store/widgets/cNewPitchExclamation.h"

#include "engine/core/Time.h"
#include "game/cMasterManager.h"
#include "savedata/cSaveDataComponent_Player.h"

void cNewPitchExclamation::Update()
{
    m_Timer += Time::DeltaTime();
    if (m_Timer >= m_RefreshRate)
        Refresh();
}

void cNewPitchExclamation::Refresh()
{
    // Reset here and not in Update, so that a refresh on enabling also starts a full interval.
    m_Timer = 0;
    if (m_ExclamationMarker)
        m_ExclamationMarker->SetActive(Hub().m_PlayerSave()->GetSaveData().HasAnyPitchBeenUnlockedAndNotSeen());
}
