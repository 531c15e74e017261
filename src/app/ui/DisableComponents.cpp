/*
 * Decides whether a component's own object stays active, from build flags, the registered game
 * service or a remote tunable. The first two are settled once in Awake, the last at each OnEnable.
 */
#include "app/ui/DisableComponents.h"

#include "engine/scene/GameObject.h"
#include "game/cMasterManager.h"
#include "run/tuning/cTweakablesManager.h"
#include "social/gameservice/cGameCenterManager.h"
#include "social/gameservice/cGameCircleManager.h"
#include "social/gameservice/cGoogleServicesManager.h"
#include "social/gameservice/cNativeSocial.h"

namespace
{
template <class Service>
bool AgentIs()
{
    // The cast gives null when the registered agent is of another type.
    return dynamic_cast<const Service*>(&cNativeSocial::Agent()) != nullptr;
}
} // namespace

void cDisableOnDevice::Awake()
{
    if (m_DisableOnAndroid || m_DisableOnStoreBuild)
        Object().SetActive(false);
}

void cDisableWithoutNativeSocial::Awake()
{
    if (LacksItsService())
        Object().SetActive(false);
}

bool cDisableWithoutNativeSocial::LacksItsService() const
{
    // Each flag that is set is a separate demand, and one unmet demand is enough to hide the
    // object. With both the Game Center and Google Play flags set, an agent that is only a
    // cGoogleServicesManager still hides it.
    return (m_DisableWithoutAny && !cNativeSocial::AgentSet()) ||
           (m_DisableWithoutGameCenter && !AgentIs<cGameCenterManager>()) ||
           (m_DisableWithoutGooglePlay && !AgentIs<cGoogleServicesManager>()) ||
           (m_DisableWithoutAmazonGames && !AgentIs<cGameCircleManager>());
}

void cDisableRemote::OnEnable()
{
    if (remoteType == RemoteType::ShowVNButton)
        Object().SetActive(Hub().m_TweakablesManager->m_ShowVNButton);
}
