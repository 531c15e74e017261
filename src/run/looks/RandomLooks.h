#pragma once

#include "engine/scene/Component.h"

// Shows one of a model's heads: a random one whenever it is enabled. The heads are made inactive.
class cRandomiseHead : public Component
{
public:
    enum class eHeads
    {
        HEAD_A,
        HEAD_B,
        HEAD_D,
        HEAD_F,
        HEAD_G,
        HEAD_J,
        HEAD_NONE
    };

    std::vector<Ref<GameObject>> m_Heads; // in the order of eHeads
    bool m_bAllowRandom = true;

    void ChangeHead(int index);
    void SetHead(eHeads headType); // HEAD_NONE changes nothing

private:
    void OnEnable() override;

    Ref<GameObject> m_ActiveHead;
};

// Shows a random one of a model's hair styles whenever it is enabled. The styles are made inactive.
class cRandomiseHairStyle : public Component
{
public:
    std::vector<Ref<GameObject>> m_HairStyles;

private:
    void OnEnable() override;

    Ref<GameObject> m_ActiveHairStyle;
};
