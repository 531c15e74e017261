#pragma once

#include "app/QorApp.h"
#include "engine/core/Json.h"
#include "engine/scene/Scene.h"
#include "platform/phone/local/LocalPhone.h"
#include "support/Fixtures.h"

// An empty engine on the local phone, with QorApp.
class PhoneTest : public EngineTest
{
protected:
    PhoneTest() { Boot(); }
    ~PhoneTest() override { m_Engine->Quit(); }

    // A new launch on the same data folder. The time zone is UTC unless the settings name another.
    void Boot(std::string_view settings = "{}", int buildNumber = 100);

    // On an object of its own; `setUp` runs before it wakes.
    template <class T>
    T& Add(const std::function<void(T&)>& setUp = {}, std::string name = "Service")
    {
        const Scene::BuildScope wakeAfterwards;
        T& component = Scene::AddObject(std::move(name)).AddComponent<T>();
        if (setUp)
            setUp(component);
        return component;
    }

    void Press(std::string_view button); // on the overlay; then waits for the answer to reach the game
    void PressBackKey();
    static bool Shows(std::string_view text);
    static QorApp& App() { return *QorApp::m_Instance; }

    std::optional<LocalPhone> m_Phone;
};

// The `field` of every record that a service has written to the analytics file, where it has one.
std::vector<std::string> AnalyticsRecords(std::string_view service, std::string_view field = "kind");
