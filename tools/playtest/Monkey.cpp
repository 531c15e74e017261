/*
 * Picks one gesture at a time from what is on the screen, either a sensible move in a level or a
 * random one. Every choice comes from the one seeded generator, so adding, dropping or reordering
 * a roll changes all that follows for a given seed.
 */
#include "playtest/Monkey.h"

void Monkey::Act(Player& player)
{
    if (Roll(300) == 0)
        m_Skill = std::array{0, 90, 99, 100}[Roll(4)];
    const Observation seen = player.Look();
    if (Roll(100) < m_Skill && PlayWell(player, seen))
        return;

    // A branch whose condition fails passes its share on: without buttons, rolls below 35 tap
    // anywhere, and on the bare title 70 to 72 go to Away.
    const int choice = Roll(100);
    if (choice < 35 && !seen.buttons.empty())
    {
        const Observation::Target& button = seen.buttons[Roll(int(seen.buttons.size()))];
        player.Tap({button.x, button.y});
    }
    else if (choice < 55)
        player.Tap(Anywhere());
    else if (choice < 62)
        Drag(player);
    else if (choice < 70)
        player.PressKey(std::array{Key::Left, Key::Right, Key::Jump}[Roll(3)]);
    else if (choice < 73 && !seen.ShowsOnlyTheTitle()) // there it would quit
        player.PressKey(Key::Back);
    else if (choice < 74)
        player.Away(std::array{1.0, 400.0, 90'000.0, 700'000.0, -5'000.0}[Roll(5)]);
    else
        player.Step(Roll(choice < 97 ? 12 : 200));
}

Vec2 Monkey::Anywhere()
{
    return {Roll(Screen::Width()), Roll(Screen::Height())};
}

void Monkey::Drag(Player& player)
{
    const Vec2 from = Anywhere(), to = Anywhere();
    const int steps = 1 + Roll(10);
    player.Down(from);
    // Ends exactly on the target: four steps move to 0.25, 0.5, 0.75 and 1 of the way.
    for (int step = 1; step <= steps; ++step)
        player.Move(Lerp(from, to, float(step) / float(steps)));
    player.Up();
}

bool Monkey::PlayWell(Player& player, const Observation& seen)
{
    // False hands the gesture back to Act, which then makes a random one.
    if (!seen.overlay.empty() || (seen.run != "RUNNING" && seen.shooting != "WAITING_FOR_INPUT"))
        return false;
    if (seen.run == "RUNNING")
        player.PressKey(seen.side == "LEFT" ? Key::Left : Key::Right);
    else if (seen.arrow < (Roll(4) == 0 ? seen.green : seen.gold))
        player.TapScreen();
    else
        player.Step();
    return true;
}
