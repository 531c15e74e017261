/*
 * Presses the phone's back key, or feeds the go-on key, and reads from one shared string who was
 * asked and in which order. Each listener appends its letter, and a subscription to the manager's
 * event appends '!', so one comparison covers the order, the stopping point and whether the event
 * followed. The last test leaves the key alone: it sets one flag at a time on a widget and looks
 * whether the widget's object stays active.
 */
#include "app/ui/DisableComponents.h"
#include "app/ui/cUIBackButtonManager.h"
#include "engine/input/Input.h"
#include "platform/phone/Overlay.h"
#include "social/gameservice/cGameCenterManager.h"
#include "support/PhoneTest.h"

namespace
{
class BackKeyTest : public PhoneTest
{
protected:
    struct Listener : Trackable, IUIBackButtonListener
    {
        // Registers as it is built, so the order of declaration is the order of registration: in
        // "a, b, c" the newest is c.
        Listener(std::string& log, char letter) : asked(log), name(letter) { RegisterBackButton(); }

        void RegisterBackButton() override { cUIBackButtonManager::m_Instance->RegisterBackButton(this); }
        void DeregisterBackButton() override { cUIBackButtonManager::m_Instance->DeRegisterBackButton(this); }
        bool BackButtonPressed() override
        {
            // The letter goes in before the answer runs, so a listener is on record even if its
            // answer takes the press or removes it.
            asked += name;
            return answer();
        }

        bool GoOnKeyPressed() override { return BackButtonPressed(); }

        std::string& asked;
        char name;
        std::function<bool()> answer = [] { return false; };
    };

    BackKeyTest()
    {
        // The subscription hangs on this first manager. The overlay test destroys it, which is why
        // "a" and not "a!" is expected there.
        cUIBackButtonManager::OnBackButtonPressed.Subscribe(&Add<cUIBackButtonManager>(), [this] { m_Asked += '!'; });
    }

    std::string AskedByAPress()
    {
        PressBackKey();
        return std::exchange(m_Asked, "");
    }

    std::string m_Asked;
};
} // namespace

TEST_F(BackKeyTest, AsksTheNewestFirstUntilOneTakesIt)
{
    EXPECT_EQ(AskedByAPress(), "!");
    Listener a(m_Asked, 'a'), b(m_Asked, 'b'), c(m_Asked, 'c');
    // A second registration adds an entry and leaves the old one: the order is now a, b, c, a.
    // Deregistering once takes out the older entry, so a is still asked before c, and c's yes
    // keeps b from being asked. The event follows even when a listener took the press.
    a.RegisterBackButton();
    EXPECT_EQ(AskedByAPress(), "acba!");

    a.DeregisterBackButton();
    c.answer = [] { return true; };
    EXPECT_EQ(AskedByAPress(), "ac!");
}

// Space and Enter go along the same line, so that they reach no listener beneath the one that the back key would reach.
TEST_F(BackKeyTest, TheGoOnKeyAsksAsTheBackKeyDoes)
{
    Listener a(m_Asked, 'a'), b(m_Asked, 'b'), c(m_Asked, 'c');
    b.answer = [] { return true; };
    Input::FeedKey(Key::Jump);
    Step();
    EXPECT_EQ(m_Asked, "cb") << "and the back key's event is not raised";
}

TEST_F(BackKeyTest, PassesOverListenersThatAnAnswerRemovesOrDestroys)
{
    Listener a(m_Asked, 'a'), b(m_Asked, 'b');
    auto c = std::make_unique<Listener>(m_Asked, 'c');
    Listener d(m_Asked, 'd');
    // Of the four only a is left. Nothing deregisters c, which is simply destroyed, so the manager
    // has to notice by itself that it is gone.
    d.answer = [&] {
        d.DeregisterBackButton();
        b.DeregisterBackButton();
        c.reset();
        return false;
    };
    EXPECT_EQ(AskedByAPress(), "da!");
}

TEST_F(BackKeyTest, ThePressThatClosesAnOverlayDoesNotReachTheGame)
{
    Overlay::Show({.type = Overlay::Type::Service, .title = "Scores", .buttons = {Overlay::CloseButton()}});
    Listener a(m_Asked, 'a');
    DestroyImmediate(cUIBackButtonManager::m_Instance.Get());
    // The constructor registered a with the manager that has just been destroyed, so the new one
    // has to be told of it.
    Add<cUIBackButtonManager>().RegisterBackButton(&a); // now it steps after the overlay

    EXPECT_EQ(AskedByAPress(), "");
    EXPECT_EQ(Overlay::Kind(), "");
    EXPECT_EQ(AskedByAPress(), "a");
}

TEST_F(BackKeyTest, AGameServiceButtonShowsOnlyWithTheServiceThatItNeeds)
{
    using Flag = bool cDisableWithoutNativeSocial::*;
    const Flag any = &cDisableWithoutNativeSocial::m_DisableWithoutAny;
    const Flag gameCenter = &cDisableWithoutNativeSocial::m_DisableWithoutGameCenter;
    const Flag googlePlay = &cDisableWithoutNativeSocial::m_DisableWithoutGooglePlay;
    const Flag amazon = &cDisableWithoutNativeSocial::m_DisableWithoutAmazonGames;
    // The flag is a pointer to member, so one lambda serves all four. The object is noted in the
    // callback and read straight after Add, without a step.
    const auto shows = [this](Flag flag) {
        GameObject* object = nullptr;
        Add<cDisableWithoutNativeSocial>([&](cDisableWithoutNativeSocial& widget) {
            widget.*flag = true;
            object = &widget.Object();
        });
        return object->IsActiveSelf();
    };

    for (const Flag flag : {any, gameCenter, googlePlay, amazon})
        EXPECT_FALSE(shows(flag)) << "without any game service";

    Add<cGameCenterManager>().becomeAgent();
    const struct
    {
        const char* needs;
        Flag flag;
        bool visible;
    } cases[] = {{"any", any, true},
                 {"Game Center", gameCenter, true},
                 {"Google Play", googlePlay, false},
                 {"Amazon", amazon, false}};
    for (const auto& c : cases)
        EXPECT_EQ(shows(c.flag), c.visible) << c.needs;
}
