#pragma once

#include "engine/render/Texture.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the phone shows over the game: one plain sheet at a time, which takes all input while it shows. Sheets wait
// their turn in the order in which they were asked for. Main thread only.
namespace Overlay
{
enum class Type
{
    Alert,
    Advert,
    Share,
    Service,
    Login
};

// A press closes the sheet, then calls `onPress`, which may show another.
struct Action
{
    std::string name; // what tools know it by: "Alert0", "Account1", "Close"
    std::string label;
    std::function<void()> onPress;
    bool answersBackKey = false;
};

// A line of the sheet's list, which scrolls when it is long. With a name it is a button, like an Action.
struct Row
{
    std::string label;
    std::string detail; // at the right
    SharedTexture picture;
    bool highlighted = false;
    std::string name;
    std::function<void()> onPress;
};

// From top to bottom; whatever is empty is left out.
struct Sheet
{
    Type type = Type::Alert;
    std::string title;
    SharedTexture picture;
    std::string text;
    std::vector<Row> rows;
    std::string footnote;
    std::vector<Action> buttons; // side by side, from the left
};

using SheetId = int;

SheetId Show(Sheet sheet);
void Close(SheetId id); // showing or waiting; no action runs
void SetFootnote(SheetId id, std::string_view footnote);
bool IsShowing(SheetId id);
std::string_view Kind(); // of the sheet that shows: "alert", "advert", "share", "service" or "login"; "" for none

// The usual way out: "Close", which the back key presses too.
Action CloseButton(std::function<void()> onPress = {}, std::string label = "Close");
} // namespace Overlay
