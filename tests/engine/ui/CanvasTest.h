/*
 * Builds a camera with a canvas, hangs rectangles and components beneath it and feeds the input
 * system as a finger would. The pointer helpers turn a point measured from the canvas's middle
 * into screen pixels, feed one event and then run a step, so that a test can check the outcome as
 * soon as they return.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/Fixtures.h"

// A canvas without a scaler on the 540 by 960 screen, so that a unit is a pixel. Points are measured from its middle.
class CanvasTest : public EngineTest
{
protected:
    static Canvas& AddCanvas(int depth)
    {
        const Scene::BuildScope building;
        auto& camera = Scene::AddObject("Camera").AddComponent<Camera>();
        camera.m_Depth = depth;
        auto& canvas = Scene::AddObject("Canvas").AddComponent<Canvas>();
        canvas.m_Camera = camera;
        return canvas;
    }

    static RectTransform& AddRect(const Component& parent, Vec2 size, Vec2 position = {}, std::string name = "Widget")
    {
        auto& rect = parent.Object().AddChild(std::move(name)).AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    template <class T>
    static T& Add(const Component& parent, Vec2 size, Vec2 position = {}, std::string name = "Widget")
    {
        return AddRect(parent, size, position, std::move(name)).Object().AddComponent<T>();
    }

    // Adds half of the screen's size: the middle {0, 0} becomes {270, 480}, and {-50, -50} becomes
    // {220, 430}.
    static Vec2 OnScreen(Vec2 point) { return point + Vec2(270, 480); }

    void Down(Vec2 point) { Input::FeedPointerButton(OnScreen(point), true), Step(); }
    void Move(Vec2 point) { Input::FeedPointerMove(OnScreen(point)), Step(); }
    void Up(Vec2 point) { Input::FeedPointerButton(OnScreen(point), false), Step(); }
    void Tap(Vec2 point) { Down(point), Up(point); }

    // Made after the EngineTest base is constructed, since C++ builds bases before members.
    Canvas& m_Canvas = AddCanvas(0);
};
