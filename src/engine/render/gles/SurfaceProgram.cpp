/*
 * Turns a game's shader text into GL programs and feeds them for drawing. The shader's own
 * functions are pasted between generated switches and two fixed stages, once for each combination
 * of features asked for. Of keeps these programs on the shader's handle and hands one out; Use
 * then binds it and loads what belongs to the pass, and SetProperties loads what belongs to the
 * draw. Use has to come first, since glUniform calls write to whichever program is bound.
 */
#include "engine/render/gles/SurfaceProgram.h"

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

#include <fmt/core.h>

#include <array>

namespace
{
constexpr float ReflectedHeight = 3.2f;
// _Time.x wraps, so a clock of 3601 reaches the shader as 1; a motion whose cycle does not divide
// the period evenly jumps at that point.
constexpr double ClockPeriod = 3600; // keeps a float precise

constexpr std::string_view Prelude = R"(
struct Fragment { vec4 colour; vec2 uv; int paint; vec3 local; vec3 world; vec3 normal; vec2 screen; };
uniform vec4 _Time;
uniform sampler2D uTexture;
vec4 Texel(vec2 uv) { return TEXTURED ? texture(uTexture, uv) : vec4(1); }
)";

// Light is worked out at the vertices: the models are smooth, and pixels are what costs.
constexpr std::string_view VertexStage = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
layout(location = 4) in vec2 aJointAndPaint;
uniform mat4 uViewProjection;
uniform mat4 uPlacements[JOINTS];
uniform vec4 uEye;
uniform vec3 uLight;
uniform float uFade;
out vec4 vColour, vLight;
out vec3 vLocal, vWorld, vNormal;
out vec2 vUv;
out float vFade;
flat out int vPaint;

vec4 Light(vec3 world, vec3 normal)
{
    vec3 ambient = mix(vec3(0.50, 0.45, 0.54), vec3(0.66, 0.68, 0.76), normal.y * 0.5 + 0.5);
    float key = smoothstep(-0.25, 0.95, dot(normal, uLight));
    float edge = 1.0 - clamp(dot(normal, normalize(uEye.xyz - world * uEye.w)), 0.0, 1.0);
    return vec4(ambient + vec3(0.48, 0.44, 0.35) * key, edge * edge * edge * (0.2 + 0.16 * normal.y));
}

void main()
{
    mat4 placement = uPlacements[JOINTS > 1 ? int(aJointAndPaint.x) : 0];
    vWorld = (placement * vec4(Displace(aPosition, aUv), 1)).xyz;
    vNormal = mat3(placement) * aNormal;
    vNormal *= inversesqrt(dot(vNormal, vNormal) + 1e-12);
    vLocal = aPosition;
    vUv = aUv;
    vPaint = int(aJointAndPaint.y);
    vColour = aColour;
    vLight = Light(vWorld, vNormal);
    vFade = 1.0 - vWorld.y * uFade;
#if PER_VERTEX
    vColour = Surface(Fragment(vColour, vUv, vPaint, vLocal, vWorld, vNormal, vec2(0)));
    if (LIT)
        vColour.rgb = vColour.rgb * vLight.rgb + vLight.a;
#endif
    gl_Position = uViewProjection * vec4(vWorld, 1);
})";

// The reflection image must already be multiplied by its alpha: with a surface alpha of 1 and an
// image alpha of 0.25, 75 percent of the surface stays and image.rgb is added whole. The opaque
// output scales alpha along with colour, so a mirrored pass writes that same form.
constexpr std::string_view FragmentStage = R"(
uniform sampler2D uReflection;
uniform vec2 uPixelSize;
in vec4 vColour, vLight;
in vec3 vLocal, vWorld, vNormal;
in vec2 vUv;
in float vFade;
flat in int vPaint;
out vec4 oColour;

void main()
{
    vec2 screen = gl_FragCoord.xy * uPixelSize;
#if PER_VERTEX
    vec4 colour = vColour;
#else
    vec4 colour = Surface(Fragment(vColour, vUv, vPaint, vLocal, vWorld, vNormal, screen));
    if (LIT)
        colour.rgb = colour.rgb * vLight.rgb + vLight.a;
#endif
    if (REFLECTING)
    {
        vec4 image = texture(uReflection, screen) * colour.a;
        colour.rgb = colour.rgb * (1.0 - image.a) + image.rgb;
    }
    oColour = OPAQUE ? vec4(colour.rgb, 1) * clamp(vFade, 0.0, 1.0) : colour;
})";

std::string Switches(const Shader& shader, SurfaceProgram::Features features)
{
    // The bools print as true or false, which suits an if in GLSL, but #if needs an integer, hence
    // {:d} for PER_VERTEX.
    return fmt::format("#define JOINTS {}\n#define TEXTURED {}\n#define REFLECTING {}\n#define LIT {}\n"
                       "#define OPAQUE {}\n#define PER_VERTEX {:d}\n{}",
                       features.jointed ? Renderer::MaxJoints : 1, features.textured, features.reflecting, shader.m_Lit,
                       shader.m_Blending == Shader::Blending::Opaque, shader.m_PerVertex, Prelude);
}

std::string VertexSource(const Shader& shader, SurfaceProgram::Features features)
{
    // Surface is pasted only into the stage that calls it, while the vertex stage calls Displace
    // in any case and so needs a default that leaves the point alone.
    return fmt::format("{}{}\n{}\n{}", Switches(shader, features), shader.m_PerVertex ? shader.m_Surface : "",
                       shader.m_Displace.empty() ? "vec3 Displace(vec3 p, vec2 uv) { return p; }" : shader.m_Displace,
                       VertexStage);
}

std::string FragmentSource(const Shader& shader, SurfaceProgram::Features features)
{
    return fmt::format("{}{}\n{}", Switches(shader, features), shader.m_PerVertex ? "" : shader.m_Surface,
                       FragmentStage);
}

// The programs of one shader, by their features.
struct Variants : RenderHandle
{
    GlSession session;
    std::array<std::optional<SurfaceProgram>, 8> programs;
};
} // namespace

SurfaceProgram::SurfaceProgram(const GlSession& session, const Shader& shader, Features features)
    : m_Program(session, shader.m_Name, VertexSource(shader, features), FragmentSource(shader, features)),
      m_ViewProjection(m_Program.Uniform("uViewProjection")),
      m_Placements(m_Program.Uniform("uPlacements")),
      m_Eye(m_Program.Uniform("uEye")),
      m_Light(m_Program.Uniform("uLight")),
      m_Fade(m_Program.Uniform("uFade")),
      m_Time(m_Program.Uniform("_Time")),
      m_PixelSize(m_Program.Uniform("uPixelSize"))
{
    glUseProgram(m_Program);
    glUniform1i(m_Program.Uniform("uReflection"), ReflectionUnit);

    GLint count = 0;
    glGetProgramiv(m_Program, GL_ACTIVE_UNIFORMS, &count);
    for (GLuint index = 0; index < GLuint(count); ++index)
    {
        std::array<char, 64> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_Program, index, GLsizei(name.size()), nullptr, &size, &type, name.data());
        const GLint location = m_Program.Uniform(name.data());
        // What is left after the engine's own two vec4 uniforms counts as a property of the
        // shader. Until a block sets it, _Color is all ones, so multiplying by it changes nothing,
        // and the others are zero.
        if (type == GL_FLOAT_VEC4 && location != m_Eye && location != m_Time)
            m_Properties.push_back({name.data(), location, Vec4(std::string_view(name.data()) == "_Color" ? 1 : 0)});
    }
}

SurfaceProgram& SurfaceProgram::Of(const Shader& shader, Features features, const GlSession& session)
{
    // Programs of an expired session cannot be used in the next, so the whole set is replaced. The
    // cast relies on nothing but Variants being put in a shader's handle.
    if (!shader.m_Handle || static_cast<Variants&>(*shader.m_Handle).session.expired())
        shader.m_Handle = std::make_unique<Variants>();
    auto& variants = static_cast<Variants&>(*shader.m_Handle);
    variants.session = session;
    // Each feature is one bit of the index: jointed and reflecting without a texture give 1 + 0 +
    // 4 = 5.
    auto& program = variants.programs[std::size_t(features.jointed + 2 * features.textured + 4 * features.reflecting)];
    return program ? *program : program.emplace(session, shader, features);
}

void SurfaceProgram::Use(const Viewpoint& view, std::span<const Mat4> placements) const
{
    glUseProgram(m_Program);
    glUniformMatrix4fv(m_ViewProjection, 1, GL_FALSE, &view.viewProjection[0].x);
    // There must be at least one placement, as the first is read here, and no more than the JOINTS
    // the program was built with: 1 unless it is jointed.
    glUniformMatrix4fv(m_Placements, GLsizei(placements.size()), GL_FALSE, &placements[0][0].x);
    glUniform4fv(m_Eye, 1, &view.eye.x);
    glUniform3fv(m_Light, 1, &view.light.x);
    glUniform1f(m_Fade, view.mirrored ? 1 / ReflectedHeight : 0);
    glUniform4f(m_Time, float(std::fmod(Time::SinceStart(), ClockPeriod)), 0, 0, 0);
    glUniform2f(m_PixelSize, 1 / float(Screen::Width()), 1 / float(Screen::Height()));
}

void SurfaceProgram::SetProperties(const PropertyBlock& material, const PropertyBlock& own) const
{
    for (const Property& property : m_Properties)
    {
        const Vec4* value = own.Find(property.name);
        if (!value)
            value = material.Find(property.name);
        // Written even when neither block has a value, since a uniform keeps what the previous
        // draw left in it.
        glUniform4fv(property.location, 1, value ? &value->x : &property.unset.x);
    }
}
