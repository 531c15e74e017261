/*
 * Shares stories whose pictures come from a test host, and counts the images on screen to learn
 * whether a picture came through. The host is told for each path what to send and how it
 * misbehaves, and the requests it saw are taken after each case, so a count belongs to that case
 * alone. One test is about pictures refused for their bytes, the other about a host too slow for
 * the deadline.
 */
#include "platform/socialnetwork/local/LocalSocialNetwork.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/phone/Overlay.h"
#include "support/PhoneTest.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

namespace
{
// The local network, logged in, with its story pictures on a test host.
class LocalStories : public PhoneTest
{
protected:
    // The host's settings must be in force before the network exists. The login sheet is then
    // answered by pressing its first account, as a player would.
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
        const int shown = PicturesShown(side);
        Press("Close");
        return shown;
    }

    // A picture is known by its size alone, so a test needs a side that nothing else on the sheet
    // has, such as 300 by 200.
    static int PicturesShown(Size2 side)
    {
        return static_cast<int>(std::ranges::count_if(Scene::FindAll<Image>(), [&](const Image* image) {
            return image->m_Sprite.texture && image->m_Sprite.texture->Size() == side;
        }));
    }

    static bool CanPress(std::string_view button)
    {
        return std::ranges::any_of(Canvas::PressableButtons(),
                                   [&](const Button* each) { return each->Object().m_Name == button; });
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
        // Each story is shared twice. A good picture is fetched both times, while a refused one is
        // remembered and fetched once.
        const char* path;
        // Nine megabytes of zeros follow a sound PNG in the second case, and the third sends the
        // same PNG without end, so it is the amount of data that refuses them and not the picture.
        // The last is small but no picture at all.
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

// The sheet shows in the frame of the share, and fills in once the story's picture has come, or at the deadline
// without it, however slowly the host sends it. A second share meanwhile is answered and fetches nothing.
TEST_F(LocalStories, AShareShowsAtOnceAndOpensWithinTheDeadlineHoweverSlowTheHost)
{
    const Size2 side{300, 200};
    Picture noise(side);
    // A generator with a fixed seed, of which the top byte is used because the low bits of such a
    // generator repeat soon. That makes about 60,000 bytes of red that hardly compress, near a
    // minute at 1.1 KB a second, while the plain picture packs small enough to come in time.
    for (std::uint32_t y = 0, seed = 1; y < 200; ++y)
        for (std::uint32_t x = 0; x < 300; ++x)
            noise.Set(int(x), int(y), Colour{float((seed = seed * 1664525 + 1013904223) >> 24) / 255, 0.5f, 0.5f, 1});
    const struct
    {
        const char* path;
        std::string contents; // at 1.1 KB a second
        int shown;
    } cases[] = {{"/comes.png", Picture(side).EncodePng(), 1}, {"/too-slow.png", noise.EncodePng(), 0}};
    for (const auto& c : cases)
    {
        m_Host.Put(c.path, c.contents, TestHost::Fault::Slow);
        std::vector<std::string> answers;
        const auto answer = [&answers](const SocialResult& result) {
            answers.push_back(result.Succeeded() ? "posted" : result.error);
        };
        m_Network->FeedShare({.name = "Story", .picture = m_Host.Url(c.path)}, answer);
        EXPECT_EQ(Overlay::Kind(), "share") << c.path;
        EXPECT_FALSE(CanPress("Confirm")) << "while the picture comes";
        // Shared while the first still waits for its picture: it must be turned away without a
        // fetch, so the host sees a single request.
        m_Network->FeedShare({.name = "Story", .picture = m_Host.Url(c.path)}, answer);

        // Long enough for the deadline to pass, after which Confirm can be pressed with or without
        // the picture.
        Wait(9);
        EXPECT_EQ(PicturesShown(side), c.shown) << c.path;
        Press("Confirm");
        // The refusal of the second share comes first, since the first share is answered only when
        // Confirm is pressed.
        EXPECT_THAT(answers, testing::ElementsAre("Another story is being shared", "posted")) << c.path;
        EXPECT_EQ(m_Host.TakeRequests("").size(), 1u) << c.path;
    }
}
} // namespace
