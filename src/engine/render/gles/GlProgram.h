#pragma once

#include "engine/render/gles/GlName.h"

#include <string>
#include <string_view>

// A linked pair of shaders. GLSL that does not compile is a FatalError.
class GlProgram
{
public:
    GlProgram(const GlSession& session, std::string_view name, std::string_view vertex, std::string_view fragment);

    operator GLuint() const { return m_Name; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(m_Name, name); }
    bool IsStale() const { return m_Name.IsStale(); }

private:
    GlName m_Name;
};
