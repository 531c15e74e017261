#pragma once

#include "app/ui/IUIBackButtonListener.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Varnow::UI
{
// Offers each press of the back key to the listeners, newest first, until one takes it; and each press of the go-on key
// (Space or Enter) likewise, when the back key was not pressed in the same frame.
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
    void Offer(bool (IUIBackButtonListener::*answer)());

    std::vector<Ref<IUIBackButtonListener>> m_ButtonContainers;
};
} // namespace Varnow::UI

using Varnow::UI::cUIBackButtonManager;
