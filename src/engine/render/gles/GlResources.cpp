/*
 * Keeps meshes, textures and render targets on the card. Meshes and textures carry their own
 * handle, made on first use and made again when its session has ended. The code works through
 * OpenGL's current bindings: the sampling and upload helpers act on whatever texture is bound, and
 * building or filling an object leaves its own bindings behind.
 */
#include "engine/render/gles/GlResources.h"

#include "engine/render/Mask.h"

namespace
{
// Without mipmaps the minifying filter has to be set too, because OpenGL's default one expects
// them and the texture would count as incomplete.
void SetSampling(bool repeats, bool mipmaps)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void Upload(Size2 size, const void* pixels)
{
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// A mask has one byte a pixel; the swizzle makes shaders read it as white with the mask as alpha.
void UploadMask(const Picture& mask)
{
    // Rows are otherwise taken as padded to four bytes: a mask 5 wide would be read at 8 bytes a
    // row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, mask.m_Size.x, mask.m_Size.y, 0, GL_RED, GL_UNSIGNED_BYTE,
                 mask.m_Pixels.data());
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}
} // namespace

GlBuffers::GlBuffers(const GlSession& session, std::size_t stride, std::initializer_list<Attribute> layout)
    : m_Layout(session, glGenVertexArrays, glDeleteVertexArrays),
      m_Vertices(session, glGenBuffers, glDeleteBuffers),
      m_Indices(session, glGenBuffers, glDeleteBuffers)
{
    // The vertex array records the index buffer and the attributes, so it has to be bound before
    // them; Draw then needs only the array.
    glBindVertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices);
    // Locations count up from 0 in the order of the list, which therefore has to follow the
    // shader's.
    for (GLuint location = 0; const Attribute& attribute : layout)
    {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.count, attribute.type, GL_FALSE, GLsizei(stride),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

GlBuffers::GlBuffers(const GlSession& session)
    : GlBuffers(session, sizeof(Vertex),
                {{3, offsetof(Vertex, position)},
                 {3, offsetof(Vertex, normal)},
                 {2, offsetof(Vertex, uv)},
                 {4, offsetof(Vertex, colour)},
                 {2, offsetof(Vertex, joint), GL_UNSIGNED_BYTE}})
{
}

const GlBuffers& GlBuffers::Of(const Mesh& mesh, const GlSession& session)
{
    // The vertices are not compared with the upload again, so later edits to a mesh do not reach
    // the card while its handle lives.
    if (!mesh.m_Handle || static_cast<GlBuffers&>(*mesh.m_Handle).m_Layout.IsStale())
    {
        auto buffers = std::make_unique<GlBuffers>(session);
        buffers->Fill(as_bytes(std::span(mesh.m_Vertices)), mesh.m_Indices, GL_STATIC_DRAW);
        mesh.m_Handle = std::move(buffers);
    }
    return static_cast<GlBuffers&>(*mesh.m_Handle);
}

void GlBuffers::Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage)
{
    // The index buffer's binding belongs to the vertex array; the array buffer's does not and is
    // bound by hand.
    glBindVertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
}

void GlBuffers::Draw(std::size_t firstIndex, std::size_t indexCount) const
{
    // The offset is in bytes: index 6 starts at byte 24.
    glBindVertexArray(m_Layout);
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

void GlTexture::Bind(const Texture& texture, const GlSession& session)
{
    if (!texture.m_Handle || static_cast<GlTexture&>(*texture.m_Handle).m_Name.IsStale())
    {
        texture.m_Handle = std::make_unique<GlTexture>(session);
        // A new handle has no pixels yet, so the texture counts as changed whatever the flag said.
        texture.m_Changed = true;
    }
    glBindTexture(GL_TEXTURE_2D, static_cast<GlTexture&>(*texture.m_Handle).m_Name);
    if (!texture.m_Changed)
        return;
    texture.m_Changed = false;
    if (const Picture& picture = texture.GetPicture(); IsMask(picture))
        UploadMask(picture);
    else
        Upload(picture.m_Size, picture.m_Pixels.data());
    SetSampling(texture.m_Repeats, texture.m_Mipmaps);
    if (texture.m_Mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

GlTarget::GlTarget(const GlSession& session, Size2 size, int samples, const GlTarget* twin)
    : m_Size(size),
      m_Samples(samples),
      m_Frame(session, glGenFramebuffers, glDeleteFramebuffers),
      m_Texture(session, glGenTextures, glDeleteTextures),
      m_Colour(session, glGenRenderbuffers, glDeleteRenderbuffers),
      m_Depth(session, glGenRenderbuffers, glDeleteRenderbuffers)
{
    // Both the reading and the drawing target change here, so a caller has to bind the one it
    // draws into afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, m_Frame);
    if (twin && twin->Matches(size, samples))
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, twin->m_Depth);
    else
        Attach(GL_DEPTH_ATTACHMENT, m_Depth, GL_DEPTH_COMPONENT24);
    if (samples > 1)
    {
        Attach(GL_COLOR_ATTACHMENT0, m_Colour, GL_RGBA8);
        return;
    }
    BindAsTexture();
    Upload(size, nullptr);
    SetSampling(false, false);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);
}

void GlTarget::Attach(GLenum attachment, GLuint buffer, GLenum format) const
{
    // Asking for 8 samples where the card allows 4 gets 4, but m_Samples stays 8, so Matches still
    // agrees with the setting and the target is not rebuilt every frame.
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_Samples > 1 ? std::min(m_Samples, mostSamples) : 0, format,
                                     m_Size.x, m_Size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void GlTarget::BindForDrawing() const
{
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Frame);
    glViewport(0, 0, m_Size.x, m_Size.y);
}

void GlTarget::CopyTo(GLuint frame, const Rect& area) const
{
    // A multisampled source may only be copied to the same rectangle, which the overload for
    // targets sees to; a change of size is filtered.
    const Size2 min = area.min, max = area.max;
    BindForReading();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame);
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT,
                      max - min == m_Size ? GL_NEAREST : GL_LINEAR);
}
