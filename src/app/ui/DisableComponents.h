#pragma once

// Components that hide their object where it has no use.

#include "engine/scene/Component.h"

namespace Varnow::UI
{
// Hides it on some kinds of build. This one is an Android store build.
class cDisableOnDevice : public Component
{
public:
    bool m_DisableOnAndroid = false;
    bool m_DisableOniOS = false;
    bool m_DisableOnStoreBuild = false;

private:
    void Awake() override;
};

// Hides it unless the game service that it needs is the registered one.
class cDisableWithoutNativeSocial : public Component
{
public:
    bool m_DisableWithoutAny = false;
    bool m_DisableWithoutGameCenter = false;
    bool m_DisableWithoutGooglePlay = false;
    bool m_DisableWithoutAmazonGames = false;

private:
    void Awake() override;
    bool LacksItsService() const;
};
} // namespace Varnow::UI

namespace Varnow
{
// Hides it while a remote tunable is off.
class cDisableRemote : public Component
{
public:
    enum class RemoteType
    {
        ShowVNButton
    };

    RemoteType remoteType = RemoteType::ShowVNButton;

private:
    void OnEnable() override;
};
} // namespace Varnow

using Varnow::cDisableRemote;
using Varnow::UI::cDisableOnDevice;
using Varnow::UI::cDisableWithoutNativeSocial;
