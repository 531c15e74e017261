#pragma once

#include "engine/scene/Component.h"

namespace Varnow
{
// A game's own conditions for asking to send notifications. It sits on the notification manager's object.
class cLocalNotificationManagerRules : public Component
{
public:
    virtual void SetupRules() = 0;
    virtual bool PassRulesForFirstRequest() = 0;
    virtual bool PassRulesForReRequest() = 0; // after a denial
};
} // namespace Varnow

using Varnow::cLocalNotificationManagerRules;
