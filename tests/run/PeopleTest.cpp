/*
 * Checks the figures on court and what goes with them: shirt and overhead numbers, colours,
 * turning, flames and footstep marks. Shirt numbers are lent from one shared pool and come back to
 * it, so several tests compare the pool's size before and after. Models, marks and equipped courts
 * settle over frames, hence the steps between a change and its check. Some tests work on the
 * title, others start a level from a difficulty row.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Text3D.h"
#include "game/audio/cAudioManager.h"
#include "run/characters/cAbovePlayerNumberManager.h"
#include "run/characters/cCharacterAnimationEvents.h"
#include "run/characters/cObstacleNumbersManager.h"
#include "run/characters/cObstaclesManager.h"
#include "run/court/cBallManager.h"
#include "run/court/cParticlesManager.h"
#include "run/looks/cCharacterColours.h"
#include "run/looks/cCharacterNumbers.h"
#include "run/score/cMultiplierManager.h"
#include "store/collection/cCharacterManager.h"
#include "store/collection/cPitchManager.h"
#include "store/economy/cQorStoreManager.h"
#include "store/economy/cSingleSelectionCategory.h"
#include "support/CourtTest.h"

#include <gmock/gmock.h>

#include <set>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace
{
class People : public CourtTest
{
protected:
    static cObstacle& Carrier() { return *Hub().m_ObstaclesManager->m_Obstacles.at(0); }
    // A number that is lent out hangs on a figure, so the manager's remaining children are the
    // free ones.
    static std::size_t FreeShirtNumbers() { return Hub().m_ObstacleNumbersManager->Object().Children().size(); }

    static std::vector<std::string> OverheadNumbers()
    {
        std::vector<std::string> shown;
        for (const Text3D* text : Hub().m_AbovePlayerNumberManager->m_Texts)
            if (text->IsActiveAndEnabled())
                shown.push_back(text->GetText());
        return shown;
    }
};
} // namespace

TEST_F(People, AReplacedModelLeavesTheBallWithoutAMarkerAndTheTitleSetsUpAgain)
{
    const std::size_t numbers = FreeShirtNumbers();
    Hub().m_ObstaclesManager->UpdatePlayerModel(Hub().m_CharacterManager->EquippedCharacter()->m_CharacterModel);
    // The marker belonged to the old model, so it is gone as soon as the call returns; the title
    // gives the ball a new one within two frames.
    EXPECT_FALSE(Hub().m_BallManager->m_BallMarker);

    Step(2);
    EXPECT_TRUE(Carrier().IsActiveAndEnabled());
    EXPECT_EQ(Hub().m_BallManager->Object().Position(), Carrier().GetBallMarker()->Position());
    EXPECT_EQ(FreeShirtNumbers(), numbers) << "no number went with the old models";
}

TEST_F(People, TheTeamMateShowsThePassesLeftAndEveryNumberComesBackAfterARun)
{
    const std::size_t numbers = FreeShirtNumbers();
    // Eleven runners on twelve steps put one on each step but the first, so the overhead number is
    // checked with opponents around as well. The waits of 0.3 s stay well inside their approach of
    // 2 s.
    StartLevel("12,30,11,2,2");
    for (int left = 12; left > 3; --left)
    {
        m_Player->Wait(0.3f);
        EXPECT_EQ(OverheadNumbers(), std::vector{std::to_string(left)});
        m_Player->Pass();
    }
    m_Player->ReachTitle();
    m_Player->Wait(0.3f);
    EXPECT_EQ(FreeShirtNumbers(), numbers);
    EXPECT_TRUE(OverheadNumbers().empty());
}

TEST_F(People, AShirtNumberIsNeverDrawnTwiceRunningAndAFigureGoesWithoutWhenNoneIsLeft)
{
    auto& back = *Carrier().m_CharacterInstance->GetComponentInChildren<cCharacterNumbers>();
    const auto worn = [&] { return back.m_BackNumberMarker->GetComponentInChildren<Renderer>(); };
    // The draw is random, so a repeat could be missed in a few tries; 200 make that very unlikely.
    for (int draw = 0; draw < 200; ++draw)
    {
        const Renderer* before = worn();
        back.ChooseRandomNumber(White);
        ASSERT_NE(worn(), before);
    }

    // The figure's own number goes back first, so that the loop below empties the whole pool.
    back.GiveNumberBack();
    std::set<Renderer*> lent;
    // The loop ends when the pool has nothing left to lend. A number handed out twice fails the
    // insertion and ends the test, which also keeps the loop from running for ever.
    while (Renderer* number = Hub().m_ObstacleNumbersManager->GetRandomNumber(White))
        ASSERT_TRUE(lent.insert(number).second);
    back.ChooseRandomNumber(White);
    EXPECT_EQ(worn(), nullptr);
}

TEST_F(People, ATurnTakesTheShorterWayRound)
{
    const struct
    {
        // The way round is the difference brought within half a turn: 0 to 190 becomes -170, so
        // halfway is -85, and 725 is two full turns and 5, so halfway is 2.5. From 350 to 10 the
        // angle runs on to 360 instead of jumping back to 0.
        float from, to, halfway;
    } cases[] = {{0, 190, -85}, {350, 10, 360}, {0, 725, 2.5f}, {0, -400, -20}};
    cObstacle& figure = Carrier();
    figure.SetIdling(false);
    for (const auto& c : cases)
    {
        figure.PlaceAt({}, c.from);
        figure.SetTargetRotation(c.to, 10 * FrameTime);
        // Five of the ten frames given for the turn.
        Step(5);
        EXPECT_NEAR(figure.m_Parent->LocalEuler().y, c.halfway, 0.01f) << c.from << " to " << c.to;
    }
}

TEST_F(People, DressingChangesTheShirtButLeavesNumbersAndMascotsAlone)
{
    GameObject& model = Scene::AddObject("Model");
    auto& body = model.AddChild("Body").AddComponent<Renderer>();
    auto& shirt = model.AddChild("Shirt").AddComponent<Renderer>();
    auto& number = model.AddChild("Number").AddComponent<Renderer>();
    // Shirt and number are set up alike here, so the tag is what marks the number as not to be
    // dyed.
    shirt.m_CastsShadows = number.m_CastsShadows = false;
    number.Object().m_Tag = cCharacterColours::NumberTag;
    auto& colours = model.AddComponent<cCharacterColours>();
    const auto stripes = std::make_shared<Material>(Shaders::Lit());
    const cTeamColours kit{.JerseyMain = Rgb(0x123456)};

    // A new colours component counts as a mascot until told otherwise, and this call must leave it
    // undyed.
    colours.UpdateColours(stripes, kit, White, Black);
    EXPECT_TRUE(body.m_Properties.All().empty());

    colours.m_bIsMascot = false;
    colours.UpdateColours(stripes, kit, White, Black);
    EXPECT_EQ(*body.m_Properties.Find("_Jersey_Main"), kit.JerseyMain.ToVec4());
    EXPECT_EQ(*body.m_Properties.Find("_Hair"), Black.ToVec4());
    // The body takes the colours as properties but keeps its own material; the striped one goes to
    // the shirt.
    EXPECT_EQ(body.m_Material, nullptr);
    EXPECT_EQ(shirt.m_Material, stripes);
    EXPECT_EQ(number.m_Material, nullptr);
    EXPECT_TRUE(number.m_Properties.All().empty());
}

TEST_F(People, EachMultiplierUpToFiveHasThreeFlamesOfItsOwnWhichTakeTurns)
{
    const auto light = [](int multiplier) {
        Hub().m_MultiplierManager->m_ForceMultiplier = multiplier;
        return Hub().m_ParticlesManager->SetActive(cParticle::ePFX::ON_FIRE, true);
    };
    std::set<cParticle*> flames;
    // These are 16 calls, but the fourth turn at each multiplier comes back to a flame already
    // seen, which leaves 4 * 3 = 12.
    for (int multiplier = 2; multiplier <= 5; ++multiplier)
        for (int turn = 0; turn < 4; ++turn)
            flames.insert(light(multiplier));
    EXPECT_EQ(flames.size(), 12u);
    // A multiplier above five has no flames of its own and borrows from these.
    EXPECT_TRUE(flames.contains(light(9)));

    Hub().m_ParticlesManager->StopAllFire();
    EXPECT_TRUE(std::ranges::none_of(flames, &cParticle::IsActiveAndEnabled));
}

TEST_F(People, TheFlamesGoWithTheBall)
{
    Hub().m_MultiplierManager->m_ForceMultiplier = 2;
    StartLevel("9,30,0,0,0");
    for (int pass = 0; pass < 5; ++pass)
        m_Player->Pass();
    // Gives the last pass time to land, so that the flame can be compared with the carrier's
    // place.
    m_Player->Wait(0.6f);

    std::vector<Vec3> flames;
    for (const cParticle* effect : Scene::FindAll<cParticle>())
        if (effect->m_Type == cParticle::ePFX::ON_FIRE)
            flames.push_back(effect->Object().Position());
    // Five passes were made with the ball alight, so a second flame here would be one left behind
    // with an earlier carrier.
    ASSERT_EQ(flames.size(), 1u);
    EXPECT_LT(glm::distance(flames[0], Hub().m_ObstaclesManager->m_CurrentPlayer->m_Parent->Position()), 0.01f);
}

TEST_F(People, AFootstepLeavesTheCourtsOwnMarkButIsHeardOnlyInPlay)
{
    cParticlesManager& effects = *Hub().m_ParticlesManager;
    // The template names the object it makes, so a mark found later tells which field it came
    // from. The name is captured by value because the template outlives this call.
    const auto marked = [](std::string mark) -> ObjectTemplate {
        return [mark](GameObject& object) {
            object.m_Name = mark;
            object.AddComponent<cParticle>();
        };
    };
    effects.PFX_FootstepWood = marked("wood");
    effects.PFX_FootstepConcrete = marked("concrete");
    effects.PFX_FootstepBlue = marked("blue");
    effects.PFX_FootstepGreen = marked("green");
    effects.PFX_FootstepIce = marked("ice");
    const auto shownMarks = [&] {
        std::vector<std::pair<std::string, Vec3>> shown;
        // The type stays at its default, NONE, which tells these marks from the other effects
        // under the same manager.
        for (const cParticle* mark : Scene::FindAll<cParticle>())
            if (mark->Object().Parent() == &effects.Object() && mark->m_Type == cParticle::ePFX::NONE)
                shown.emplace_back(mark->Object().m_Name, mark->Object().Position());
        return shown;
    };

    const struct
    {
        // The rainbow court has no mark of its own and falls back to wood.
        const char *court, *mark;
    } courts[] = {{"court_concrete", "concrete"}, {"court_green_asphalt", "green"},  {"court_blue_asphalt", "blue"},
                  {"court_ice", "ice"},           {"court_rainbow_asphalt", "wood"}, {"court_hardwood", "wood"}};
    auto& events = *Carrier().m_Parent->GetComponentInChildren<cCharacterAnimationEvents>();
    for (const auto& court : courts)
    {
        // The court has to be owned before it can be equipped; the assertion stops the test if
        // equipping failed, as the mark would then belong to another court.
        Hub().m_StoreManager()->GiveItemForFree(court.court, 1, "test", true);
        Step();
        Hub().m_PitchManager->EquipPitch(court.court);
        ASSERT_EQ(Hub().Courts->SelectedItem(), court.court);
        Step();

        events.FootStepLeft();
        const Vec3 foot = Carrier().GetLeftFoot()->Position();
        // The mark lies under the foot, at a fixed height of 0.05 whatever the height of the foot
        // in the clip.
        EXPECT_THAT(shownMarks(), ElementsAre(Pair(court.mark, Vec3(foot.x, 0.05f, foot.z)))) << court.court;
        EXPECT_FALSE(cAudioManager::m_Instance->IsSoundPlaying(cAudioManager::eSound::FOOTSTEP_LEFT)) << "on the title";
        effects.UpdateCourt(); // puts the mark out
    }

    Step();
    Carrier().SetEnabled(false);
    events.FootStepRight();
    EXPECT_THAT(shownMarks(), IsEmpty()) << "the figure is not on court";
    Carrier().SetEnabled(true);

    StartLevel("9,30,0,0,0");
    events.FootStepRight();
    EXPECT_TRUE(cAudioManager::m_Instance->IsSoundPlaying(cAudioManager::eSound::FOOTSTEP_RIGHT));
}
