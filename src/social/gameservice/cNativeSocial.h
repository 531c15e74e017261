#pragma once

#include "social/gameservice/NativeSocialAgent.h"

#include <functional>

namespace Varnow::VNSocial
{
class cNativeSocialManager;

// The registry of the one game-service agent. Every call goes through Agent(), so it works without one too.
class cNativeSocial
{
public:
    static NativeSocialAgent& Agent() { return *g_Agent; }
    static bool AgentSet() { return g_Agent != &g_NoAgent; }

    static void setAgent(cNativeSocialManager& manager); // throws for a second agent, or a manager that is none
    static void RemoveAgent(const cNativeSocialManager& manager);
    static void DoAfterAgentIsSet(std::function<void()> action);

private:
    using Actions = std::vector<std::function<void()>>;

    static inline NoNativeSocialAgent g_NoAgent;
    static inline NativeSocialAgent* g_Agent = &g_NoAgent;
    static inline std::optional<Actions> g_WaitingList = Actions(); // none once an agent has registered
};
} // namespace Varnow::VNSocial

using Varnow::VNSocial::cNativeSocial;
