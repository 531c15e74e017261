/*
 * Renders the arena off screen through a stretch of play and checks each picture for holes and its
 * cost in draw calls, then checks the court surfaces by themselves. Watch does the first: it
 * captures, counts and lets the game run on, while the test steers the player between calls. The
 * surface tests need only the engine, not a running game.
 */
#include "content/courts/Courts.h"
#include "content/courts/Surfaces.h"
#include "desktop/OffscreenContext.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "store/collection/cPitchManager.h"
#include "support/GameTest.h"

namespace
{
// Shows through wherever nothing was drawn, so one pixel of this colour is a hole.
constexpr Colour Gap = Rgb(0xFF00FF);
constexpr int DrawCallBudget = 100;

// Looks at the game's cameras against a background that nothing in the arena has.
class ArenaTest : public GameTest, public testing::WithParamInterface<Size2>
{
protected:
    void Watch(std::string_view what, float seconds)
    {
        constexpr float Interval = 0.1f;
        // The picture comes before the wait, so a call for 0.1 seconds still looks once.
        for (float time = 0; time < seconds; time += Interval, m_Player->Wait(Interval))
        {
            // Set anew for each picture, because the front camera may be another one by now.
            Camera::InDrawingOrder().front()->m_Background = Gap;
            const Picture picture = Screen::Capture();
            int gaps = 0;
            for (int y = 0; y < picture.m_Size.y; ++y)
                for (int x = 0; x < picture.m_Size.x; ++x)
                    gaps += picture.Get(x, y) == Gap;
            ASSERT_EQ(gaps, 0) << what << ", after " << time << " s";
            ASSERT_LE(m_Context->GetGraphics().DrawCalls(), DrawCallBudget) << what;
        }
    }

    // Made only once the title is up, hence optional.
    std::optional<OffscreenContext> m_Context;
};
} // namespace

TEST_P(ArenaTest, FillsTheScreenWithinTheBudgetThroughALevelAndATurnover)
{
    // Has to be set before the launch.
    m_ScreenSize = GetParam();
    Player& player = LaunchToTitle();
    m_Context.emplace();
    Watch("on the title", 0.1f);

    player.StartRun();
    for (int pass = 0; pass < 3; ++pass)
    {
        player.Pass();
        Watch("running", 0.5f);
    }
    player.PassToTheEnd();
    Watch("coming to the basket", 1.5f);
    player.Shoot(Player::Shooting::Gold);
    player.NextLevel();
    player.PassToTheEnd();
    player.Shoot(Player::Shooting::Green);
    Watch("in a dunk", 3);

    player.NextLevel();
    player.Pass(false);
    Watch("as the court turns round", 2.5f);
}

// Two portrait shapes, 3:4 and the much narrower 3:7, so gaps at the sides and at the top or
// bottom can both show.
INSTANTIATE_TEST_SUITE_P(Screens, ArenaTest, testing::Values(Size2(240, 320), Size2(180, 420)));

using CourtsTest = EngineTest;

TEST_F(CourtsTest, EverySurfaceRepeatsWithoutASeam)
{
    auto& manager = Scene::AddObject("Courts").AddComponent<cPitchManager>();
    ListCourts(manager);
    ASSERT_EQ(manager.m_Pitches.size(), 6u);
    for (const cPitchManager::cPitch& court : manager.m_Pitches)
    {
        const Picture& surface = court.m_RunningMaterial->m_Texture->GetPicture();
        // Adds up the colour differences between two rows, pixel by pixel.
        const auto step = [&](int fromRow, int toRow) {
            float sum = 0;
            for (int x = 0; x < surface.m_Size.x; ++x)
                sum += distance(surface.Get(x, fromRow).ToVec4(), surface.Get(x, toRow).ToVec4());
            return sum;
        };
        // The last row meets the first where the surface repeats. That step may be up to three
        // times the one between rows 0 and 1; the comparison is strict, so those two rows must
        // differ.
        EXPECT_LT(step(surface.m_Size.y - 1, 0), 3 * step(0, 1)) << court.m_StoreID;
    }
}

TEST_F(CourtsTest, AnUnknownSurfaceOrOneWithoutColoursIsRefusedBeforeItIsPainted)
{
    // Each call has one thing wrong: an unknown name with a colour, then a known name with none.
    EXPECT_THROW(MakeSurface("lava", {White}), std::invalid_argument);
    EXPECT_THROW(MakeSurface("ice", {}), std::invalid_argument);
}
