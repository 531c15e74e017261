/*
 * Builds a program from two stages: each is compiled and checked, then the pair is linked, checked
 * and stripped of its shader objects. A failed check throws with the driver's log, and m_Name,
 * already built by then, deletes the program on the way out.
 */
#include "engine/render/gles/GlProgram.h"

#include "engine/storage/Tables.h"

#include <fmt/core.h>

#include <array>

namespace
{
template <class GetStatus, class GetLog>
void Check(GLuint object, GLenum question, GetStatus getStatus, GetLog getLog, std::string_view name)
{
    GLint succeeded = GL_FALSE;
    getStatus(object, question, &succeeded);
    if (succeeded)
        return;
    // A longer log is cut off after 511 characters and a closing zero.
    std::array<char, 512> log{};
    getLog(object, GLsizei(log.size()), nullptr, log.data());
    throw FatalError(fmt::format("the shader \"{}\" does not build: {}", name, log.data()));
}

void AttachStage(GLuint program, GLenum stage, std::string_view source, std::string_view name)
{
    // The version has to be on the first line of the source, so stages are written without one.
    const std::string whole = fmt::format("#version 300 es\nprecision highp float;\nprecision highp int;\n{}", source);
    const char* text = whole.c_str();
    // Attached and marked for deletion before it compiles, so a throwing Check leaves no shader
    // behind.
    const GLuint shader = glCreateShader(stage);
    glAttachShader(program, shader);
    glDeleteShader(shader); // it lives on while it is attached
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, name);
}

// A linked program no longer needs them, and they hold far more memory than it does.
void DropStages(GLuint program)
{
    // Each stage was already marked for deletion, so detaching it frees it.
    std::array<GLuint, 2> stages{};
    glGetAttachedShaders(program, GLsizei(stages.size()), nullptr, stages.data());
    for (const GLuint stage : stages)
        glDetachShader(program, stage);
}
} // namespace

GlProgram::GlProgram(const GlSession& session, std::string_view name, std::string_view vertex,
                     std::string_view fragment)
    : m_Name(
          session, [](GLsizei, GLuint* program) { *program = glCreateProgram(); },
          [](GLsizei, const GLuint* program) { glDeleteProgram(*program); })
{
    AttachStage(m_Name, GL_VERTEX_SHADER, vertex, name);
    AttachStage(m_Name, GL_FRAGMENT_SHADER, fragment, name);
    glLinkProgram(m_Name);
    Check(m_Name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, name);
    DropStages(m_Name);
}
