#pragma once

#include "app/ui/IUIBackButtonListener.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Varnow::UI
{
// Offers each press of the back key to the listeners, newest first, until one takes it.
class cUIBackButtonManager : public Component
{
public:
    static inline Event<> OnBackButtonPressed; // after every press, taken or not
    static inline Ref<cUIBackButtonManager> m_Instance;
    static Ref<cUIBackButtonManager> GetInstance() { return m_Instance; }

    void RegisterBackButton(IUIBackButtonListener* buttonContainer);   // even if it is there already
    void DeRegisterBackButton(IUIBackButtonListener* buttonContainer); // its first occurrence

private:
    void Awake() override;
    void Update() override;

    std::vector<Ref<IUIBackButtonListener>> m_ButtonContainers;
};
} // namespace Varnow::UI

using Varnow::UI::cUIBackButtonManager;
