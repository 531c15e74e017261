#pragma once

#include "engine/render/Texture.h"

// Named values for a shader: "_Colour", "_Jersey_Main", "_MaterialTime".
class PropertyBlock
{
public:
    struct Property
    {
        std::string name;
        Vec4 value;
    };

    void SetColour(std::string_view name, Colour colour) { SetVector(name, colour.ToVec4()); }
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }
    void SetVector(std::string_view name, Vec4 value);
    const Vec4* Find(std::string_view name) const;
    const std::vector<Property>& All() const { return m_Properties; }

private:
    std::vector<Property> m_Properties;
};

// How a surface is coloured: GLSL that the back end wraps in its own placement, light and reflection.
//
//     struct Fragment
//     {
//         vec4 colour; // of the vertices
//         vec2 uv;
//         int paint;   // the paint slot
//         vec3 local;  // the position in the mesh, before any joint has moved it
//         vec3 world;
//         vec3 normal; // in the world
//         vec2 screen; // 0 to 1; not for a surface that runs per vertex
//     };
//
// `Texel(uv)` reads the material's texture (white without one) and `_Time.x` is the engine's clock in seconds. A
// property that nobody has set is zero, but "_Color" is white. Only what a surface reads is paid for. The alpha of a
// surface that reflects is the strength of its reflection. Share shaders: each is compiled once, and that takes
// milliseconds.
struct Shader
{
    enum class Blending
    {
        Opaque,
        Alpha,
        Additive,
        Premultiplied // the colour is already weighted, so that one surface can both cover and glow
    };

    std::string m_Name;
    std::string m_Surface;  // declares its properties as vec4 uniforms and defines `vec4 Surface(Fragment f)`
    std::string m_Displace; // optional: defines `vec3 Displace(vec3 position, vec2 uv)`
    Blending m_Blending = Blending::Opaque;
    bool m_Lit = true;
    bool m_Reflects = false; // shows the planar reflection
    bool m_TwoSided = false;
    bool m_PerVertex = false; // Surface runs at the vertices and is blended between them: far cheaper, but no patterns
    mutable std::unique_ptr<RenderHandle> m_Handle;
};

using SharedShader = std::shared_ptr<const Shader>;

// Vertex colour times "_Color" times the texture.
namespace Shaders
{
SharedShader Lit();
SharedShader Unlit();
SharedShader Translucent();
} // namespace Shaders

struct Material : PropertyBlock
{
    explicit Material(SharedShader shader, std::string name = {}) : m_Name(std::move(name)), m_Shader(std::move(shader))
    {
    }

    std::string m_Name;
    SharedShader m_Shader;
    SharedTexture m_Texture;
};

using SharedMaterial = std::shared_ptr<Material>;
