#include "platform/socialnetwork/local/LocalSocialNetwork.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "platform/phone/Overlay.h"
#include "support/PhoneTest.h"
#include "support/TestHost.h"

namespace
{
// The local network, logged in, with its story pictures on a test host.
class LocalStories : public PhoneTest
{
protected:
    LocalStories()
    {
        Boot(m_Host.Settings());
        m_Network.emplace();
        m_Network->LogInWithReadPermissions({}, [](const SocialResult&) {});
        Press("Account0");
        Wait(1);
    }

    ~LocalStories() override { m_Network.reset(); }

    // Shares a story with the picture at `path`, and answers how many pictures of `side` pixels its sheet shows.
    int ShareWithPicture(const std::string& path, Size2 side)
    {
        m_Network->FeedShare({.name = "Story", .picture = m_Host.Url(path)}, [](const SocialResult&) {});
        Wait(1);
        EXPECT_EQ(Overlay::Kind(), "share") << path;
        const int shown = static_cast<int>(std::ranges::count_if(Scene::FindAll<Image>(), [&](const Image* image) {
            return image->m_Sprite.texture && image->m_Sprite.texture->Size() == side;
        }));
        Press("Close");
        return shown;
    }

    TestHost m_Host;
    std::optional<LocalSocialNetwork> m_Network;
};

TEST_F(LocalStories, APictureRefusedForItsBytesIsLeftOutAndNotFetchedAgain)
{
    const Size2 side{300, 200};
    const std::string png = Picture(side).EncodePng();
    const struct
    {
        const char* path;
        std::string contents;
        TestHost::Fault fault;
        int shown, fetches;
    } cases[] = {{"/ordinary.png", png, TestHost::Fault::None, 1, 2},
                 {"/declared.png", png + std::string(9 << 20, '\0'), TestHost::Fault::None, 0, 1},
                 {"/padded.png", png, TestHost::Fault::Endless, 0, 1},
                 {"/undecodable.png", "<html>Not found</html>", TestHost::Fault::None, 0, 1}};
    for (const auto& c : cases)
    {
        m_Host.Put(c.path, c.contents, c.fault);
        for (int share = 0; share < 2; ++share)
            EXPECT_EQ(ShareWithPicture(c.path, side), c.shown) << c.path;
        EXPECT_EQ(m_Host.TakeRequests("").size(), std::size_t(c.fetches)) << c.path;
    }
}
} // namespace
