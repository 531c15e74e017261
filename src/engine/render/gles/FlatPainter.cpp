/*
 * Draws widgets as blended triangles without a depth test. A whole draw list goes to the card in
 * one Upload, and each Draw then picks its range of indices from it, so the upload has to come
 * before the batches of that list.
 */
#include "engine/render/gles/FlatPainter.h"

#include "engine/render/Screen.h"

namespace
{
using FlatVertex = DrawList::FlatVertex;

// Turns screen pixels into clip space, with zero at the bottom left: on a screen 800 wide, x = 200
// gives 200 / 800 * 2 - 1 = -0.5.
constexpr std::string_view VertexStage = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aEdge;
uniform vec2 uScreenSize;
out vec2 vUv;
flat out vec2 vEdge;
out vec4 vColour;

void main()
{
    vUv = aUv;
    vEdge = aEdge;
    vColour = aColour;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0, 1);
})";

constexpr std::string_view FragmentStage = R"(
uniform sampler2D uTexture;
in vec2 vUv;
flat in vec2 vEdge;
in vec4 vColour;
out vec4 oColour;

void main()
{
    vec4 texel = texture(uTexture, vUv);
    oColour = vec4(texel.rgb, clamp(texel.a * vEdge.x + vEdge.y, 0.0, 1.0)) * vColour;
})";
} // namespace

FlatPainter::FlatPainter(const GlSession& session)
    : m_Session(session),
      m_Program(session, "Flat", VertexStage, FragmentStage),
      m_ScreenSize(m_Program.Uniform("uScreenSize")),
      m_Buffers(session, sizeof(FlatVertex),
                {{2, offsetof(FlatVertex, position)},
                 {2, offsetof(FlatVertex, uv)},
                 {4, offsetof(FlatVertex, colour)},
                 {2, offsetof(FlatVertex, edge)}})
{
}

void FlatPainter::Upload(const DrawList& list)
{
    m_Buffers.Fill(as_bytes(std::span(list.m_Vertices)), list.m_Indices, GL_STREAM_DRAW);
}

void FlatPainter::Draw(const DrawList::Batch& batch)
{
    // Models drawn between two batches change this state, so each batch sets it again.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(m_Program);
    glUniform2f(m_ScreenSize, float(Screen::Width()), float(Screen::Height()));
    GlTexture::Bind(batch.texture ? *batch.texture : m_Plain, m_Session);
    m_Buffers.Draw(batch.firstIndex, batch.indexCount);
    ++m_DrawCalls;
}
