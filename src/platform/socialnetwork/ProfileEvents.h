#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

enum class ProfileProvider
{
    FACEBOOK,
    OTHER
};

struct UserProfile
{
    ProfileProvider provider = ProfileProvider::FACEBOOK;
    std::string profileId;
};

// The inventory's social-profile module. A scene that holds it leaves initialisation, login and logout of the social
// network to it, and hears the results through these events.
class ProfileEvents : public Component
{
public:
    static inline Ref<ProfileEvents> m_Instance;

    static inline Event<> OnProfileInitialized;
    static inline Event<const UserProfile&> OnLoginFinished;
    static inline Event<ProfileProvider> OnLoginCancelled;
    static inline Event<ProfileProvider, const std::string&> OnLoginFailed; // with a message
    static inline Event<ProfileProvider> OnLogoutFinished;
    static inline Event<ProfileProvider, const std::string&> OnLogoutFailed;
    static inline Event<ProfileProvider> OnSocialActionStarted;
    static inline Event<ProfileProvider> OnSocialActionFinished;
    static inline Event<ProfileProvider> OnSocialActionFailed;
    static inline Event<ProfileProvider> OnSocialActionCancelled;

    std::vector<std::string> m_Permissions{"public_profile", "user_friends"};

    void Login(ProfileProvider provider);
    void Logout(ProfileProvider provider);

private:
    void Awake() override { m_Instance = this; }
    void Start() override;
};
