#pragma once

#include "engine/render/Renderer.h"
#include "run/looks/cTeamColours.h"

// Dresses the model at and below its object, through the shader properties "_Shoe", "_Jersey_Main", "_Jersey_Alt",
// "_Shorts", "_Hair", "_Skin" and "_OnFire". The shirt is every renderer that casts no shadow; one whose object is
// tagged "MARKER_NUMBER" is left alone.
class cCharacterColours : public Component
{
public:
    static constexpr std::string_view NumberTag = "MARKER_NUMBER";

    Colour m_NumberColour;
    bool m_bIsMascot = true; // keeps the look that it was made with

    void Initialise(); // collects the renderers
    void UpdateColours(const SharedMaterial& shirtType, const cTeamColours& teamColours, Colour skinColour,
                       Colour hairColour); // without a shirt material, the model keeps its own
    void UpdateOnFire(int onFireAmount);   // 0 to 4

    // On court the flames are particles, so the model itself does not change.
    void SetOnFire() {}
    void TurnOffFire() {}

private:
    void ApplyProperties();

    std::vector<Ref<Renderer>> m_RenderersList;
    bool m_bInitialised = false;
    int m_RenderesCount = 0;
    PropertyBlock m_PropertyBlock;
};
