#pragma once

#include "platform/phone/local/LocalObject.h"

class NotificationCentre;
class UiThread;

// The app's launcher activity: its window, its services, and the screens that it starts.
class LocalActivity : public LocalObject
{
public:
    LocalActivity(UiThread& uiThread, NotificationCentre& notifications);
};
