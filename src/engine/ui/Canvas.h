#pragma once

#include "engine/render/Camera.h"

class Button;

// The root of a tree of widgets, drawn in tree order by its camera. One canvas unit is one world unit, so models can
// stand among the widgets. The canvas whose camera draws last gets the pointer first.
class Canvas : public Component
{
public:
    Ref<Camera> m_Camera;
    bool m_IsSystemOverlay = false; // reads the input that is captured from the game

    static std::vector<Button*> PressableButtons(); // on all canvases: those that a tap at their centre would press
    static std::vector<std::string> VisibleTexts(); // on all canvases, without markup; a sprite reads as its name
};

// Sizes the canvas on its object so that the whole reference resolution fits the screen.
class CanvasScaler : public Component
{
public:
    Vec2 m_ReferenceResolution{640, 1136};
};
