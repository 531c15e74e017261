/*
 * Gives the social tests a running application whose social network and database are scripted. A
 * test sets the answers in m_Network and m_Server, starts a login or a launch, lets frames pass
 * and then reads the managers or the noted requests and events. The scripted parts belong to the
 * fixture, so they outlive each Launch, while the managers are made anew.
 */
#pragma once

#include "engine/core/MainThread.h"
#include "engine/scene/Scene.h"
#include "engine/storage/StoredSettings.h"
#include "game/cMasterManager.h"
#include "platform/inventory/LocalInventoryStorage.h"
#include "platform/inventory/StoreInventory.h"
#include "savedata/cSaveDataManager.h"
#include "social/database/cVNDatabaseController.h"
#include "social/network/cFacebookManager.h"
#include "social/players/cSocialPlayerManager.h"
#include "store/economy/cQorStoreManager.h"
#include "support/TestDatabase.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using testing::ElementsAre;
using testing::IsEmpty;

// A social network that does at once whatever the test has set up, and notes what it was asked.
struct ScriptedNetwork : SocialNetwork
{
    SocialAccessToken account{"me", "token"}; // who logs in next
    bool loggedIn = false;
    // A default result counts as success; a test sets cancelled or an error for the other
    // outcomes.
    SocialResult dialogResult;
    std::map<std::string, std::string> answers; // by the start of the path; anything else is answered with "{}"
    std::vector<SocialGraphRequest> requests;
    std::vector<SocialStory> stories;
    int logins = 0;

    void Init(std::function<void()> onComplete, std::function<void(bool)>) override { MainThread::Post(onComplete); }
    void ActivateApp() override {}
    std::string AppId() const override { return "42"; }
    bool IsLoggedIn() const override { return loggedIn; }
    SocialAccessToken CurrentAccessToken() const override { return loggedIn ? account : SocialAccessToken(); }
    void LogOut() override { loggedIn = false; }
    void AppRequest(const SocialAppRequest&, Handler handler) override { Reply(handler, dialogResult); }

    void LogInWithReadPermissions(const Permissions&, Handler handler) override
    {
        ++logins;
        // A dialog that fails leaves an existing login alone, as when a further permission is
        // refused.
        loggedIn |= dialogResult.Succeeded();
        Reply(handler, dialogResult);
    }

    void LogInWithPublishPermissions(const Permissions& permissions, Handler handler) override
    {
        LogInWithReadPermissions(permissions, handler);
    }

    void Graph(const SocialGraphRequest& request, Handler handler) override
    {
        requests.push_back(request);
        std::string text = request.path.starts_with("/me?fields=id") ? WriteJson({{"id", account.userId}}) : "{}";
        // The map runs in order of its keys, and a longer start sorts after the shorter one it
        // extends, so the longest match has the last word. It also overrides the default answer to
        // the id request.
        for (const auto& [start, answer] : answers)
            text = request.path.starts_with(start) ? answer : text;
        Reply(handler, {.text = text});
    }

    void FeedShare(const SocialStory& story, Handler handler) override
    {
        stories.push_back(story);
        Reply(handler, dialogResult);
    }

    static void Reply(const Handler& handler, const SocialResult& result)
    {
        // The reply comes from the main thread's queue, not inside the call, so a test can act
        // before it arrives. Handler and result are copied because the caller's may be gone by
        // then.
        if (handler)
            MainThread::Post([=] { handler(result); });
    }
};

// The social managers with the store and the save counter, between a scripted network and a scripted database.
class SocialFixture : public EngineTest, public Trackable
{
protected:
    using enum eSocialType;
    using enum TestDatabase::Call;

    static constexpr int ThisWeek = 738;
    // In seconds: 7 * 24 * 60 * 60.
    static constexpr int Week = 604800;
    static constexpr const char* Keys = "currency_keys";

    SocialFixture() { Launch(); }
    // Members are destroyed after this body, so the engine ends while the network, the server and
    // the inventory still exist.
    ~SocialFixture() override { m_Engine.reset(); } // before the platform goes

    // Starts the application, again if it was running. `more` adds to the managers' object.
    void Launch(const ObjectTemplate& more = {})
    {
        Restart(m_Server.Settings());
        m_Inventory.emplace(std::make_unique<LocalInventoryStorage>());
        Instantiate([&](GameObject& object) {
            object.AddComponent<cMasterManager>();
            auto& players = object.AddComponent<cSocialPlayerManager>();
            players.m_LeaderboardModes = m_Modes;
            players.m_DefaultPlayerTexture = m_DefaultPicture;
            object.AddComponent<cVNDatabaseController>();
            object.AddComponent<cFacebookManager>();
            object.AddComponent<cSaveDataManager>();
            object.AddComponent<cQorStoreManager>();
            if (more)
                more(object);
        });
        // Start-up answers such as the network's Init are posted and need frames to arrive.
        Step(3);
    }

    void LogIn(const Json& myDocument = Json::object())
    {
        // The answer has to be in place before the login that fetches it.
        m_Server.Script(Login, WriteJson(myDocument));
        Facebook().CallFBLogin();
        Wait(0.5f);
    }

    // Logs in as somebody other than the account that this phone knows.
    void StartConflict(const Json& myDocument)
    {
        StoredSettings::SetString("FB_Last_Known_User_ID", "somebody else");
        LogIn(myDocument);
    }

    SharedPlayer AddFriend(const std::string& id, eSocialType type = SOCIAL_FACEBOOK)
    {
        // A Facebook record without the installed flag would be dropped, and the lookup would find
        // nothing.
        Players().AddSocialPlayer(type, {{"id", id}, {"first_name", id}, {"username", id}, {"installed", "True"}},
                                  false);
        return Players().GetSocialPlayerWithID(id, false);
    }

    // Appends `name` to m_Events whenever the event is raised.
    void Note(Event<>& event, std::string name)
    {
        event.Subscribe(this, [this, name] { m_Events.push_back(name); });
    }

    static Json Store(int counter, const std::string& balances)
    {
        return {{"sd_v", std::to_string(counter)}, {"balances", balances}};
    }

    static Json Listing(const std::string& id, const Json& document)
    {
        return {{"rows", Json::array({{{"id", id}, {"doc", document}}})}};
    }

    static std::vector<int> History(const cSocialPlayer& player)
    {
        return {player.GetScore("Main", 0), player.GetScore("Main", 1), player.GetScore("Main", 2)};
    }

    // Read from the settings and not from the manager, so it shows what a restart would find.
    static int UnsentScore() { return StoredSettings::GetInt(cSocialPlayerManager::m_NewWeeklyScoreKey); }
    // Looked up at each call, since a Launch replaces the managers and a kept reference would be
    // left behind.
    static cSocialPlayerManager& Players() { return *cSocialPlayerManager::m_Instance; }
    static cSocialPlayer& Me() { return *Players().m_Me; }
    static cVNDatabaseController& Database() { return *cVNDatabaseController::m_Instance; }
    static cFacebookManager& Facebook() { return *cFacebookManager::m_Instance; }
    static cSaveDataManager& Saves() { return *cSaveDataManager::m_Instance; }

    TestDatabase m_Server;
    ScriptedNetwork m_Network;
    std::optional<StoreInventory> m_Inventory;
    // Three weeks are kept, which is why History reads places 0 to 2.
    std::vector<cLeaderboardModes> m_Modes{{"Main", true, 3}};
    SharedTexture m_DefaultPicture = std::make_shared<Texture>(Picture({4, 4}));
    std::vector<std::string> m_Events;
};
