#pragma once

#include "engine/scene/Scene.h"

// A scene wakes, and then starts, in the order in which it is built. Many managers rely on that order.
void BuildLoadingScene(); // the services that live as long as the application, and the loading screen
void BuildMainScene();    // the interface, the court and the game's managers

// A root object that outlives the loading scene.
GameObject& AddLongLived(std::string name);

void AddAppServices();    // QorApp, privacy and the back key; before anything that needs the build number
void AddPromptServices(); // the maker's message, rating and notifications
void AddNotifications();  // all that the phone may say while the game is away
void AddAdvertServices(); // adverts, analytics and remote configuration; after the saves and the remote data
void AddAudio();
void AddRemoteServices(); // the data sets and the cross-promotion videos
void AddSaveData();
void AddStore(); // with the courts and the roster
void AddFreeGifts();
