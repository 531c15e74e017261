#pragma once

#include <GLES3/gl3.h>

#include <memory>

// Lives as long as the back end. Meshes and shaders may outlive it, and what they kept from it is then stale.
using GlSession = std::weak_ptr<const void>;

// Owns one OpenGL object.
class GlName
{
public:
    using Generate = void (*)(GLsizei, GLuint*);
    using Delete = void (*)(GLsizei, const GLuint*);

    GlName(GlSession session, Generate generate, Delete release) : m_Session(std::move(session)), m_Release(release)
    {
        generate(1, &m_Name);
    }
    GlName(const GlName&) = delete;
    ~GlName()
    {
        if (!IsStale())
            m_Release(1, &m_Name);
    }

    operator GLuint() const { return m_Name; }
    bool IsStale() const { return m_Session.expired(); }

private:
    GlSession m_Session;
    Delete m_Release;
    GLuint m_Name = 0;
};
