#pragma once

#include "platform/phone/Overlay.h"
#include "platform/phone/local/LocalObject.h"

class UiThread;

// android.app.AlertDialog, as a sheet of the overlay. It lives on the interface thread, and so do its listeners.
class LocalAlertDialog : public LocalObject
{
public:
    explicit LocalAlertDialog(UiThread& uiThread);

private:
    void SetButton(int which, std::string label, JavaObject listener);
    void Show() const;

    UiThread& m_UiThread;
    Overlay::Sheet m_Sheet;
    std::map<int, Overlay::Action> m_Buttons; // negative (-2) before positive (-1)
};
