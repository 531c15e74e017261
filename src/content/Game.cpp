/*
 * Sets up the outside services, registers the scenes by name and loads the first one. Quit has to
 * run while the platform services still exist, so both ways out of a Game, a failed constructor
 * and the destructor, call it themselves.
 */
#include "content/Game.h"

#include "content/scenes/Scenes.h"
#include "engine/scene/Scene.h"
#include "platform/adverts/LocalAdverts.h"
#include "platform/analytics/LocalGameAnalytics.h"
#include "platform/analytics/LocalRemoteConfig.h"
#include "platform/analytics/LocalUsageAnalytics.h"
#include "platform/gameservice/LocalGameService.h"
#include "platform/inventory/LocalInventoryStorage.h"
#include "platform/inventory/StoreInventory.h"
#include "platform/localservices/LocalServices.h"
#include "platform/phone/local/LocalPhone.h"
#include "platform/socialnetwork/local/LocalSocialNetwork.h"

// Made in this order before the first scene wakes, and ended after the last object.
struct Game::Platform
{
    LocalServices services;
    StoreInventory inventory{std::make_unique<LocalInventoryStorage>()};
    LocalPhone phone;
    LocalAdverts adverts;
    LocalGameAnalytics gameAnalytics;
    LocalUsageAnalytics usageAnalytics;
    LocalRemoteConfig remoteConfig;
    LocalSocialNetwork socialNetwork;
    // Holds on to the declaration order: the phone must stand above, to be built before it is
    // passed here.
    LocalGameService gameService{phone};
};

Game::Game(const EngineOptions& options) : Engine(options), m_Platform(std::make_unique<Platform>())
{
    Scene::Register("LoadingScene", BuildLoadingScene);
    Scene::Register("MainScene", BuildMainScene);
    try
    {
        LoadScene("LoadingScene");
    }
    catch (...)
    {
        // A constructor that throws never reaches ~Game, yet m_Platform is destroyed all the same.
        Quit(); // while the platform is still there
        throw;
    }
}

Game::~Game()
{
    // m_Platform goes right after this body and before the Engine base, so the base's destructor
    // would be too late.
    Quit();
}
