/*
 * Keeps one program and one set of buffers, which each uploaded list fills anew.
 */
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gles/GlProgram.h"
#include "engine/render/gles/GlResources.h"

// Draws the flat triangles of a draw list.
class FlatPainter
{
public:
    explicit FlatPainter(const GlSession& session);

    void Upload(const DrawList& list);
    void Draw(const DrawList::Batch& batch);

    int m_DrawCalls = 0;

private:
    GlSession m_Session;
    GlProgram m_Program;
    GLint m_ScreenSize;
    GlBuffers m_Buffers;
    // Multiplying by white leaves the vertex colour as it is, for batches without a texture.
    Texture m_Plain{Picture({1, 1}, White)};
};
