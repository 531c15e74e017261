#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/paint/Placement.h"

class Button;
class PointerTarget;

// The root of a tree of widgets, drawn in tree order by its camera. One canvas unit is one world unit, so models can
// stand among the widgets. The canvas whose camera draws last gets the pointer first.
// It gives its object a rectangle as large as the screen, and aims and sizes its camera to match.
class Canvas : public Component
{
public:
    Ref<Camera> m_Camera;
    bool m_IsSystemOverlay = false; // reads the input that is captured from the game

    static std::vector<Button*> PressableButtons(); // on all canvases: those that a tap at their centre would press
    static std::vector<std::string> VisibleTexts(); // on all canvases, without markup; a sprite reads as its name
    static Component* WidgetAt(Vec2 point);         // the topmost that takes or blocks the pointer there, if any

    void FitToScreen(); // now; it does so by itself whenever the screen changes
    Placement PlacementOf(const GameObject& object) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Interact() override;

    void Draw(DrawList& list);
    void Press(Vec2 point);
    void Hold(Vec2 point);
    bool IsOnHeld(Vec2 point) const;
    void Release(bool onTarget);
    bool HearsPointer() const;

    Size2 m_ScreenSize;
    float m_PixelsPerUnit = 1;
    Ref<PointerTarget> m_Held;
    Vec2 m_PressPoint;
};

// Sizes the canvas on its object so that the whole reference resolution fits the screen.
class CanvasScaler : public Component
{
public:
    Vec2 m_ReferenceResolution{640, 1136};
};
