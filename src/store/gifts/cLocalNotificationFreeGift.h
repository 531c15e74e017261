#pragma once

#include "engine/scene/Component.h"

// When the game goes to the background, schedules a notification for the next gift and a reminder after it.
class cLocalNotificationFreeGift : public Component
{
public:
    std::vector<std::string> m_NotificationOptions; // terms
    int m_SecondRequestTime = 10800;                // seconds after the first

private:
    void OnApplicationPause(bool paused) override;
    void Schedule(int option, int delay) const;
};
