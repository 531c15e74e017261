/*
 * Steers drawing between a draft and the finished picture. With multisampling, everything up to
 * the end of the last model pass goes to the draft, which is then resolved into the picture; what
 * follows is drawn there directly. With smoothing, only an opening scene starts in the draft, and
 * later passes are smoothed in place. BeginFrame needs the exact number of EndModelPass calls,
 * since the last one triggers the resolve.
 */
#include "engine/render/gles/FrameTargets.h"

#include "engine/render/Screen.h"

namespace
{
bool Multisamples()
{
    return Screen::Quality().m_Samples > 1;
}

bool Smooths()
{
    return !Multisamples() && Screen::Quality().m_SmoothsEdges;
}
} // namespace

void FrameTargets::BeginFrame(int modelPasses, bool beginsWithScene)
{
    m_ModelPassesLeft = modelPasses;
    m_Smoother.m_DrawCalls = 0;
    m_Current = &Fit(m_Picture, Screen::Size());
    if (Multisamples() || Smooths())
        Fit(m_Draft, Screen::Size(), Screen::Quality().m_Samples, m_Current);
    else
        m_Draft.reset();
    if ((Multisamples() && modelPasses > 0) || (Smooths() && beginsWithScene))
        m_Current = &*m_Draft;
    Bind();
}

void FrameTargets::EndModelPass(const Rect& touched)
{
    --m_ModelPassesLeft;
    // A copy between targets obeys the scissor, so a widget's clip would cut it.
    glDisable(GL_SCISSOR_TEST);
    if (Multisamples() && m_ModelPassesLeft > 0)
        return;

    if (Multisamples())
        m_Draft->CopyTo(*m_Picture);
    else if (Smooths() && m_Current == &*m_Draft)
        m_Smoother.Copy(*m_Draft, *m_Picture);
    else if (Smooths() && touched.min.x < touched.max.x && touched.min.y < touched.max.y)
    {
        // A texture cannot be read while it is drawn into, so the picture goes through the draft.
        m_Picture->CopyTo(*m_Draft);
        Clip(touched);
        m_Smoother.Copy(*m_Draft, *m_Picture);
        glDisable(GL_SCISSOR_TEST);
    }
    m_Current = &*m_Picture;
    Bind();
}

const GlTarget& FrameTargets::Reflection()
{
    return Fit(m_Reflection, max(Size2(Vec2(Screen::Size()) * Screen::Quality().m_ReflectionScale), Size2(1)));
}

void FrameTargets::Clip(const Rect& area)
{
    const Vec2 screen = Screen::Size();
    const Size2 min = round(clamp(area.min, Vec2(), screen));
    // The lower corner bounds the upper one, so an area off the screen gets size zero: x from -20
    // to -5 becomes 0 to 0 and not a negative width.
    const Size2 max = round(clamp(area.max, Vec2(min), screen));
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

const GlTarget& FrameTargets::Fit(std::optional<GlTarget>& target, Size2 size, int samples, const GlTarget* twin)
{
    return target && target->Matches(size, samples) ? *target : target.emplace(m_Session, size, samples, twin);
}
