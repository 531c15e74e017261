/*
 * Tests small components that do their work on the object they are placed on or point to: a switch
 * that follows the game state, a rule that strips detail at lower quality, and the match clock.
 * The first two are configured inside the Instantiate callback and their effect is read directly
 * afterwards, so they have to act as the object comes to life. The clock is driven by hand, one
 * UpdateTime at a time.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cMasterManager.h"
#include "game/flow/FlowSwitches.h"
#include "game/screens/HudTexts.h"
#include "game/screens/cDisableOnQuality.h"
#include "game/screens/cMaterialTimeProperty.h"
#include "support/GameTest.h"

using SmallScreens = GameTest;

TEST_F(SmallScreens, AnObjectFollowsTheGameStateOnlyAtTheMomentOfEnabling)
{
    using enum cGameManager::eState;
    const struct
    {
        cGameManager::eState first, second;
        // At the title, a match with either state gives the object the value of enables, and a
        // mismatch gives it the opposite: the fourth row would enable in RUNNING, so its object is
        // switched off. The third row matches the state but also asks for a completed day, and its
        // object stays off.
        bool enables, dayCompleted, before, after;
    } cases[] = {{TITLE_SCREEN_MENU, NONE, true, false, false, true},
                 {RUNNING, TITLE_SCREEN_MENU, false, false, true, false},
                 {TITLE_SCREEN_MENU, NONE, true, true, false, false},
                 {RUNNING, NONE, true, true, true, false},
                 {RUNNING, NONE, false, false, false, true}};
    LaunchToTitle();
    for (const auto& c : cases)
    {
        GameObject& target = Scene::AddObject("Target");
        target.SetActive(c.before);
        Instantiate([&](GameObject& object) {
            auto& rule = object.AddComponent<cEnableOnGameState>();
            rule.m_EnableOnState = c.first;
            rule.m_EnableOnSecondaryState = c.second;
            rule.m_bEnableObject = c.enables;
            rule.m_bDayCompleted = c.dayCompleted;
            rule.m_ObjectToEnable = target;
        });
        EXPECT_EQ(target.IsActiveSelf(), c.after) << "case " << &c - cases;
    }
    // Announced beforehand, because the component reports the missing target as soon as it is
    // added.
    ExpectError("Missing reference: Unset");
    Scene::AddObject("Unset").AddComponent<cEnableOnGameState>();
}

TEST_F(SmallScreens, LowerQualityDropsObjectsShadowsAndAnimatedShaders)
{
    using enum cMasterManager::eQuality;
    const struct
    {
        cMasterManager::eQuality quality;
        // Dropping on medium includes low, as the second row shows, while dropping on low leaves
        // medium alone, as in the fourth. High keeps the object even with both flags set.
        bool dropsOnLow, dropsOnMedium, stays;
    } cases[] = {{ANDROID_LOW, true, false, false},    {ANDROID_LOW, false, true, false},
                 {ANDROID_LOW, false, false, true},    {ANDROID_MEDIUM, true, false, true},
                 {ANDROID_MEDIUM, false, true, false}, {ANDROID_HIGH, true, true, true}};
    LaunchToTitle();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        Hub().SetQuality(c.quality);
        // A new material for each case, since the swap changes the shared material itself and
        // would carry over into the next.
        const auto shared = std::make_shared<Material>(Shaders::Lit());
        const GameObject& prop = Instantiate([&](GameObject& object) {
            object.AddComponent<Renderer>(nullptr, shared);
            object.AddComponent<cMaterialTimeProperty>();
            auto& rule = object.AddComponent<cDisableOnQuality>();
            rule.m_bDisableOnLow = c.dropsOnLow;
            rule.m_bDisableOnMedium = c.dropsOnMedium;
            rule.m_ShaderToSwap = Shaders::Unlit();
            rule.m_bDisableShadowsOnLowEnd = true;
        });
        EXPECT_EQ(prop.IsActiveSelf(), c.stays);
        EXPECT_EQ(shared->m_Shader == Shaders::Unlit(), c.quality == ANDROID_LOW);
        EXPECT_EQ(prop.GetComponent<cMaterialTimeProperty>()->IsEnabled(), c.quality != ANDROID_LOW);
        // Shadows are already gone at medium, whereas the shader and the time property change only
        // at low.
        EXPECT_EQ(prop.GetComponent<Renderer>()->m_CastsShadows, c.quality == ANDROID_HIGH);
    }
}

TEST_F(SmallScreens, TheMatchClockRunsFromHalfTimeAndStopsAtNinetyMinutes)
{
    Launch().Step(); // a frame is now 3.3 match seconds
    GameObject& label = Scene::AddObject("Clock");
    label.AddComponent<RectTransform>();
    auto& clock = label.AddComponent<cGameTimer>();
    clock.m_TimerText = label.AddComponent<Text>();

    clock.SetHalftime();
    // Nineteen frames of about 3.3 s add some 63 s to the 45:00 of half-time.
    for (int frame = 0; frame < 19; ++frame)
        EXPECT_TRUE(clock.UpdateTime());
    EXPECT_EQ(clock.GetTimeAsString(), "46:03");
    // One update now overshoots the end by far. The clock must hold at ninety minutes and return
    // false to say that it has stopped.
    clock.m_TimeAcceleration = 1e6f;
    EXPECT_FALSE(clock.UpdateTime());
    EXPECT_EQ(clock.GetTimeAsString(), "90:00");
    clock.Reset();
    EXPECT_EQ(clock.GetTimeAsString(), "00:00");
}
