#include "fuzz/Targets.h"

#include "engine/core/MainThread.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "platform/socialnetwork/local/LocalSocialNetwork.h"
#include "social/database/cVNDatabaseController.h"
#include "social/gameservice/cGameCenterManager.h"
#include "social/gameservice/cGameCircleManager.h"
#include "social/network/cFacebookManager.h"
#include "social/network/cFacebookUtil.h"
#include "social/players/cSocialPlayerManager.h"

#include <nlohmann/json.hpp>

namespace Fuzz
{
namespace
{
// Takes the place of the game's network while it lives, and gives one answer to every question.
class ParrotNetwork : public LocalSocialNetwork
{
public:
    explicit ParrotNetwork(std::string_view answer) : m_Answer{.text = std::string(answer)} {}

    bool IsLoggedIn() const override { return true; }

    void Graph(const SocialGraphRequest&, Handler handler) override
    {
        if (handler)
            MainThread::Post(std::bind_front(handler, m_Answer));
    }

private:
    SocialResult m_Answer;
};

// The friends panel stays open, to show whatever arrives.
void LogIn(Player& player)
{
    for (const std::string_view button : {"SETTINGS_SCREEN_ENTER", "Friends", "SocialLogin", "Account0"})
    {
        player.Press(button);
        player.Wait(1);
    }
    player.Wait(10);
}

void AddOtherPhonesAgents(Player&)
{
    using enum Varnow::VNSocial::eLeaderboardPlayerScope;
    Scene::AddObject("GameCircle").AddComponent<cGameCircleManager>();
    Scene::AddObject("GameCenter")
        .AddComponent<cGameCenterManager>()
        .AddLeaderboard("board", "Main", COLLECTION_FRIENDS_ONLY, {});
}
} // namespace

void FeedDocuments(Subject& subject, std::string_view input)
{
    const std::optional<Json> document = ParseJson(input);
    if (!document || !document->is_object())
        return;
    Player& player = subject.Running(5000, LogIn);
    cVNDatabaseController& database = *cVNDatabaseController::m_Instance;
    database.MergeMyDocument(*document);
    database.MergeFriendsDocuments(*document);
    cVNDatabaseController::OnDownloadedFriendData.Raise();
    player.Step();
    Require(ParseJson(database.BuildJsonForSync()).has_value(), "the next upload is JSON");
}

void FeedGraphAnswer(Subject& subject, std::string_view input)
{
    if (!ParseJson(input))
        return;
    Player& player = subject.Running(300, LogIn); // friends add up
    cFacebookUtil::DeserializeScores(input);
    cFacebookUtil::DeserializeJSONAppRequests(input);
    cFacebookUtil::RandomFriend(cFacebookUtil::DeserializeJSONFriends(input));

    const Ref<SocialNetwork> real = SocialNetwork::m_Instance;
    const ParrotNetwork parrot(input);
    cFacebookManager& manager = *cFacebookManager::m_Instance;
    manager.m_UseDatabase = false;
    manager.BuildGivenPermissionList(input, true);
    manager.CallGetMeAndFriends();
    player.Step(3);
    SocialNetwork::m_Instance = real;
}

// As a player's picture, a story's and one of the game's own, so that each scale and limit is tried. What comes back
// from outside is about the size at which it is drawn, turned or not, and the same each time: no pixel is left
// unwritten. A decode is weighed by its count of work alone, which the same bytes always match, and not by the
// processor time that the sanitizers stretch.
void FeedPicture(Subject&, std::string_view input)
{
    const auto check = [input](const std::optional<Picture>& picture, int drawnSide, const auto& decodeAgain) {
        if (!picture)
            return;
        const Size2 size = picture->m_Size;
        Require(picture->m_Pixels.size() == 4 * std::size_t(size.x) * std::size_t(size.y), "the pixels fill it");
        Require(std::max(size.x, size.y) <= 2 * drawnSide, "it comes back at most twice as large as it is drawn");
        Require(decodeAgain()->m_Pixels == picture->m_Pixels, "it decodes the same again");
    };
    for (PictureUse use : {PictureUses::Avatar, PictureUses::Story})
    {
        use.isTimed = false;
        check(Picture::Decode(input, use), use.drawnSide, [&] { return Picture::Decode(input, use); });
    }
    check(Picture::Decode(input), Picture::LongestSide, [&] { return Picture::Decode(input); });
}

void FeedMessages(Subject& subject, std::string_view input)
{
    Player& player = subject.Running(5000, AddOtherPhonesAgents);
    for (const auto& [method, text] : Sections(input))
        for (const GameObject* root : Scene::Roots())
            if (std::ranges::any_of(root->Components(), [&name = method](auto& each) { return each->Answers(name); }))
                Scene::PostMessage(root->m_Name, method, text);
    player.Step();
}
} // namespace Fuzz
