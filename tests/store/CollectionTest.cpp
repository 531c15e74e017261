/*
 * Plays the pages for choosing a character and a court as a player does, by buttons, drags and
 * arrow keys, and checks the rules behind them straight in the managers. Open leads from the title
 * to a page, Next and Drag turn its row, and Position and Figure read back where the row came to
 * rest, one from the label and the other from the scene. Several tests launch the game a second
 * time to show that what was earned or chosen is still there. Waits follow the input, because rows
 * and figures need time to move before they are read.
 */
#include "ProgressFixture.h"
#include "engine/ui/RectTransform.h"
#include "store/collection/cCharacterSelectScreen.h"
#include "store/collection/cPitchManager.h"

#include <set>

namespace
{
class Collection : public ProgressTest
{
protected:
    void Open(std::string_view page)
    {
        m_Player->Press(fmt::format("{}_ENTER", page));
        m_Player->WaitForPage(page);
    }

    void Next(int times = 1)
    {
        for (int time = 0; time < times; ++time)
            m_Player->Press("Next");
        m_Player->Wait(1);
    }

    // In pixels. After a rest the row is let go without any speed.
    void Drag(float distance, int frames, bool rest)
    {
        // A drag to the left starts at the right and the other way round, so that the finger has
        // room: -430 runs from 500 to 70, and 150 from 40 to 190.
        const Vec2 start(distance < 0 ? 500 : 40, 400);
        m_Player->Down(start);
        for (int frame = 1; frame <= frames; ++frame)
            m_Player->Move(start + Vec2(distance * float(frame) / float(frames), 0));
        m_Player->Wait(rest ? 1 : 0);
        m_Player->Up();
        m_Player->Wait(3);
    }

    int Position() const // counting from 1, as the label does
    {
        const auto texts = Look().texts;
        // The number ends at the backslash, so "3\72" gives 3. A page without such a label must
        // not be asked.
        return std::stoi(*std::ranges::find_if(texts, [](auto& text) { return text.find('\\') != text.npos; }));
    }

    static GameObject& Figure(int index)
    {
        // Counts from 0, so the figure in the middle is Figure(Position() - 1).
        return *OnPage<cCharacterSelectScreen>().m_CharacterContainer->Object().Children()[index];
    }
};
} // namespace

TEST_F(Collection, CourtsAndAchievementsComeWithTheNumberOfCharacters)
{
    const struct
    {
        // Each threshold is tried just below and right at it: courts come at 5, 10, 20, 40 and 50
        // characters, achievements at 10, 25 and 50.
        int characters, courts, achievements;
    } steps[] = {{1, 1, 0},  {4, 1, 0},  {5, 2, 0},  {9, 2, 0},  {10, 3, 1}, {19, 3, 1}, {20, 4, 1},
                 {24, 4, 1}, {25, 4, 2}, {39, 4, 2}, {40, 5, 2}, {49, 5, 2}, {50, 6, 3}};
    for (const auto& step : steps)
    {
        // Grants the characters of the earlier steps again. After the second step five grants have
        // been made for four characters, and still one court is expected, so a repeated grant must
        // not count.
        OwnCharacters(step.characters);
        EXPECT_EQ(Hub().m_PitchManager->GetNumUnlockedPitches(), step.courts) << step.characters;
        EXPECT_EQ(HasAchieved(eAchievements::UNLOCK_10_CHARACTERS) + HasAchieved(eAchievements::UNLOCK_25_CHARACTERS) +
                      HasAchieved(eAchievements::UNLOCK_50_CHARACTERS),
                  step.achievements)
            << step.characters;
    }

    // After a new start each court must be held exactly once, not granted again for the characters
    // already owned.
    LaunchToTitle();
    EXPECT_TRUE(Look().HasText("50/72"));
    for (const auto& court : Hub().m_PitchManager->m_Pitches)
        EXPECT_EQ(Hub().m_StoreManager()->GetItemBalance(court.m_StoreID), 1) << court.m_StoreID;
}

TEST_F(Collection, TheOpponentsAreNeverALookAlikeOrAMascot)
{
    auto& rookie = Roster().m_Characters[0];
    // Leaves two candidates by naming everybody else who is no mascot as a team to avoid.
    for (const auto& character : Roster().m_Characters)
        if (!character.m_bMascot && character.m_StoreID != "zb_miami" && character.m_StoreID != "zb_denver")
            rookie.m_TeamsToAvoidStoreIDs.push_back(character.m_StoreID);
    // The loop did not add these two, but the rookie's own list may have held them from the start.
    std::erase(rookie.m_TeamsToAvoidStoreIDs, "zb_miami");
    std::erase(rookie.m_TeamsToAvoidStoreIDs, "zb_denver");

    std::set<std::string> met;
    // If both are equally likely, twenty draws miss one of them about twice in a million runs.
    for (int draw = 0; draw < 20; ++draw)
    {
        Roster().SetupRandomEnemies(true);
        met.insert(Roster().m_EnemyCharacter->m_StoreID);
    }
    EXPECT_EQ(met, (std::set<std::string>{"zb_denver", "zb_miami"}));

    // The forced team goes before the rules: zb_bull has just been ruled out, by the list or as a
    // mascot.
    Roster().force_enemy_team_storeID = "zb_bull";
    Roster().SetupRandomEnemies(true);
    EXPECT_EQ(Roster().m_EnemyCharacter->m_StoreID, "zb_bull");
}

TEST_F(Collection, OnlyAnOwnedCharacterTurnsAndCanBeSelected)
{
    Roster().m_Characters[1].m_CharacterModel = nullptr; // later figures must still stand for their own entries
    Roster().GiveCharacterForFree("zb_boston", "Test", false, false);
    Open("CHARACTER_SELECT");
    EXPECT_TRUE(Look().HasText("1\\72"));
    EXPECT_FALSE(Look().FindButton("Previous"));

    // From 1 to 4, a character that is not owned. Two seconds later its figure must still stand at
    // its angle of 158.
    Next(3);
    m_Player->Wait(2);
    EXPECT_FALSE(Look().FindButton("Select"));
    EXPECT_FLOAT_EQ(Figure(3).LocalEuler().y, 158);

    // Back to Boston, third in the roster and owned, whose figure has turned past 170 in the same
    // time.
    m_Player->Press("Previous");
    m_Player->Wait(2);
    EXPECT_TRUE(Look().HasText("#Boston"));
    EXPECT_GT(Figure(2).LocalEuler().y, 170);
    m_Player->Press("Select");
    EXPECT_EQ(Roster().EquippedCharacter()->m_StoreID, "zb_boston");

    LaunchToTitle();
    Open("CHARACTER_SELECT");
    // The page opens at the equipped character, also after a new start.
    EXPECT_EQ(Position(), 3);
}

TEST_F(Collection, ACharacterWonOnTheScreenSparesOnlyTheNextAdvert)
{
    const int before = m_Log.Count("Show Interstitial");
    const auto visit = [this](bool winOnTheWay) {
        Open("CHARACTER_SELECT");
        if (winOnTheWay)
            Roster().GiveCharacterForFree("zb_boston", "Test", false, false);
        m_Player->Press("CHARACTER_SELECT_LEAVE");
        m_Player->Wait(1.5f);
    };
    // The win on the first visit saves its advert. The second visit has no win, so exactly one
    // more must show.
    visit(true);
    EXPECT_EQ(m_Log.Count("Show Interstitial"), before);
    visit(false);
    EXPECT_EQ(m_Log.Count("Show Interstitial"), before + 1);
}

TEST_F(Collection, ADraggedRowAlwaysSnapsToAFigure)
{
    Open("CHARACTER_SELECT");
    const struct
    {
        // Each drag goes on from where the last one ended. 90 at the first figure has nowhere to
        // go. A quick -40 is far less than half of 211, yet its speed carries it to 2. -430 after
        // a rest is two figures, to 4. A quick 40 goes back to 3, -60 after a rest falls back to
        // 3, and 150 is more than half, so 2.
        float distance; // figures stand 211 pixels apart
        int frames;
        bool rest;
        int position;
    } drags[] = {{90, 5, true, 1},  {-40, 5, false, 2}, {-430, 10, true, 4},
                 {40, 5, false, 3}, {-60, 10, true, 3}, {150, 10, true, 2}};
    for (const auto& drag : drags)
    {
        Drag(drag.distance, drag.frames, drag.rest);
        EXPECT_EQ(Position(), drag.position) << drag.distance;
        EXPECT_NEAR(Figure(drag.position - 1).Position().x, Scene::Find("UI")->Position().x, 1) << drag.distance;
    }
    // From position 2, 400 pixels are not quite two figures and would end at 4 by distance alone.
    Drag(-400, 4, false);
    EXPECT_GT(Position(), 5) << "a throw glides on";
}

TEST_F(Collection, AHeldArrowRepeatsAfterAPauseUntilTheEnd)
{
    Open("CHARACTER_SELECT");
    const Observation::Target next = *Look().FindButton("Next");
    // The finger is never lifted. After 0.7 seconds there has been one step, and the next 6
    // seconds must bring the other 70.
    m_Player->Down({next.x, next.y});
    m_Player->Wait(0.7f);
    EXPECT_EQ(Position(), 2);
    m_Player->Wait(6);
    EXPECT_EQ(Position(), 72);
    EXPECT_FALSE(Look().FindButton("Next"));
}

TEST_F(Collection, ANewCourtIsMarkedUntilItHasStoodInTheMiddle)
{
    const auto isMarked = [this] {
        // The marker is read after a good second, not at once, so that the title has time to bring
        // it up to date.
        m_Player->Wait(1.1f);
        return Scene::Find("PITCH_SELECT_ENTER")->Find("Marker")->IsActiveSelf();
    };
    EXPECT_FALSE(isMarked());
    OwnCharacters(5);
    EXPECT_TRUE(isMarked());

    Open("PITCH_SELECT");
    // Puts the second court, earned with five characters, in the middle. The next one stays locked
    // until ten.
    Next();
    m_Player->Press("Select");
    Next();
    EXPECT_TRUE(Look().HasText("Collect 10 players"));
    EXPECT_FALSE(Look().FindButton("Select"));
    m_Player->Press("PITCH_SELECT_LEAVE");
    EXPECT_FALSE(isMarked());

    LaunchToTitle();
    EXPECT_FALSE(isMarked());
    EXPECT_EQ(Hub().m_PitchManager->EquippedPitch()->m_StoreID, "court_concrete");
}

TEST_F(Collection, ARowOfOneStandsStill)
{
    // Has to come before the page opens, so that the row is shown with one court.
    Hub().m_PitchManager->m_Pitches.resize(1);
    Open("PITCH_SELECT");
    Drag(-200, 5, false);
    EXPECT_TRUE(Look().HasText("1\\1"));
    EXPECT_NEAR(Scene::Find("Row")->Children()[0]->Position().x, Scene::Find("UI")->Position().x, 1);
}

// As the arrows do, and never past the end where the arrow is hidden.
TEST_F(Collection, TheArrowKeysTurnThePagesOfPlayersAndCourts)
{
    const struct
    {
        const char* page;
        std::vector<Key> keys;
        // Pages open at 1. Left is ignored there, so Left, Right, Right, Left gives 1, 2, 3, 2.
        // Seven times Right stops at 6, the last court.
        int position;
    } cases[] = {{"CHARACTER_SELECT", {Key::Right, Key::Right, Key::Right}, 4},
                 {"CHARACTER_SELECT", {Key::Left, Key::Right, Key::Right, Key::Left}, 2},
                 {"PITCH_SELECT", std::vector(7, Key::Right), 6},
                 {"PITCH_SELECT", {Key::Right, Key::Left, Key::Left}, 1}};
    for (const auto& c : cases)
    {
        Open(c.page);
        for (const Key key : c.keys)
        {
            m_Player->PressKey(key);
            m_Player->Wait(0.3f);
        }
        m_Player->Wait(1);
        EXPECT_EQ(Position(), c.position) << c.page << " after " << c.keys.size() << " keys";
        m_Player->Press(fmt::format("{}_LEAVE", c.page));
        m_Player->WaitForPage("TITLE_SCREEN");
    }
}
