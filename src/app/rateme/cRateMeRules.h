#pragma once

#include "engine/scene/Component.h"

namespace Varnow
{
// A game's own conditions for asking for a rating. It sits on the rate-me manager's object.
class cRateMeRules : public Component
{
public:
    virtual void SetupRules() = 0;        // once a launch
    virtual void OnVersionUpgraded() = 0; // once a build, before SetupRules
    virtual bool PassRulesForFirstRequest() = 0;
    virtual bool PassRulesForNewVersionRequest() = 0;
    virtual bool PassRulesForReRequest() = 0; // after a denial
};
} // namespace Varnow

using Varnow::cRateMeRules;
