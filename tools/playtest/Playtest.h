#pragma once

#include "content/Game.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "playtest/Observation.h"

class OffscreenContext;

// The real game with no window, on a virtual clock. It can do only what a player can.
// Positions are pixels from the top left.
class Playtest
{
public:
    explicit Playtest(const EngineOptions& options); // throws FatalError
    ~Playtest();

    void Step(int frames = 1);
    void Tap(Vec2 position); // two frames
    void Down(Vec2 position);
    void Move(Vec2 position);
    void Up();
    void PressKey(Key key);
    void Away(double seconds);
    bool Shot(const Path& file); // a PNG of the current frame

    std::function<void(const std::function<void()>& stepFrame)> m_AroundFrame; // for measuring

    Observation Look() const;
    bool HasQuit() const; // the game closed itself

    // One line of the protocol, answered with one line of JSON.
    std::string Execute(std::string_view line);

private:
    // Opens the real back end when the first picture is needed: most playtests never draw.
    class LazyGraphics : public Graphics
    {
    public:
        LazyGraphics();
        ~LazyGraphics() override;
        void Draw() override;
        void Present(const Rect&) override {}
        Picture ReadPixels() override;
        int DrawCalls() const override;

    private:
        std::unique_ptr<OffscreenContext> m_Context;
    };

    void Perform(const std::vector<std::string>& words);

    int m_EarlierErrors; // of other games in this process
    LazyGraphics m_Graphics;
    Game m_Game;
    Vec2 m_Pointer; // in the engine's terms
};
