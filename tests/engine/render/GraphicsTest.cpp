/*
 * Renders small scenes off screen and checks the colour seen at a world point or the number of
 * draw calls. The fixture makes its context before its camera, and both exist when the constructor
 * sets the resolution. A test changes the scene and then calls Seen or DrawCalls, which draw it as
 * it stands, so a step is needed only where time must pass.
 */
#include "desktop/OffscreenContext.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Tables.h"
#include "support/Fixtures.h"

namespace
{
constexpr Colour Red = Rgb(0xFF0000), Green = Rgb(0x00FF00), Blue = Rgb(0x0000FF);
constexpr QualityAsset Qualities[]{{}, {.m_SmoothsEdges = true}, {.m_Samples = 4}};

// A white picture, seen along +z and 45 degrees down, with the origin at its centre.
class GraphicsTest : public EngineTest
{
protected:
    GraphicsTest()
    {
        Screen::SetResolution({100, 100});
        m_Camera.m_Background = White;
        m_Camera.Object().LookAt({});
    }

    // Each ball gets a material of its own, so changing one leaves the others alone, and the
    // shader is unlit so that the tint can be compared exactly.
    static Renderer& AddBall(Vec3 position, Colour colour)
    {
        return Scene::AddObject("Ball", position)
            .AddComponent<Renderer>(MeshBuilder().Tint(colour).Sphere({}, 0.6f).Build(),
                                    std::make_shared<Material>(Shaders::Unlit()));
    }

    Colour Seen(Vec3 point) const
    {
        // WorldToScreen and the captured picture count rows from opposite ends: of 100 rows, y = 0
        // becomes row 99.
        const Size2 pixel = m_Camera.WorldToScreen(point);
        return Screen::Capture().Get(pixel.x, Screen::Height() - 1 - pixel.y);
    }

    int DrawCalls() const
    {
        m_Context.GetGraphics().Draw();
        return m_Context.GetGraphics().DrawCalls();
    }

    OffscreenContext m_Context;
    Camera& m_Camera = Scene::AddObject("Camera", {0, 10, -10}).AddComponent<Camera>();
};
} // namespace

TEST_F(GraphicsTest, NearThingsHideFarOnesInEitherProjectionWithOrWithoutAntiAliasing)
{
    // The centres differ by (0, -1, 1), the direction of view, so red lies right in front of
    // green. It is added first, so the order of adding alone would not put it on top.
    AddBall({2, 2, -1}, Red);
    AddBall({2, 1, 0}, Green);
    for (const QualityAsset& quality : Qualities)
        for (const bool orthographic : {true, false})
        {
            Screen::SetQuality(quality);
            m_Camera.m_Orthographic = orthographic;
            EXPECT_EQ(Seen({2, 2, -1}), Red);
            EXPECT_EQ(Seen({-2, 2, -1}), White);
        }
}

TEST_F(GraphicsTest, WhatIsOutOfViewMaskedOrInactiveCostsNoCall)
{
    m_Camera.m_LayerMask = ~Layer::Mask(9);
    // Each ball has its own reason to be skipped, the first being too far to the side. Zero also
    // means that none of them costs a shadow call.
    AddBall({40, 1, 0}, Red);
    AddBall({0, 1, 0}, Red).Object().m_Layer = 9;
    AddBall({0, 1, 0}, Red).Object().m_Layer = Layer::UI;
    AddBall({0, 1, 0}, Red).Object().SetActive(false);
    EXPECT_EQ(DrawCalls(), 0);
}

TEST_F(GraphicsTest, JointsCarryTheirVerticesAndHideThemWhileInactive)
{
    // The object itself stands out of view at x = 40, so the spheres show only if both placing and
    // culling go by the joints.
    Renderer& figure = AddBall({40, 0, 0}, White);
    // The first sphere belongs to joint 0 and what follows Joint(1) to joint 1, as indices into
    // m_Joints.
    figure.m_Mesh = MeshBuilder().Tint(Red).Sphere({}, 0.6f).Joint(1).Tint(Green).Sphere({}, 0.6f).Build();
    figure.m_Joints = {Scene::AddObject("Left", {-3, 2, 0}), Scene::AddObject("Right", {3, 2, 0})};
    EXPECT_EQ(Seen({-3, 2, 0}), Red);
    EXPECT_EQ(Seen({3, 2, 0}), Green);

    figure.m_Joints[1]->SetActive(false);
    EXPECT_EQ(Seen({3, 2, 0}), White);
}

TEST_F(GraphicsTest, ARenderersOwnPropertiesOverrideTheSharedMaterialForItAlone)
{
    Renderer& own = AddBall({-2, 1, 0}, White);
    AddBall({2, 1, 0}, White).m_Material = own.m_Material;
    own.m_Material->SetColour("_Color", Blue);
    own.m_Properties.SetColour("_Color", Red);
    EXPECT_EQ(Seen({-2, 1, 0}), Red);
    EXPECT_EQ(Seen({2, 1, 0}), Blue);
}

TEST_F(GraphicsTest, AllShadowsShareOneCallAndGoWithTheQuality)
{
    AddBall({0, 2, 0}, Red);
    AddBall({-3, 2, 0}, Red);
    // The scene has no floor: the shadow itself darkens the white background beside the ball.
    EXPECT_LT(Seen({0.6f, 0, 0.2f}).g, 0.9f);
    // Two balls, and one call for both shadows.
    EXPECT_EQ(DrawCalls(), 3);

    Screen::SetQuality({.m_Shadows = false});
    EXPECT_EQ(Seen({0.6f, 0, 0.2f}), White);
}

TEST_F(GraphicsTest, AFloorMirrorsOnlyWhileAReflectionIsEnabled)
{
    // With no shadow cast, red at (0, -1, 0), the ball's mirror image below the floor at 0, can
    // only be its reflection.
    AddBall({0, 1, 0}, Red).m_CastsShadows = false;
    const auto mirror = std::make_shared<Shader>(Shader{
        .m_Surface = "vec4 Surface(Fragment f) { return vec4(0, 0, 1, 1); }", .m_Lit = false, .m_Reflects = true});
    Scene::AddObject("Floor").AddComponent<Renderer>(MeshBuilder().Disc({}, 9).Build(),
                                                     std::make_shared<Material>(mirror));
    auto& reflection = Scene::AddObject("Reflection").AddComponent<PlanarReflection>();
    EXPECT_GT(Seen({0, -1, 0}).r, 0.5f);
    EXPECT_EQ(Seen({3, -1, 0}), Blue);

    reflection.SetEnabled(false);
    EXPECT_EQ(Seen({0, -1, 0}), Blue);
}

TEST_F(GraphicsTest, LaterModelsAmongWidgetsCoverEarlierOnesAndKeepToTheirClip)
{
    Renderer& nearer = AddBall({0, 1, -1}, Red);
    Renderer& farther = AddBall({0, 0, 0}, Green);
    // The camera draws no layer itself, so the balls show only through the list.
    m_Camera.m_LayerMask = 0;
    m_Camera.OnDrawInterface.Subscribe(&m_Camera, [&](DrawList& list) {
        // The farther ball comes second and must cover the nearer one in spite of its depth. Its
        // clip starts at x = 50, the middle of the picture, so red stays to the left of it.
        list.m_Models = {&nearer, &farther};
        list.m_Batches.push_back({.modelCount = 1, .clip = {{0, 0}, {100, 100}}});
        list.m_Batches.push_back({.firstModel = 1, .modelCount = 1, .clip = {{50, 0}, {100, 100}}});
    });
    for (const QualityAsset& quality : Qualities)
    {
        Screen::SetQuality(quality);
        EXPECT_EQ(Seen({-0.3f, 0, 0}), Red);
        EXPECT_EQ(Seen({0.3f, 0, 0}), Green);
    }
}

TEST_F(GraphicsTest, EitherAntiAliasingBlendsAModelsOutline)
{
    AddBall({}, Black).m_CastsShadows = false;
    for (const QualityAsset& quality : Qualities)
    {
        Screen::SetQuality(quality);
        // This counts bytes, not pixels: a grey pixel adds three, while pure black and white add
        // none. A shadow would add greys of its own, so the ball casts none.
        const auto greys = std::ranges::count_if(Screen::Capture().m_Pixels, [](int byte) { return byte % 255 != 0; });
        EXPECT_EQ(greys > 30, quality.m_SmoothsEdges || quality.m_Samples > 1) << greys;
    }
}

TEST_F(GraphicsTest, ASceneBehindAnOpaquePageIsNotDrawn)
{
    AddBall({}, Red);
    auto& overlay = Scene::AddObject("Overlay").AddComponent<Camera>();
    overlay.m_LayerMask = 0;
    EXPECT_GT(DrawCalls(), 0);

    // The overlay's flag must also stop the first camera, whose ball cost the calls counted above.
    overlay.OnDrawInterface.Subscribe(&overlay, [](DrawList& list) { list.m_CoversScreen = true; });
    EXPECT_EQ(DrawCalls(), 0);
}

TEST_F(GraphicsTest, ParticleSystemsOfOneMaterialShareACall)
{
    const auto material = std::make_shared<Material>(Shaders::Translucent());
    for (const float x : {-2.0f, 0.0f, 2.0f})
        Scene::AddObject("Sparks", {x, 1, 0})
            .AddComponent<ParticleSystem>(Emitter{.burst = 5, .tints = {Red}}, material)
            .Play();
    Step(2);
    EXPECT_EQ(Seen({2, 1, 0}), Red);
    EXPECT_EQ(DrawCalls(), 1);
}

TEST_F(GraphicsTest, AShaderThatDoesNotCompileIsFatal)
{
    AddBall({}, Red).m_Material->m_Shader = std::make_shared<Shader>(Shader{.m_Name = "Broken", .m_Surface = "?"});
    // The failure has to surface when the ball is drawn, not when the shader is made or assigned.
    EXPECT_THROW(Screen::Capture(), FatalError);
}
