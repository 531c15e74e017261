#pragma once

#include "engine/core/Colour.h"
#include "engine/scene/Component.h"

class ClipPlayer;
class Text3D;

// A "+N" that floats off. Its parent object is moved, shown and hidden.
class cAnimatedPoints : public Component
{
public:
    Ref<ClipPlayer> m_Animation;
    float m_fAlpha = 1; // driven by the clip
    Ref<Text3D> m_Text;

    void Activate(Vec3 position, int value);
    void Disable();

private:
    void Awake() override;
    void Update() override;

    Colour newColor;
};
