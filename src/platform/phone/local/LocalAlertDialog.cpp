/*
 * Gathers an alert's title, text and buttons from Java calls, then posts a finished copy of the
 * sheet to the main thread, which shows it. A press comes back the other way: the button's action
 * posts the listener's onClick to the interface thread.
 */
#include "platform/phone/local/LocalAlertDialog.h"

#include "platform/phone/local/UiThread.h"

LocalAlertDialog::LocalAlertDialog(UiThread& uiThread) : m_UiThread(uiThread)
{
    if (!UiThread::IsCurrent())
        throw JavaException("java.lang.RuntimeException: a dialog must be made on the interface thread");

    Method("setTitle", [this](const JavaArray& args) { m_Sheet.title = args.at(0).As<std::string>(); });
    Method("setMessage", [this](const JavaArray& args) { m_Sheet.text = args.at(0).As<std::string>(); });
    Method("setButton", [this](const JavaArray& args) {
        SetButton(args.at(0).As<int>(), args.at(1).As<std::string>(), args.at(2).As<JavaObject>());
    });
    Method("show", [this] { Show(); });

    // Only a button closes an alert of this phone.
    Method("setCancelable", [] {}).Method("setOnCancelListener", [] {});
}

void LocalAlertDialog::SetButton(int which, std::string label, JavaObject listener)
{
    // Setting the same `which` again replaces its button. The action captures the thread and the
    // listener but not the dialog, so it does not depend on the dialog's lifetime.
    m_Buttons[which] = {.label = std::move(label), .onPress = [&uiThread = m_UiThread, listener, which] {
                            uiThread.Post([listener, which] { listener.Call("onClick", nullptr, which); });
                        }};
}

void LocalAlertDialog::Show() const
{
    Overlay::Sheet sheet = m_Sheet;
    for (auto [which, button] : m_Buttons)
    {
        // Names follow the map's order: with buttons -1 and -2 set, -2 becomes Alert0 and -1
        // becomes Alert1.
        button.name = "Alert" + std::to_string(sheet.buttons.size());
        sheet.buttons.push_back(std::move(button));
    }
    MainThread::Post([sheet = std::move(sheet)] { Overlay::Show(sheet); });
}
