#pragma once

#include "engine/render/Material.h"
#include "engine/render/gles/GlProgram.h"

#include <span>

// Where a pass looks from.
struct Viewpoint
{
    Mat4 viewProjection;
    Vec4 eye; // a point, or with w = 0 the direction towards an orthographic camera
    Vec3 light;
    bool mirrored = false; // draws the reflection, which fades with height
    bool seesReflection = false;
};

// A game's shader, wrapped in placement, light and reflection.
class SurfaceProgram
{
public:
    // What a draw does without is compiled out.
    struct Features
    {
        bool jointed = false;
        bool textured = false;
        bool reflecting = false;
    };

    static constexpr int ReflectionUnit = 1;

    SurfaceProgram(const GlSession& session, const Shader& shader, Features features);

    static SurfaceProgram& Of(const Shader& shader, Features features, const GlSession& session); // built on first use

    void Use(const Viewpoint& view, std::span<const Mat4> placements) const;
    void SetProperties(const PropertyBlock& material, const PropertyBlock& own) const;

    int m_WarmForSamples = 0; // see GlesGraphics::WarmUp

private:
    struct Property
    {
        std::string name;
        GLint location;
        Vec4 unset;
    };

    GlProgram m_Program;
    GLint m_ViewProjection, m_Placements, m_Eye, m_Light, m_Fade, m_Time, m_PixelSize;
    std::vector<Property> m_Properties;
};
