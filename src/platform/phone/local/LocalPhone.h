#pragma once

#include "platform/phone/local/LocalObject.h"

#include <mutex>

class NotificationCentre;
class UiThread;

// A phone for a desktop player: just the Java classes that the game calls. Make it after the engine, and keep it until
// the engine has quit.
class LocalPhone : public JavaMachine
{
public:
    static constexpr const char* AppLabel = "Zarvy Basketball"; // as the phone lists the app

    LocalPhone();
    ~LocalPhone() override;

    // The class of that name, made empty if it is new, for its static methods to be added. They run on the thread that
    // calls them, and answer the game through Scene::PostMessage.
    LocalObject& DefineClass(std::string_view name);

    JavaObject FindClass(std::string_view name) override;

    NotificationCentre& Notifications() { return *m_Notifications; }

private:
    std::mutex m_ClassesLock;
    std::map<std::string, std::shared_ptr<LocalObject>, std::less<>> m_Classes;
    std::unique_ptr<NotificationCentre> m_Notifications;
    std::unique_ptr<UiThread> m_UiThread;
};
