/*
 * Copies one target into another with a single draw, softening edges on the way. The shader
 * compares brightness at a pixel's four corners to find the direction along the edge, then
 * averages two readings taken either way along it. The reach is about 1.06 pixels on an upright or
 * level edge and 0.54 on a diagonal one.
 */
#include "engine/render/gles/EdgeSmoother.h"

namespace
{
// One triangle that covers the screen.
constexpr std::string_view VertexStage = R"(
void main()
{
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0, 1);
})";

// Each corner's reading is the mean of four pixels. Where they hardly differ the reach is nil, and grain stays sharp.
constexpr std::string_view FragmentStage = R"(
uniform sampler2D uPicture;
uniform vec2 uPixelSize;
out vec4 oColour;

vec4 Read(vec2 offset) { return texture(uPicture, (gl_FragCoord.xy + offset) * uPixelSize); }
float Brightness(vec2 offset) { return dot(Read(offset).rg, vec2(0.4, 0.6)); }

void main()
{
    float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, rising + falling);
    float contrast = length(along) + 1e-5;
    float shallowness = min(contrast / (min(abs(along.x), abs(along.y)) + 1e-5), 4.0);
    vec2 reach = along / contrast * (0.26 + 0.2 * shallowness) * smoothstep(0.05, 0.13, contrast);
    oColour = (Read(reach) + Read(-reach)) * 0.5;
})";
} // namespace

// The uniform is looked up in m_Program, which must therefore be declared before m_PixelSize.
EdgeSmoother::EdgeSmoother(const GlSession& session)
    : m_Program(session, "Smooth edges", VertexStage, FragmentStage),
      m_PixelSize(m_Program.Uniform("uPixelSize")),
      m_NoVertices(session, glGenVertexArrays, glDeleteVertexArrays)
{
}

void EdgeSmoother::Copy(const GlTarget& from, const GlTarget& to)
{
    to.BindForDrawing();
    from.BindAsTexture();
    // Blending would mix in the target's old pixels, and a depth test could reject the triangle.
    // These stay off afterwards.
    for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND})
        glDisable(feature);
    glUseProgram(m_Program);
    // Turns pixel positions in the new target into texture coordinates of the old, so both should
    // be of one size.
    glUniform2f(m_PixelSize, 1 / float(from.Size().x), 1 / float(from.Size().y));
    glBindVertexArray(m_NoVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++m_DrawCalls;
}
