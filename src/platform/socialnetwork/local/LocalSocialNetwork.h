#pragma once

#include "engine/render/DecodeTexture.h"
#include "platform/phone/Overlay.h"
#include "platform/socialnetwork/local/LocalGraph.h"

#include <future>

// A social network for a desktop player: two accounts and a few sample friends, with dialogs on the phone's overlay.
// Its tokens are good at the local player database. The phone remembers the account, but never a token.
class LocalSocialNetwork : public SocialNetwork
{
public:
    ~LocalSocialNetwork() override;

    void Init(std::function<void()> onComplete, std::function<void(bool)> onGameHidden) override;
    void ActivateApp() override {} // nobody is counting
    std::string AppId() const override;

    bool IsLoggedIn() const override { return m_Graph.has_value(); }
    SocialAccessToken CurrentAccessToken() const override { return m_Token; }
    void LogInWithReadPermissions(const Permissions& permissions, Handler handler) override;
    void LogInWithPublishPermissions(const Permissions& permissions, Handler handler) override;
    void LogOut() override;

    void Graph(const SocialGraphRequest& request, Handler handler) override;
    void AppRequest(const SocialAppRequest& request, Handler handler) override;
    void FeedShare(const SocialStory& story, Handler handler) override;

private:
    // A story whose sheet waits for its picture.
    struct Share
    {
        SocialStory story;
        Handler handler;
        int logouts;
        PictureFetcher::Fetch picture;
        double deadline; // in Time::SinceStart
        Overlay::SheetId waiting;
    };

    const std::vector<SamplePerson>& People();
    const SamplePerson* FindPerson(std::string_view id);

    void LogIn(const SamplePerson& account, const Permissions& permissions, Handler handler);
    void FinishLogin(const SamplePerson& account, const std::string& token, const Permissions& permissions);
    void AwaitStoryPicture();
    void CancelShare();
    Share EndShare();
    Overlay::Sheet StorySheet(const SocialStory& story, SharedTexture picture);
    void ShowStory(const SocialStory& story, SharedTexture picture, Handler handler);
    void AskToConfirm(Overlay::Sheet sheet, std::string_view confirmTerm, Handler handler) const;

    std::vector<SamplePerson> m_People;
    std::optional<LocalGraph> m_Graph; // while logged in
    SocialAccessToken m_Token;
    int m_Logouts = 0;
    std::optional<Share> m_Share;
    PictureFetcher m_StoryPictures{PictureUses::Story};
    std::future<void> m_Login; // last, so that it is waited for while the rest is still there
};
