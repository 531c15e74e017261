/*
 * Shows sheets on the test phone and presses their buttons, to check that one is up at a time,
 * that the rest wait in order, and that the game gets no input until the last has gone.
 */
#include "platform/phone/Overlay.h"
#include "engine/input/Input.h"
#include "support/PhoneTest.h"

using OverlayTest = PhoneTest;

TEST_F(OverlayTest, SheetsTakeTurnsAndHoldTheInputUntilTheLastHasGone)
{
    std::string chosen;
    // Runs inside the press of Ann's row, so the receipt joins the queue behind the advert.
    const auto showReceipt = [&] {
        chosen = "Ann";
        Overlay::Show({.type = Overlay::Type::Service, .title = "Welcome", .buttons = {Overlay::CloseButton()}});
    };
    Overlay::Show(
        {.type = Overlay::Type::Login,
         .rows = {{.label = "Bob", .name = "Account0"}, {.label = "Ann", .name = "Account1", .onPress = showReceipt}}});
    const Overlay::SheetId withdrawn = Overlay::Show({.type = Overlay::Type::Share});
    const Overlay::SheetId advert = Overlay::Show({.type = Overlay::Type::Advert});
    // Both calls reach sheets that still wait: one leaves the queue unseen, the other keeps its
    // footnote until its turn.
    Overlay::Close(withdrawn);
    Overlay::SetFootnote(advert, "Back in 3");
    EXPECT_EQ(Overlay::Kind(), "login");
    EXPECT_FALSE(Shows("Back in 3"));

    Press("Account1");
    EXPECT_EQ(chosen, "Ann");
    EXPECT_TRUE(Overlay::IsShowing(advert) && Shows("Back in 3"));

    Overlay::Close(advert);
    Step();
    EXPECT_EQ(Overlay::Kind(), "service");
    EXPECT_TRUE(Input::IsCaptured());

    Press("Close");
    EXPECT_EQ(Overlay::Kind(), "");
    EXPECT_FALSE(Input::IsCaptured());
}

TEST_F(OverlayTest, ItsButtonsStayInReachWhateverTheSheetHolds)
{
    std::string essay;
    for (int word = 0; word < 300; ++word)
        essay += "word ";
    // Every part that can grow is overfull: 300 words in three places, a tall picture and forty
    // rows. The sheet goes away only if Close can still be pressed.
    Overlay::Show({.title = essay,
                   .picture = std::make_shared<Texture>(Picture({10, 100})),
                   .text = essay,
                   .rows = std::vector<Overlay::Row>(40, {.label = "Row"}),
                   .footnote = essay,
                   .buttons = {Overlay::CloseButton()}});
    Press("Close");
    EXPECT_EQ(Overlay::Kind(), "");
}
