/*
 * Keeps the screen's size and quality for the whole process, and a borrowed pointer to the back
 * end that Capture draws with.
 */
#include "engine/render/Screen.h"

namespace
{
struct ScreenState
{
    Size2 size{540, 960};
    QualityAsset quality;
    int qualityLevel = 0;
};

ScreenState g_Screen;
Graphics* g_BackEnd = nullptr; // outlives engines, so Reset leaves it alone
} // namespace

Size2 Screen::Size()
{
    return g_Screen.size;
}

void Screen::SetResolution(Size2 size)
{
    // At least one pixel each way: 0 by 0 becomes 1 by 1.
    g_Screen.size = max(size, Size2(1));
}

void Screen::SetQuality(const QualityAsset& asset)
{
    g_Screen.quality = asset;
}

const QualityAsset& Screen::Quality()
{
    return g_Screen.quality;
}

void Screen::SetQualityLevel(int index)
{
    g_Screen.qualityLevel = index;
}

int Screen::QualityLevel()
{
    return g_Screen.qualityLevel;
}

Picture Screen::Capture()
{
    if (!g_BackEnd)
        return Picture(g_Screen.size, Black);
    g_BackEnd->Draw();
    return g_BackEnd->ReadPixels();
}

void Screen::Reset(Size2 size)
{
    // Everything returns to its default first, then the size passes through SetResolution so that
    // its lower limit holds here too.
    g_Screen = {};
    SetResolution(size);
}

void Screen::SetGraphics(Graphics* graphics)
{
    g_BackEnd = graphics;
}
