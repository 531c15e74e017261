/*
 * Shows an alert when the account check reports a conflict and passes the player's choice back to
 * the Facebook manager. Cancel logs the player out, and Continue accepts the other account. The
 * manager's conflict state waits for one of these two calls.
 */
#include "social/network/cFBConflictAlert.h"

#include "engine/storage/Terms.h"
#include "platform/phone/Overlay.h"
#include "social/network/cFacebookManager.h"

namespace Varnow::VNSocial
{
void cFBConflictAlert::Awake()
{
    cFacebookManager::OnFBConflictOccured.Subscribe(this, &cFBConflictAlert::Show);
}

void cFBConflictAlert::Show()
{
    // The buttons look the manager up when pressed, not when the alert is built.
    Overlay::Show({.type = Overlay::Type::Alert,
                   .title = Terms::Get("Social/ConflictTitle"),
                   .text = Terms::Get("Social/ConflictBody"),
                   .buttons = {{"Alert0", Terms::Get("Social/ConflictCancel"),
                                [] { cFacebookManager::m_Instance->PlayerConflict_Cancel(); }, true},
                               {"Alert1", Terms::Get("Social/ConflictContinue"),
                                [] { cFacebookManager::m_Instance->PlayerConflict_Continue(); }}}});
}
} // namespace Varnow::VNSocial
