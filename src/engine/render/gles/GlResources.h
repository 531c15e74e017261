#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gles/GlName.h"

#include <span>

// Vertices and indices on the graphics card.
class GlBuffers : public RenderHandle
{
public:
    struct Attribute
    {
        int count;
        std::size_t offset;
        GLenum type = GL_FLOAT;
    };

    GlBuffers(const GlSession& session, std::size_t stride, std::initializer_list<Attribute> layout);
    explicit GlBuffers(const GlSession& session); // for the vertices of a mesh

    static const GlBuffers& Of(const Mesh& mesh, const GlSession& session); // uploads it on first use

    void Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage);
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    GlName m_Layout;
    GlName m_Vertices;
    GlName m_Indices;
};

// A texture on the graphics card.
class GlTexture : public RenderHandle
{
public:
    explicit GlTexture(const GlSession& session) : m_Name(session, glGenTextures, glDeleteTextures) {}

    static void Bind(const Texture& texture, const GlSession& session); // uploads it when it is new or changed

private:
    GlName m_Name;
};

// Colour and depth to draw into. One without anti-aliasing can be read as a texture.
class GlTarget
{
public:
    // It borrows the depth buffer of a `twin` that matches it, so what one draws spoils the other's depths.
    GlTarget(const GlSession& session, Size2 size, int samples, const GlTarget* twin = nullptr);

    bool Matches(Size2 size, int samples) const { return size == m_Size && samples == m_Samples; }
    void BindForDrawing() const;
    void BindForReading() const { glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Frame); }
    void BindAsTexture() const { glBindTexture(GL_TEXTURE_2D, m_Texture); }
    void CopyTo(GLuint frame, const Rect& area) const;
    void CopyTo(const GlTarget& target) const { CopyTo(target.m_Frame, {{}, m_Size}); }
    Size2 Size() const { return m_Size; }

private:
    void Attach(GLenum attachment, GLuint buffer, GLenum format) const;

    Size2 m_Size;
    int m_Samples;
    GlName m_Frame;
    GlName m_Texture;
    GlName m_Colour;
    GlName m_Depth;
};
