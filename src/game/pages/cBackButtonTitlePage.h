#pragma once

#include "app/ui/IUIBackButtonListener.h"
#include "game/pages/cPage.h"

// On the title, the back key quits.
class cBackButtonTitlePage : public Component, public IUIBackButtonListener
{
public:
    std::vector<cPage::ePage> m_CheckForActivePagesBeforeQuitting;

    void RegisterBackButton() override;
    void DeregisterBackButton() override;
    bool BackButtonPressed() override;
    bool GoOnKeyPressed() override;

private:
    void OnEnable() override { RegisterBackButton(); }
    void OnDisable() override { DeregisterBackButton(); }
    bool IsUncovered() const; // by the pages that it checks
};
