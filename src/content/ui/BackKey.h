#pragma once

#include "app/ui/cUIBackButtonManager.h"

#include <functional>

// Takes the back key while its widget is active, so that the press reaches nothing beneath; the go-on key too.
class BackKey : public Component, public IUIBackButtonListener
{
public:
    explicit BackKey(std::function<void()> act = [] {}) : m_Act(std::move(act)) {}

private:
    void OnEnable() override { RegisterBackButton(); }
    void OnDisable() override { DeregisterBackButton(); }

    void RegisterBackButton() override
    {
        if (cUIBackButtonManager::m_Instance)
            cUIBackButtonManager::m_Instance->RegisterBackButton(this);
    }

    void DeregisterBackButton() override
    {
        if (cUIBackButtonManager::m_Instance)
            cUIBackButtonManager::m_Instance->DeRegisterBackButton(this);
    }

    bool BackButtonPressed() override
    {
        m_Act();
        return true;
    }

    bool GoOnKeyPressed() override { return true; }

    std::function<void()> m_Act;
};
