#pragma once

#include "engine/scene/Component.h"

namespace Varnow::VNSocial
{
// Asks whether to switch to another account's progress. The database client waits for the answer.
class cFBConflictAlert : public Component
{
private:
    void Awake() override;
    void Show();
};
} // namespace Varnow::VNSocial

using Varnow::VNSocial::cFBConflictAlert;
