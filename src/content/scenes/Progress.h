#pragma once

class GameObject;

// For the loading scene, in this order: the store relies on the saves being loaded when it starts.
void AddSaveData(); // after the social player manager and the database client
void AddStore();    // with the courts and the roster
void AddGiftNotifications(GameObject& notificationManager);

void AddFreeGifts(); // for the main scene
