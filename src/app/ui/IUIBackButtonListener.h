#pragma once

namespace Varnow::UI
{
// Something that the back key can press. Its implementer must be Trackable.
//
// The go-on key (Space or Enter) is offered along the same line, so that it never reaches beneath the page that the
// back key would answer: a listener that takes the back key takes the go-on key too, and acts on it only if it goes
// on. One that goes on may take the go-on key alone, where the back key leaves another way.
class IUIBackButtonListener
{
public:
    virtual ~IUIBackButtonListener() = default;
    virtual void RegisterBackButton() = 0;
    virtual void DeregisterBackButton() = 0;
    virtual bool BackButtonPressed() = 0; // true: the press is used up
    virtual bool GoOnKeyPressed() = 0;    // true, as for the back key, whether it acted or not
};
} // namespace Varnow::UI

using Varnow::UI::IUIBackButtonListener;
