/*
 * Turns a sign-in answer into a local player and then raises the success event; a payload with
 * fewer than three fields does neither.
 */
#include "social/gameservice/cGameCircleManager.h"

#include "engine/scene/GameObject.h"

namespace Varnow::VNSocial
{
cGameCircleManager::cGameCircleManager()
{
    Answer("onAuthenticationSuccess", &cGameCircleManager::onAuthenticationSuccess);
    Answer("refreshSignInState", &cGameCircleManager::refreshSignInState);
}

void cGameCircleManager::Awake()
{
    // A second copy destroys itself, so the first one stays the shared instance.
    if (m_Instance)
        return DestroyImmediate(this);
    m_Instance = this;
}

void cGameCircleManager::onAuthenticationSuccess(const std::string& payload)
{
    if (const std::optional<PlayerRecord> record = ReadSignIn(payload))
    {
        AddLocalPlayer(*record, m_GCFirstTimeKey);
        OnAuthenticatedSuccess.Raise();
    }
}
} // namespace Varnow::VNSocial
