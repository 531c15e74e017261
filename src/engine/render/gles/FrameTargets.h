#pragma once

#include "engine/render/gles/EdgeSmoother.h"

// Where a frame is drawn, and how the edges of its models are smoothed. Widgets smooth their own, so they are kept
// out of that work wherever the order of drawing allows.
class FrameTargets
{
public:
    explicit FrameTargets(const GlSession& session) : m_Session(session), m_Smoother(session) {}

    void BeginFrame(int modelPasses, bool beginsWithScene);
    void Bind() const { m_Current->BindForDrawing(); }
    void EndModelPass(const Rect& touched); // in screen pixels; leaves no clip set

    const GlTarget& Reflection();
    const GlTarget* Finished() const { return m_Picture ? &*m_Picture : nullptr; }
    int DrawCalls() const { return m_Smoother.m_DrawCalls; }

    static void Clip(const Rect& area);

private:
    const GlTarget& Fit(std::optional<GlTarget>& target, Size2 size, int samples = 1, const GlTarget* twin = nullptr);

    GlSession m_Session;
    EdgeSmoother m_Smoother;
    std::optional<GlTarget> m_Picture;
    std::optional<GlTarget> m_Draft; // multisampled, or yet to be smoothed
    std::optional<GlTarget> m_Reflection;
    const GlTarget* m_Current = nullptr;
    int m_ModelPassesLeft = 0;
};
