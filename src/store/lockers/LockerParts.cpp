/*
 * Recolours a locker's item and passes the end of the shuffle animation on to the locker manager.
 */
#include "store/lockers/LockerParts.h"

#include "store/lockers/cLockerManager.h"

#include <utility>

void cLockerItemColours::UpdateColours(const cTeamColours& colours)
{
    // The renderer and its material instance are fetched on the first call only; later calls
    // recolour that same instance.
    if (!std::exchange(m_bInitialised, true))
    {
        m_Renderer = Object().GetComponent<Renderer>();
        m_MaterialInstance = m_Renderer->MaterialInstance();
    }
    m_MaterialInstance->SetColour("_Shoe", colours.Shoe);
    m_MaterialInstance->SetColour("_Jersey_Main", colours.JerseyMain);
    m_MaterialInstance->SetColour("_Jersey_Alt", colours.JerseyAlt);
    m_MaterialInstance->SetColour("_Shorts", colours.Shorts);
}

void cShuffleEndedAnimTrigger::LockerShuffleAnimEnded()
{
    if (m_LockerManager)
        m_LockerManager->ShuffleAnimEnded();
}
