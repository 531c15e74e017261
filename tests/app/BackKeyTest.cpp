#include "app/ui/cUIBackButtonManager.h"
#include "platform/phone/Overlay.h"
#include "support/PhoneTest.h"

namespace
{
class BackKeyTest : public PhoneTest
{
protected:
    struct Listener : Trackable, IUIBackButtonListener
    {
        Listener(std::string& log, char letter) : asked(log), name(letter) { RegisterBackButton(); }

        void RegisterBackButton() override { cUIBackButtonManager::m_Instance->RegisterBackButton(this); }
        void DeregisterBackButton() override { cUIBackButtonManager::m_Instance->DeRegisterBackButton(this); }
        bool BackButtonPressed() override
        {
            asked += name;
            return answer();
        }

        std::string& asked;
        char name;
        std::function<bool()> answer = [] { return false; };
    };

    BackKeyTest()
    {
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
    a.RegisterBackButton();
    EXPECT_EQ(AskedByAPress(), "acba!");

    a.DeregisterBackButton();
    c.answer = [] { return true; };
    EXPECT_EQ(AskedByAPress(), "ac!");
}

TEST_F(BackKeyTest, PassesOverListenersThatAnAnswerRemovesOrDestroys)
{
    Listener a(m_Asked, 'a'), b(m_Asked, 'b');
    auto c = std::make_unique<Listener>(m_Asked, 'c');
    Listener d(m_Asked, 'd');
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
    Add<cUIBackButtonManager>().RegisterBackButton(&a); // now it steps after the overlay

    EXPECT_EQ(AskedByAPress(), "");
    EXPECT_EQ(Overlay::Kind(), "");
    EXPECT_EQ(AskedByAPress(), "a");
}
