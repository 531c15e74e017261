/*
 * Plays both ends of the phone's game services. Send delivers messages to the agent's object as
 * the phone would, and a fake Java module writes down the calls that the Android agent makes back.
 * Tests then check these records, m_Calls and m_Events, in order of arrival, along with the state
 * the messages left in the players and leaderboards.
 */
#include "SocialFixture.h"
#include "platform/phone/local/LocalPhone.h"
#include "social/gameservice/cGameCenterManager.h"
#include "social/gameservice/cGameCircleManager.h"
#include "social/gameservice/cGoogleServicesManager.h"
#include "social/gameservice/cNativeSocial.h"

namespace
{
using enum cNativeSocialManager::eLeaderboardPlayerScope;

class GameServiceAgents : public SocialFixture
{
protected:
    GameServiceAgents()
    {
        Note(cNativeSocialManager::OnFirstEverAuthenticatedSuccess, "first");
        Note(cNativeSocialManager::OnAuthenticatedSuccess, "in");
        Note(cNativeSocialManager::OnAuthenticatedFailed, "failed");

        // Handlers append the method's name and its arguments, parted by spaces, so submitting 9
        // reads "SubmitScore board 9 0".
        LocalObject& module = m_Phone.DefineClass("com.varnow.android.modules.c");
        for (const char* method : {"Awake", "StartSignIn", "StartLeaderboardActivity", "StartAchievementsActivity",
                                   "SubmitScore", "SubmitAchievementsBatch"})
            module.Method(method, [this, method](const JavaArray& arguments) {
                m_Calls.push_back(method);
                for (const JavaValue& argument : arguments)
                    m_Calls.back() += ' ' + argument.ToString();
            });
    }

    // m_Phone is a member of this class and dies before the base fixture's destructor runs, so the
    // engine has to quit here.
    ~GameServiceAgents() override { m_Engine->Quit(); } // while the phone is there

    void Send(std::string method, std::string payload) { EXPECT_TRUE(m_Object.Send({method, payload})) << method; }

    LocalPhone m_Phone;
    GameObject& m_Object = Scene::AddObject("Agent");
    std::vector<std::string> m_Calls;
};

TEST_F(GameServiceAgents, TheRegistryHoldsOneAgentUntilItIsDestroyed)
{
    EXPECT_EQ(cNativeSocial::Agent().SocialName(), "(null)");
    // With no agent yet these actions wait in line; the first becomeAgent runs them in order and
    // the second must not run them again.
    for (const char* action : {"a", "b"})
        cNativeSocial::DoAfterAgentIsSet([=, this] { m_Events.push_back(action); });
    EXPECT_THAT(m_Events, IsEmpty());

    auto& first = m_Object.AddComponent<cGameCircleManager>();
    auto& second = m_Object.AddComponent<cGameCenterManager>();
    first.becomeAgent();
    first.becomeAgent();
    cNativeSocial::DoAfterAgentIsSet([this] { m_Events.push_back("c"); });
    EXPECT_THAT(m_Events, ElementsAre("a", "b", "c"));

    // A second agent is refused, and destroying it must leave the registered one in place.
    EXPECT_THROW(second.becomeAgent(), std::logic_error);
    DestroyImmediate(&second);
    EXPECT_EQ(cNativeSocial::Agent().SocialName(), "GameCircle");
    DestroyImmediate(&first);
    EXPECT_FALSE(cNativeSocial::AgentSet());
}

TEST_F(GameServiceAgents, TheAndroidAgentSpeaksToTheGamesModule)
{
    auto& agent = m_Object.AddComponent<cGoogleServicesManager>();
    agent.m_GPGSLeaderboardDefinitions.emplace_back().m_Name = "board";
    agent.m_GPGSLeaderboardDefinitions.back().m_LinkToLeaderboardName = "Main";

    Players().UpdateMyScore(5, "Main", 0, 0);
    // Two fields are too few for a sign-in, so no event is raised here. The score of 5 sent while
    // signed out never reaches the module.
    Send("onAuthenticationSuccess", "p1,too short");
    agent.ShowAchievements();
    for (int time = 0; time < 2; ++time)
        Send("onAuthenticationSuccess", "p1,Ann,");
    agent.ShowAchievements();
    for (const int score : {9, 7})
        Players().UpdateMyScore(score, "Main", 0, 0);
    for (const char* name : {"", "board", "unknown"})
        agent.ShowLeaderboard(name);
    // Names and percentages become two parallel comma lists in the given order; a third of 100
    // shows float precision widened to double.
    agent.SubmitAchievements({{"b", 100}, {"a", 100.0f / 3}}, true);

    EXPECT_THAT(m_Calls, ElementsAre("Awake true", "StartSignIn", "StartAchievementsActivity", "SubmitScore board 9 0",
                                     "StartLeaderboardActivity board", "StartLeaderboardActivity board",
                                     "SubmitAchievementsBatch b,a 100,33.3333320617676"));
    Send("onAuthenticationFailed", "");
    EXPECT_FALSE(agent.IsLoggedIn());
    // This restores the signed-in state without raising another success event.
    Send("refreshSignInState", "1");
    EXPECT_TRUE(agent.IsLoggedIn());
    EXPECT_THAT(m_Events, ElementsAre("first", "in", "in", "failed"));
}

TEST_F(GameServiceAgents, ScoreListsFillTheScopeThatWasAskedFor)
{
    auto& agent = m_Object.AddComponent<cGameCenterManager>();
    agent.AddLeaderboard("world", "Main", COLLECTION_GLOBAL, {});
    agent.AddLeaderboard("friends", "Main", COLLECTION_FRIENDS_ONLY, {});
    Send("onAuthenticationSuccess", "p1,Me,0,");
    Send("onGetPlayerDataSuccess", "a,Ann,0,");
    // Three fields where four are needed: Ann's payload ends in a comma, which makes an empty
    // fourth.
    Send("onGetPlayerDataSuccess", "x,too short,0");
    EXPECT_EQ(agent.m_LeaderboardQueue.size(), 2u);
    EXPECT_EQ(Players().GetNumberOfSocialPlayers(), 2);

    agent.GetLeaderboardScores(agent.GetLeaderboardWithName("Main", true, COLLECTION_GLOBAL));
    // The global list was asked for, so an answer for the friends board does not end the wait.
    Send("onGetScoresSuccess", "friends,,,1,a,Ann,1,1,-1");
    EXPECT_TRUE(agent.IsBusy());
    // After the name and two empty fields comes the local rank, 12, then groups of five. Zed's
    // score is no number and Cut's group is short, so Ann, Bob and the local player make the count
    // of 3.
    Send("onGetScoresSuccess", "world,,,12,a,Ann,900,1,-1,z,Zed,lots,3,-1,b,Bob,800,2,-1,c,Cut,700");
    EXPECT_FALSE(agent.IsBusy());
    EXPECT_EQ(Players().GetMyGlobalRank(), 12);
    EXPECT_EQ(Players().GetNumberOfGlobalNativeSocialPlayers().count, 3);
    EXPECT_EQ(Players().GetPlayerAtIndexForGlobalNativeService(1)->GetScore("Main", 0), 800);
    EXPECT_EQ(Players().GetPlayerAtIndexForGlobalNativeService(2), Players().m_Me);

    Send("onGetScoresSuccess", "friends,,,1,a,Ann,40,1,-1,stranger,Sid,50,2,-1,p1,Me,30,3,-1");
    EXPECT_EQ(Players().GetSocialPlayerWithID("a", SOCIAL_NATIVE)->GetScore("Main", 0), 40);
    EXPECT_EQ(Me().GetScore("Main", 0), 0); // the service's week is not the tournament's
    EXPECT_EQ(Me().GetHighscore("Main"), 30);
    EXPECT_THAT(agent.m_LeaderboardQueue, IsEmpty());

    agent.ResetToDefault();
    EXPECT_FALSE(Me().IsConnectedToSocialService(SOCIAL_NATIVE));
}

TEST_F(GameServiceAgents, ALeaderboardRefreshesOnlyAfterItsIntervalOrByForce)
{
    cNativeSocialLeaderboard leaderboard;
    EXPECT_TRUE(leaderboard.CanLeaderboardBeRefreshed());
    leaderboard.LeaderboardHasRefreshed();
    // The interval has to be exceeded: 120 seconds are not enough, 121 are.
    Clock::Skip(120);
    EXPECT_FALSE(leaderboard.CanLeaderboardBeRefreshed());
    Clock::Skip(1);
    EXPECT_TRUE(leaderboard.CanLeaderboardBeRefreshed());
    leaderboard.LeaderboardHasRefreshed();
    leaderboard.ForceAllowRefresh();
    EXPECT_TRUE(leaderboard.CanLeaderboardBeRefreshed());
}
} // namespace
