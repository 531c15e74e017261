/*
 * Changes the number of keys step by step and checks which icons of the display on the title
 * sparkle.
 */
#include "ProgressFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "store/widgets/cKeyDisplay.h"

using KeyDisplay = ProgressTest;

TEST_F(KeyDisplay, OnlyTheKeysThatComeOrGoSparkle)
{
    const auto displays = Scene::Find("UI")->GetComponentsInChildren<cKeyDisplay>();
    const auto shown = std::ranges::find_if(displays, &Component::IsActiveAndEnabled);
    ASSERT_NE(shown, displays.end());
    cKeyDisplay& display = **shown;

    const struct
    {
        // One sign for each icon's effect. From 1 to 9 keys three icons show, and the two new ones
        // sparkle; from 9 to 2 the third goes with a sparkle.
        int keys, icons;
        bool noEffect;
        const char* effects;
    } steps[] = {{1, 1, false, "*--"}, {9, 3, false, "-**"}, {2, 2, false, "--*"}, {0, 0, true, "---"}};
    for (const auto& step : steps)
    {
        display.SetNoEffect(step.noEffect);
        GiveKeys(step.keys - KeysHeld(), "Test");
        m_Player->Step(3);
        std::string effects;
        for (const ParticleSystem* effect : display.m_KeyEffects)
            effects += effect->IsPlaying() ? '*' : '-';
        EXPECT_EQ(display.KeyIconActiveCount(), step.icons) << step.keys;
        EXPECT_EQ(effects, step.effects) << step.keys;
        // Lets the effects run out, or they would still count as playing in the next step.
        m_Player->Wait(3);
    }
}
