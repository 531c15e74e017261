#pragma once

#include "engine/render/Renderer.h"

// Lends out shirt numbers, so that no two people wear the same. Each child of its object is one number.
class cObstacleNumbersManager : public Component
{
public:
    void SetupNumbers();
    Renderer* GetRandomNumber(Colour NumberColour); // never the one given back last, unless it is the only one; or null
    void GiveNumberBack(Renderer& numberRenderer);

private:
    void Awake() override;

    std::vector<Ref<Renderer>> m_Numbers;
    std::vector<Ref<Renderer>> m_RandomNumbers; // the free ones
    PropertyBlock m_NumberPropertyBlock;
};
