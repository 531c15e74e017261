#pragma once

class GameObject;

// The notification manager with all that the phone may say while the game is away, and the free gift's reminders.
void BuildNotifications(GameObject& object);
