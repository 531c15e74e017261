#pragma once

#include "engine/core/Event.h"
#include "engine/render/Texture.h"

// What a quality level changes in the picture.
struct QualityAsset
{
    int m_Samples = 1;           // above 1: multisampling
    bool m_SmoothsEdges = false; // a cheaper anti-aliasing, for a single sample
    bool m_Shadows = true;
    float m_ReflectionScale = 0.5f; // of the screen's size
};

// A graphics back end. Without one the game runs just the same and is never drawn.
class Graphics
{
public:
    virtual ~Graphics() = default;
    virtual void Draw() = 0;                        // the scene as it stands, into its own target
    virtual void Present(const Rect& viewport) = 0; // copies that target into the window, black around it
    virtual Picture ReadPixels() = 0;
    virtual int DrawCalls() const = 0; // of the last Draw
};

std::unique_ptr<Graphics> CreateGlesGraphics(); // on the current OpenGL ES 3.0 context

namespace Screen
{
Size2 Size(); // pixels
inline int Width()
{
    return Size().x;
}
inline int Height()
{
    return Size().y;
}
void SetResolution(Size2 size); // the picture is stretched to fill the window

void SetQuality(const QualityAsset& asset);
const QualityAsset& Quality();
void SetQualityLevel(int index);
int QualityLevel();

Picture Capture();           // draws the frame as it stands; blank without a back end
inline Event<> OnPostRender; // at the end of every frame, drawn or not

void Reset(Size2 size);               // for the engine
void SetGraphics(Graphics* graphics); // for whoever owns the loop
} // namespace Screen
