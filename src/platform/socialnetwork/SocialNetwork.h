#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct SocialResult
{
    std::string error; // "" when the call succeeded
    bool cancelled = false;
    std::string text; // the raw answer

    bool Failed() const { return !error.empty(); }
    bool Succeeded() const { return !Failed() && !cancelled; }
};

struct SocialAccessToken
{
    std::string userId;
    std::string text; // secret
};

struct SocialGraphRequest
{
    std::string path;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> form;
};

struct SocialAppRequest
{
    std::string title;
    std::string message;
    std::string data;
    std::vector<std::string> recipients; // empty: the player picks them
    std::vector<std::string> filters;
    std::optional<int> maxRecipients;
};

struct SocialStory
{
    std::string recipient; // "" is the player's own feed
    std::string link;
    std::string name;
    std::string caption;
    std::string description;
    std::string picture; // an address, or ""
    std::string mediaSource;
};

// The social network's client. Handlers run on the main thread, in a later frame than the call.
class SocialNetwork : public Trackable
{
public:
    using Handler = std::function<void(const SocialResult&)>;
    using Permissions = std::vector<std::string>;

    static inline Ref<SocialNetwork> m_Instance; // the one made last

    SocialNetwork() { m_Instance = this; }

    virtual void Init(std::function<void()> onComplete, std::function<void(bool)> onGameHidden) = 0;
    virtual void ActivateApp() = 0;
    virtual std::string AppId() const = 0;

    virtual bool IsLoggedIn() const = 0;
    virtual SocialAccessToken CurrentAccessToken() const = 0; // empty while logged out
    virtual void LogInWithReadPermissions(const Permissions& permissions, Handler handler) = 0;
    virtual void LogInWithPublishPermissions(const Permissions& permissions, Handler handler) = 0;
    virtual void LogOut() = 0;

    virtual void Graph(const SocialGraphRequest& request, Handler handler) = 0; // the handler may be empty
    virtual void AppRequest(const SocialAppRequest& request, Handler handler) = 0;
    virtual void FeedShare(const SocialStory& story, Handler handler) = 0;
};
