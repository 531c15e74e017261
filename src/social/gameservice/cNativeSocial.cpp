#include "social/gameservice/cNativeSocial.h"

#include "social/gameservice/cNativeSocialManager.h"

#include <stdexcept>

namespace Varnow::VNSocial
{
void cNativeSocial::setAgent(cNativeSocialManager& manager)
{
    NativeSocialAgent& agent = dynamic_cast<NativeSocialAgent&>(manager);
    if (&agent == g_Agent)
        return;
    if (AgentSet())
        throw std::logic_error("More than 1 attempt to register an agent for native social network operations");

    g_Agent = &agent;
    // Goes by index and reads the size anew each time, since an action may append to the list and
    // so invalidate iterators.
    for (std::size_t index = 0; index < g_WaitingList->size(); ++index)
    {
        const std::function<void()> action = (*g_WaitingList)[index]; // a copy, as it may queue another
        action();
    }
    g_WaitingList.reset();
}

void cNativeSocial::RemoveAgent(const cNativeSocialManager& manager)
{
    // A manager that is not the registered agent, such as a duplicate being destroyed, changes
    // nothing here.
    if (dynamic_cast<const NativeSocialAgent*>(&manager) != g_Agent)
        return;
    g_Agent = &g_NoAgent;
    g_WaitingList.emplace();
}

void cNativeSocial::DoAfterAgentIsSet(std::function<void()> action)
{
    if (g_WaitingList)
        g_WaitingList->push_back(std::move(action));
    else
        action();
}
} // namespace Varnow::VNSocial
