#pragma once

#include "engine/render/gles/GlProgram.h"
#include "engine/render/gles/GlResources.h"

// Anti-aliasing after the fact: blends each pixel along the edge that runs through it. It is less exact than
// multisampling, but half the work for a software renderer and a quarter of the memory.
class EdgeSmoother
{
public:
    explicit EdgeSmoother(const GlSession& session);

    void Copy(const GlTarget& from, const GlTarget& to); // within the scissor rectangle, if one is set

    int m_DrawCalls = 0;

private:
    GlProgram m_Program;
    GLint m_PixelSize;
    GlName m_NoVertices;
};
