#pragma once

#include "engine/scene/Scene.h"

// A scene wakes, and then starts, in the order in which it is built. Many managers rely on that order.
void BuildLoadingScene(); // the services that live as long as the application, and the loading screen
void BuildMainScene();    // the interface, the court and the game's managers

// A root object that outlives the loading scene.
GameObject& AddLongLived(std::string name);

void AddAudio();
void AddRemoteServices(); // the data sets and the cross-promotion videos
void AddSaveData();
void AddStore(); // with the courts and the roster
void AddFreeGifts();
