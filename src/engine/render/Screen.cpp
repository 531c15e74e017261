#include "engine/render/Screen.h"

namespace
{
struct ScreenState
{
    Size2 size{540, 960};
    QualityAsset quality;
    int qualityLevel = 0;
};

ScreenState state;
Graphics* backEnd = nullptr; // outlives engines, so Reset leaves it alone
} // namespace

Size2 Screen::Size()
{
    return state.size;
}

void Screen::SetResolution(Size2 size)
{
    state.size = max(size, Size2(1));
}

void Screen::SetQuality(const QualityAsset& asset)
{
    state.quality = asset;
}

const QualityAsset& Screen::Quality()
{
    return state.quality;
}

void Screen::SetQualityLevel(int index)
{
    state.qualityLevel = index;
}

int Screen::QualityLevel()
{
    return state.qualityLevel;
}

Picture Screen::Capture()
{
    if (!backEnd)
        return Picture(state.size, Black);
    backEnd->Draw();
    return backEnd->ReadPixels();
}

void Screen::Reset(Size2 size)
{
    state = {};
    SetResolution(size);
}

void Screen::SetGraphics(Graphics* graphics)
{
    backEnd = graphics;
}
