/*
 * Plays the game by polling. A wait takes an Observation, hands it to a condition and steps one
 * frame if the answer is false, until the condition holds or WaitUntil gives up with an exception.
 * Several conditions also act: they tap or press according to what they see, then return false so
 * that the outcome is judged from a later look. Observations are snapshots, so code that steps the
 * game has to look again before it relies on the screen.
 */
#include "playtest/Player.h"

#include "engine/Application.h"

#include <fmt/core.h>

namespace
{
bool IsAtRestOn(const Observation& seen, std::string_view page)
{
    return seen.HasPage(page) && !seen.transitioning;
}

// The bands follow each other outwards from zero. With gold 10 and green 30, an arrow at 5 is
// gold, at 20 green and at 35 a miss, while 9.5 and 30.5 lie within the margin of an edge and
// count as none of them.
bool IsIn(Player::Shooting kind, const Observation& seen)
{
    constexpr float Margin = 1; // against rounding at a band's edge
    switch (kind)
    {
    case Player::Shooting::Gold: return seen.arrow < seen.gold - Margin;
    case Player::Shooting::Green: return seen.arrow > seen.gold + Margin && seen.arrow < seen.green - Margin;
    case Player::Shooting::Miss: break;
    }
    return seen.arrow > seen.green + Margin;
}
} // namespace

void Player::GiveUp(std::string_view what) const
{
    throw std::runtime_error(fmt::format("gave up waiting for {}: {}", what, Look().ToJson()));
}

void Player::Wait(float seconds)
{
    // Rounded up, so that a short wait still gets a frame: at 60 frames a second, 0.01 s is one
    // frame and 0.5 s is 30.
    Step(int(std::ceil(seconds * float(Application::TargetFrameRate()))));
}

void Player::WaitUntil(std::string_view what, const Condition& condition, float patience)
{
    // The condition is tried before the first step, so a wait that is already over costs no frame.
    // The deadline is looked at only after the condition has failed, and frames stepped inside the
    // condition count against it too.
    for (const double deadline = Time::SinceStart() + patience; !condition(Look()); Step())
        if (Time::SinceStart() > deadline || HasQuit())
            GiveUp(what);
}

void Player::WaitForPage(std::string_view page)
{
    WaitUntil(page, [&](const Observation& seen) { return IsAtRestOn(seen, page); });
}

void Player::WaitForOverlay(std::string_view kind)
{
    WaitUntil(fmt::format("the overlay \"{}\"", kind), [&](const Observation& seen) { return seen.overlay == kind; });
}

void Player::Settle()
{
    WaitUntil("the pages to rest", [](const Observation& seen) { return !seen.transitioning; });
}

void Player::Press(std::string_view button)
{
    // An open overlay lifts the demand that the pages rest, so its buttons can be pressed while
    // they move.
    WaitUntil(button, [&](const Observation& seen) {
        return seen.FindButton(button) && (!seen.transitioning || !seen.overlay.empty());
    });
    // No frame passes between the look that satisfied the wait and this one, so the button is
    // still found. The target is copied because the temporary observation is gone after this
    // statement.
    const Observation::Target target = *Look().FindButton(button);
    Tap({target.x, target.y});
}

void Player::TapScreen()
{
    Tap(Vec2(Screen::Size()) * 0.5f);
}

void Player::TapSide(bool left)
{
    Tap(Vec2(Screen::Size()) * Vec2(left ? 0.25f : 0.75f, 0.6f));
}

bool Player::DismissPrompt(const Observation& seen)
{
    // The first name found is tapped and the rest are left for a later look, so the order here is
    // the order of preference.
    constexpr std::string_view WaysOut[] = {"Alert0",
                                            "Close",
                                            "ACCEPT_PRIVACY",
                                            "ALLOW_NOTIFICATIONS_LATER",
                                            "VN_MESSAGE_CLOSE",
                                            "RATE_ME_SCREEN_LATER",
                                            "CLOSE_ADS",
                                            "CONTINUE_WATCHING_VIDEO_NO",
                                            "SHARE_CHARACTER_LEAVE",
                                            "LOCKER_SCREEN_LEAVE"};
    for (const std::string_view name : WaysOut)
        if (const Observation::Target* button = seen.FindButton(name))
        {
            Tap({button->x, button->y});
            return true;
        }
    return false;
}

void Player::ReachTitle()
{
    const auto actOn = [this](const Observation& seen) {
        if (seen.game == "TITLE_SCREEN_MENU" && seen.ShowsOnlyTheTitle() && !seen.transitioning && seen.overlay.empty())
            return true;
        // DismissPrompt taps as a side effect, and it comes before the test for moving pages so
        // that a prompt is answered even during a transition.
        if (seen.game.empty() || DismissPrompt(seen) || (seen.transitioning && seen.overlay.empty()))
            return false;
        // A run in progress is lost on purpose: with LEFT seen and no tutorial the comparison
        // gives false, which taps the right side. With TUTORIAL_MOVE up it gives true and taps the
        // left.
        if (seen.FindButton("RESULTS_RESTART"))
            Press("RESULTS_RESTART");
        else if (seen.run == "RUNNING")
            TapSide((seen.side == "LEFT") == seen.HasPage("TUTORIAL_MOVE")); // the tutorial takes only correct passes
        else if (seen.run == "SHOOTING" || seen.game == "RESULTS_SCREEN_SUCCESS" || seen.game == "FREE_GIFT_DISPLAY")
            seen.FindButton("FREE_GIFT_LEAVE") ? Press("FREE_GIFT_LEAVE") : TapScreen();
        else if (!seen.overlay.empty() || !seen.ShowsOnlyTheTitle())
            PressKey(Key::Back);
        return false;
    };
    // Ten times the default patience, as a whole run may have to be lost on the way.
    WaitUntil("the title", actOn, 300);
}

void Player::StartRun()
{
    Step(); // lets the press of the last button be forgotten
    TapScreen();
    WaitUntil("the run to start", [](const Observation& seen) { return seen.run == "RUNNING"; });
}

// A tap that comes too early is dropped, so it is repeated until the pass shows in the score or ends the section.
void Player::Pass(bool correct)
{
    const Observation before = Look();
    WaitUntil("the pass", [&](const Observation& seen) {
        if (seen.run != "RUNNING" || seen.score != before.score)
            return true;
        // Four frames here, two in the tap and one in WaitUntil make seven frames from one try to
        // the next.
        Step(4);
        TapSide((seen.side == "LEFT") == correct);
        return false;
    });
}

void Player::PassToTheEnd()
{
    while (Look().run == "RUNNING")
        Pass();
    WaitUntil("the shooting bar", [](const Observation& seen) { return seen.shooting == "WAITING_FOR_INPUT"; });
}

void Player::Shoot(Shooting kind)
{
    WaitUntil(
        "the shot",
        [&](const Observation& seen) {
            // Success means that the bar has stopped waiting for input, so call this once it
            // waits; PassToTheEnd sees to that. At other times it returns without a tap.
            if (seen.shooting != "WAITING_FOR_INPUT")
                return true;
            if (IsIn(kind, seen) || seen.HasPage("TUTORIAL_SHOOTING"))
            {
                TapScreen();
                Step(4);
            }
            return false;
        },
        120);
}

void Player::PlayLevel(Shooting kind)
{
    PassToTheEnd();
    Shoot(kind);
    WaitForPage("RESULTS_SCREEN_SUCCESS");
    Wait(1); // the reveal
}

void Player::NextLevel()
{
    WaitUntil(
        "the next level",
        [this](const Observation& seen) {
            if (seen.run == "RUNNING")
                return true;
            // DismissPrompt goes first, so one look never leads to both a prompt's button and the
            // screen being tapped.
            if (!DismissPrompt(seen) && seen.game == "RESULTS_SCREEN_SUCCESS" && !seen.transitioning)
                TapScreen();
            return false;
        },
        60);
}

// The tutorials forgive a wrong pass, so a new player may have to finish the first level before they can fail.
void Player::FailRun()
{
    const auto actOn = [this](const Observation& seen) {
        if (seen.FindButton("CONTINUE_WATCHING_VIDEO_NO"))
            Press("CONTINUE_WATCHING_VIDEO_NO");
        else if (seen.run == "RUNNING")
        {
            Wait(0.5f); // for a tutorial to appear
            // Half a second has passed since `seen` was taken, so the side and the tutorial are
            // read afresh.
            const Observation now = Look();
            TapSide((now.side == "LEFT") == (now.HasPage("TUTORIAL_MOVE") || now.HasPage("TUTORIAL_DEFENDER")));
        }
        else if (seen.shooting == "WAITING_FOR_INPUT")
            Shoot(Shooting::Miss);
        else if (seen.game == "RESULTS_SCREEN_SUCCESS")
            NextLevel();
        // Uses the look from before this round's action, so a result of that action is noticed a
        // round later.
        return IsAtRestOn(seen, "RESULTS_SCREEN_FAILED");
    };
    WaitUntil("the failed results", actOn, 120);
}
