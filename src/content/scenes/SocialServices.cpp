/*
 * Sets up the social side of the game: players and leaderboards, the database client, the social
 * network and the agent of the game service. Each gets a long-lived object of its own, and
 * AddSocialServices adds all four together or none. The parts refer to the same leaderboard and
 * story through shared constants, not through pointers.
 */
#include "content/scenes/SocialServices.h"

#include "content/scenes/Scenes.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "platform/gameservice/LocalGameService.h"
#include "platform/socialnetwork/Portrait.h"
#include "social/database/cVNDatabaseController.h"
#include "social/gameservice/cGoogleServicesManager.h"
#include "social/network/cFBConflictAlert.h"
#include "social/network/cFBLoginRewards.h"
#include "social/network/cFBSharing.h"
#include "social/players/cSocialPlayerManager.h"
#include "store/economy/QorStore.h"

namespace
{
void AddPlayers()
{
    auto& players = AddLongLived("SocialPlayers").AddComponent<cSocialPlayerManager>();
    players.m_DefaultPlayerTexture = std::make_shared<Texture>([] { return Portrait().Paint(128); });
    // The first board is the weekly one, with a history of three; the second sets only its name
    // and keeps the defaults for the rest.
    players.m_LeaderboardModes = {
        {.m_LeaderboardName = std::string(MainLeaderboard), .m_IsWeeklyTournament = true, .m_HistoryLength = 3},
        {.m_LeaderboardName = GlobalLeaderboard}};
}

void AddDatabaseClient()
{
    auto& database = AddLongLived("PlayerDatabase").AddComponent<cVNDatabaseController>();
    database.m_CompareStoreDataStructureVersions = true;
    database.m_SyncStoreEquips = true;
}

void AddSocialNetwork()
{
    GameObject& object = AddLongLived("SocialNetwork");
    object.AddComponent<cFacebookManager>();
    object.AddComponent<cFBConflictAlert>();
    // A list of pairs, item and amount, so a further reward is one more pair.
    object.AddComponent<cFBLoginRewards>().m_LoginRewards = {{QorStore::KEYS_CURRENCY_ITEM_ID, LoginRewardKeys}};

    auto& sharing = object.AddComponent<cFBSharing>();
    sharing.m_Stories = {{.m_ID = HighScoreStory,
                          .m_LinkName = "Social/StoryName",
                          .m_LinkCaption = "Social/StoryCaption",
                          .m_LinkDescription = "Social/StoryDescription"}};
    sharing.m_DefaultImage = "default.png";
    // The image is found by the story's id, so the key here must be the m_ID given above. Names
    // and captions of a story are terms, while images are file names.
    sharing.m_Images = {{HighScoreStory, "highscore.png"}};
}

void AddGameServiceAgent()
{
    // The object takes its name from LocalGameService, so the sender and the receiver cannot drift
    // apart.
    auto& agent = AddLongLived(LocalGameService::ReceiverName).AddComponent<cGoogleServicesManager>();
    // A reference into the agent's list. Fill it before adding another entry, as a growing list
    // may move its elements.
    cGoogleServicesLeaderboard& leaderboard = agent.m_GPGSLeaderboardDefinitions.emplace_back();
    leaderboard.m_Name = Settings::Text("leaderboard_id");
    // This joins the service's own id, which comes from the settings, to the board that AddPlayers
    // lists first.
    leaderboard.m_LinkToLeaderboardName = MainLeaderboard;
}
} // namespace

void AddSocialServices()
{
    // The objects survive a change of scene, so a second visit would otherwise double them. One
    // instance answers for all four, because they are made together.
    if (cSocialPlayerManager::m_Instance) // the loading scene has been here before
        return;
    AddPlayers();
    AddDatabaseClient();
    AddSocialNetwork();
    AddGameServiceAgent();
}
