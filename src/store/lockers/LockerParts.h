#pragma once

#include "engine/render/Renderer.h"

class cLockerManager;
struct cTeamColours;

// On the item in a locker: paints its renderer in a team's kit.
class cLockerItemColours : public Component
{
public:
    void UpdateColours(const cTeamColours& colours);

private:
    Ref<Renderer> m_Renderer;
    SharedMaterial m_MaterialInstance;
    bool m_bInitialised = false;
};

// Beside the lockers' animator: hears the end of the shuffle.
class cShuffleEndedAnimTrigger : public Component
{
public:
    Ref<cLockerManager> m_LockerManager;

    cShuffleEndedAnimTrigger() { Answer("LockerShuffleAnimEnded", &cShuffleEndedAnimTrigger::LockerShuffleAnimEnded); }

    void LockerShuffleAnimEnded();
};
