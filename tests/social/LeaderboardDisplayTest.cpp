/*
 * Builds leaderboard displays inside a scroll view and compares the rows a player would see with
 * lines of plain text. Show constructs the view, the list and the display in one Instantiate and
 * steps a frame; Lines then reads the active children of the list in order, giving a row as rank,
 * name and score, and a child that is no row by its object name.
 */
#include "SocialFixture.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "social/widgets/cLeaderboardDisplay_GlobalNative.h"

namespace
{
class LeaderboardDisplay : public SocialFixture
{
protected:
    static void BuildRow(GameObject& object)
    {
        auto& row = object.AddComponent<cAvatarDisplay>();
        row.m_Rank = object.AddComponent<Text>();
        row.m_PlayerName = object.AddComponent<Text>();
        row.m_Score = object.AddComponent<Text>();
    }

    // A view 200 high over rows of 100.
    template <class Display>
    void Show(const std::function<void(Display&)>& adjust)
    {
        Instantiate([&](GameObject& object) {
            object.AddComponent<RectTransform>().SetSizeDelta({100, 200});
            m_List = object.AddChild("List");
            m_View = object.AddComponent<ScrollView>();
            m_View->m_Content = m_List->AddComponent<RectTransform>();
            m_View->m_Vertical = true;

            auto& display = object.AddComponent<Display>();
            display.m_AddItemsToObject = m_List;
            display.m_ItemTemplate = BuildRow;
            // Two pooled rows are fewer than some tests need, so the list also has to grow.
            display.m_InitialPoolSize = 2;
            display.m_SocialTypes = {eSocialType::SOCIAL_SELF, eSocialType::SOCIAL_FACEBOOK};
            // Runs last, so a test can override the defaults above before the display's first
            // frame.
            adjust(display);
        });
        Step();
    }

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const GameObject* child : m_List->Children())
            if (const auto* row = child->GetComponent<cAvatarDisplay>(); child->IsActiveSelf())
                lines.push_back(row ? row->m_Rank->GetText() + ' ' + row->m_PlayerName->GetText() + ' ' +
                                          row->m_Score->GetText()
                                    : child->m_Name);
        return lines;
    }

    Ref<GameObject> m_List;
    Ref<ScrollView> m_View;
};

TEST_F(LeaderboardDisplay, RowsAreRankedLaidOutAndScrolledTo)
{
    // The friend called tie has the same 0 as the local player, who is listed first.
    for (const auto& [id, score] : {std::pair("tie", 0), {"top", 1234567}, {"next", 999}})
        AddFriend(id)->SetHighscore(score, "Main", -1, -1);
    AddFriend("elsewhere", SOCIAL_NATIVE);
    Show<cLeaderboardDisplay>([](auto& display) { display.m_ScrollTime = 0; });

    EXPECT_THAT(Lines(), ElementsAre("1 top 1,234,567", "2 next 999", "3 Me 0", "4 tie 0"));
    EXPECT_EQ(m_List->Children().back()->m_Name, "leaderboard_item_3");
    // Rows are 100 high and placed by their centre: -(3 * 100 + 50).
    EXPECT_EQ(m_List->Children().back()->LocalPosition().y, -350);
    EXPECT_EQ(m_View->m_Content->SizeDelta().y, 400);
    // Content of 400 in a view of 200 can scroll by 200; half of that shows the second and third
    // rows, the third being the local player's.
    EXPECT_FLOAT_EQ(m_View->NormalisedPosition().y, 0.5f);

    Players().RemoveAllSocialPlayersWithService(SOCIAL_FACEBOOK);
    m_List->Children().front()->GetComponent<cAvatarDisplay>()->UpdateName(SOCIAL_SELF); // still holds its player
    EXPECT_EQ(Lines().front(), "1  1,234,567");
}

TEST_F(LeaderboardDisplay, ItWaitsForABusyServiceAndPlacesThePromptAmongTheRows)
{
    AddFriend("ann");
    for (const auto& [position, line] : {std::pair(0, 0), {1, 1}, {9, 2}})
    {
        Show<cLeaderboardDisplay>([&, position = position](auto& display) {
            display.m_FacebookLoginIncentiveDisplay = m_List->AddChild("prompt");
            // Lines skips inactive objects, so the prompt is seen only if the display turns it on.
            display.m_FacebookLoginIncentiveDisplay->SetActive(false);
            display.m_FacebookLoginIncentivePosition = position;
        });
        EXPECT_EQ(Lines().at(line), "prompt") << position;
    }

    StartConflict(Json::object());
    Wait(5);
    EXPECT_THAT(Lines(), IsEmpty());
    Facebook().PlayerConflict_Continue();
    Wait(5);
    EXPECT_THAT(Lines(), ElementsAre("1 Me 0", "2 ann 0"));
}

TEST_F(LeaderboardDisplay, AnUnusableTemplateGivesAnEmptyList)
{
    for (const ObjectTemplate& unusable :
         {ObjectTemplate(), ObjectTemplate([](GameObject& item) { item.SetActive(false); })})
    {
        Show<cLeaderboardDisplay>([&](auto& display) { display.m_ItemTemplate = unusable; });
        EXPECT_THAT(Lines(), IsEmpty());
    }
    EXPECT_THAT(m_Log.Errors(), IsEmpty());
}

TEST_F(LeaderboardDisplay, TheGlobalListEndsWithTheLocalPlayerAtTheirRank)
{
    // Added before Launch so that the relaunched game knows the mode.
    m_Modes.push_back({"Global"});
    Launch();
    Me().SetHighscore(70, "Main", -1, -1);
    const auto onItsOwnMode = [](auto& display) { display.m_LeaderboardName = "Global"; };
    Show<cLeaderboardDisplay_GlobalNative>(onItsOwnMode);
    EXPECT_THAT(Lines(), ElementsAre("1 Me 70"));

    Players().AddSocialPlayer(SOCIAL_NATIVE, {{"id", "p1"}}, true);
    Players().AddNativeGlobalPlayer("a", "Ann")->SetScore(900, "Global", 0, -1, 4, true, false);
    Players().SetMyGlobalRank(12);
    Show<cLeaderboardDisplay_GlobalNative>(onItsOwnMode);
    // Ann keeps the rank of 4 she was given with her score instead of her place in the list, and
    // the local player takes the global rank of 12.
    EXPECT_THAT(Lines(), ElementsAre("4 Ann 900", "12 Me 70"));
    EXPECT_EQ(UnsentScore(), -1);
}
} // namespace
