#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class ClipPlayer;

// Dresses the crowd in the player's colours. Of the renderers at and below its object it takes the shared materials
// named "TeamColour1" and "TeamColour2", and sets their "_Colour".
class cCrowdTeamColour : public Component
{
public:
    cCrowdTeamColour() { Answer("UpdateColours", &cCrowdTeamColour::UpdateColours); }

    void UpdateColours();

private:
    void Awake() override;

    SharedMaterial m_Material_01;
    SharedMaterial m_Material_02;
};

// Plays the clips "referee_arm_raise" and "hockey_player_reset" on the clip player at or below its object.
class cReferee : public Component
{
public:
    cReferee();

    void PlayAnimation();
    void ResetAnimation();

private:
    void Awake() override;

    Ref<ClipPlayer> m_Animation;
};
