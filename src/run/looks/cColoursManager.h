#pragma once

#include "engine/scene/Component.h"
#include "run/cShuffleBag.h"
#include "run/looks/cTeamColours.h"

// Deals out skin and hair colours, each once before any comes again.
class cColoursManager : public Component
{
public:
    std::vector<Colour> m_SkinColours;
    std::vector<Colour> m_HairColours;

    Colour GetRandomSkinColour() { return m_RandomSkinColour.GetNext(); }
    Colour GetRandomHairColour() { return m_RandomHairColour.GetNext(); }
    const cTeamColours& GetEnemyTeamColour() const;

private:
    void Awake() override;

    cShuffleBag<Colour> m_RandomSkinColour;
    cShuffleBag<Colour> m_RandomHairColour;
};
