#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class Text3D;

// A bar whose shader fills it to "_Level".
class cStaminaBar : public Component
{
public:
    void UpdateBar(float percentage); // a fraction
    void SetEnabled(bool enabled);    // shows or hides its parent object

private:
    void Awake() override;

    SharedMaterial m_Material;
};

// A distance with an arrow, written into the text on the same object.
class cYardageTextUpdater : public Component
{
public:
    enum class eText
    {
        BACKWARD,
        FORWARD,
        COUNT
    };

    eText m_TextType = eText::BACKWARD;

    void UpdateText(int value);

private:
    void Awake() override;

    Ref<Text3D> m_Text;
};
