#pragma once

namespace Varnow::UI
{
// Something that the back key can press. Its implementer must be Trackable.
class IUIBackButtonListener
{
public:
    virtual ~IUIBackButtonListener() = default;
    virtual void RegisterBackButton() = 0;
    virtual void DeregisterBackButton() = 0;
    virtual bool BackButtonPressed() = 0; // true: the press is used up
};
} // namespace Varnow::UI

using Varnow::UI::IUIBackButtonListener;
