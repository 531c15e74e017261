/*
 * Checks the list of playable characters against the shop's catalogue, the rules for who may meet
 * whom, and the models themselves. Each test gets a freshly loaded roster from the fixture. Models
 * are instantiated and stepped before being measured, because their meshes are not there until a
 * shown figure has been through a few frames.
 */
#include "content/figures/Roster.h"

#include "engine/render/Renderer.h"
#include "run/looks/cCharacterColours.h"
#include "store/economy/QorStore.h"
#include "support/Fixtures.h"

namespace
{
class Roster : public EngineTest
{
protected:
    const std::vector<cCharacterManager::cCharacterItem> m_Roster = LoadRoster();
};

std::size_t TrianglesShown(GameObject& model)
{
    std::size_t triangles = 0;
    // Hidden renderers and those without a mesh add nothing; three indices make one triangle.
    for (const Renderer* renderer : model.GetComponentsInChildren<Renderer>())
        if (renderer->IsActiveAndEnabled() && renderer->m_Mesh)
            triangles += renderer->m_Mesh->m_Indices.size() / 3;
    return triangles;
}

TEST_F(Roster, HoldsTheCharactersOfTheCatalogueInItsOrder)
{
    std::vector<std::string> ids;
    for (const auto& character : m_Roster)
        ids.push_back(character.m_StoreID);
    EXPECT_EQ(ids, QorStore::CHARACTERS_CATEGORY.goodIds);
    EXPECT_EQ(std::ranges::count(m_Roster, true, &cCharacterManager::cCharacterItem::m_bMascot), 41);
}

TEST_F(Roster, LookAlikesNeverMeetYetEverybodyHasOpponents)
{
    for (const auto& character : m_Roster)
    {
        int opponents = 0;
        // The inner loop meets the character itself too. It wears its own shirt, so CanMeet must
        // also refuse a character as its own opponent.
        for (const auto& other : m_Roster)
        {
            const bool sameShirt = character.m_TeamColours.JerseyMain == other.m_TeamColours.JerseyMain;
            EXPECT_FALSE(sameShirt && character.CanMeet(other)) << character.m_StoreID << " and " << other.m_StoreID;
            // Mascots are not counted as opponents here, though the shirt rule above holds for
            // them.
            opponents += character.CanMeet(other) && !other.m_bMascot;
        }
        EXPECT_GE(opponents, 8) << character.m_StoreID;
    }
}

TEST_F(Roster, EveryModelHasWhatTheCourtLooksForAndStaysWithinItsBudget)
{
    for (const auto& character : m_Roster)
    {
        SCOPED_TRACE(character.m_StoreID);
        GameObject& model = Instantiate(character.m_CharacterModel);
        // The mesh is made during these steps; counted before them, the triangles would come to 0.
        Step(2);
        for (const char* name : {"Collider", "foot_left", "foot_right"})
            EXPECT_TRUE(model.Find(name)) << name;
        EXPECT_EQ(model.Find("ball_marker")->m_Tag, "MARKER_BALL");
        EXPECT_EQ(model.GetComponent<cCharacterColours>()->m_bIsMascot, character.m_bMascot);
        EXPECT_GT(TrianglesShown(model), 2000u);
        EXPECT_LT(TrianglesShown(model), 6000u);
        // Removed at once, so that the models do not pile up in the scene over the whole roster.
        DestroyImmediate(&model);
    }
}

TEST_F(Roster, AFigureThatIsNeverShownIsNeverSewn)
{
    GameObject& model = Instantiate(m_Roster.back().m_CharacterModel);
    // Switched off before the first step, so the steps that would give a shown figure its mesh
    // pass it by.
    model.SetActive(false);
    Step(2);
    EXPECT_FALSE(model.Find("figure")->GetComponent<Renderer>()->m_Mesh);
}
} // namespace
