#include "engine/scene/Scene.h"
#include "engine/ui/Text3D.h"
#include "run/characters/cAbovePlayerNumberManager.h"
#include "run/characters/cObstacleNumbersManager.h"
#include "run/characters/cObstaclesManager.h"
#include "run/court/cBallManager.h"
#include "run/court/cParticlesManager.h"
#include "run/looks/cCharacterColours.h"
#include "run/looks/cCharacterNumbers.h"
#include "run/score/cMultiplierManager.h"
#include "store/collection/cCharacterManager.h"
#include "support/CourtTest.h"

#include <set>

namespace
{
class People : public CourtTest
{
protected:
    static cObstacle& Carrier() { return *Hub().m_ObstaclesManager->m_Obstacles.at(0); }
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
    EXPECT_FALSE(Hub().m_BallManager->m_BallMarker);

    Step(2);
    EXPECT_TRUE(Carrier().IsActiveAndEnabled());
    EXPECT_EQ(Hub().m_BallManager->Object().Position(), Carrier().GetBallMarker()->Position());
    EXPECT_EQ(FreeShirtNumbers(), numbers) << "no number went with the old models";
}

TEST_F(People, TheTeamMateShowsThePassesLeftAndEveryNumberComesBackAfterARun)
{
    const std::size_t numbers = FreeShirtNumbers();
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
    for (int draw = 0; draw < 200; ++draw)
    {
        const Renderer* before = worn();
        back.ChooseRandomNumber(White);
        ASSERT_NE(worn(), before);
    }

    back.GiveNumberBack();
    std::set<Renderer*> lent;
    while (Renderer* number = Hub().m_ObstacleNumbersManager->GetRandomNumber(White))
        ASSERT_TRUE(lent.insert(number).second);
    back.ChooseRandomNumber(White);
    EXPECT_EQ(worn(), nullptr);
}

TEST_F(People, ATurnTakesTheShorterWayRound)
{
    const struct
    {
        float from, to, halfway;
    } cases[] = {{0, 190, -85}, {350, 10, 360}, {0, 725, 2.5f}, {0, -400, -20}};
    cObstacle& figure = Carrier();
    figure.SetIdling(false);
    for (const auto& c : cases)
    {
        figure.PlaceAt({}, c.from);
        figure.SetTargetRotation(c.to, 10 * FrameTime);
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
    shirt.m_CastsShadows = number.m_CastsShadows = false;
    number.Object().m_Tag = cCharacterColours::NumberTag;
    auto& colours = model.AddComponent<cCharacterColours>();
    const auto stripes = std::make_shared<Material>(Shaders::Lit());
    const cTeamColours kit{.JerseyMain = Rgb(0x123456)};

    colours.UpdateColours(stripes, kit, White, Black);
    EXPECT_TRUE(body.m_Properties.All().empty());

    colours.m_bIsMascot = false;
    colours.UpdateColours(stripes, kit, White, Black);
    EXPECT_EQ(*body.m_Properties.Find("_Jersey_Main"), kit.JerseyMain.ToVec4());
    EXPECT_EQ(*body.m_Properties.Find("_Hair"), Black.ToVec4());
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
    for (int multiplier = 2; multiplier <= 5; ++multiplier)
        for (int turn = 0; turn < 4; ++turn)
            flames.insert(light(multiplier));
    EXPECT_EQ(flames.size(), 12u);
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
    m_Player->Wait(0.6f);

    std::vector<Vec3> flames;
    for (const cParticle* effect : Scene::FindAll<cParticle>())
        if (effect->m_Type == cParticle::ePFX::ON_FIRE)
            flames.push_back(effect->Object().Position());
    ASSERT_EQ(flames.size(), 1u);
    EXPECT_LT(glm::distance(flames[0], Hub().m_ObstaclesManager->m_CurrentPlayer->m_Parent->Position()), 0.01f);
}
