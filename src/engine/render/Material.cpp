/*
 * Makes three stock shaders that share one surface and differ in name, blending and light, and
 * keeps a material's properties in a plain list that is searched by name from the front.
 */
#include "engine/render/Material.h"

namespace
{
SharedShader Standard(std::string name, Shader::Blending blending, bool lit)
{
    return std::make_shared<Shader>(
        Shader{.m_Name = std::move(name),
               .m_Surface = "uniform vec4 _Color; vec4 Surface(Fragment f) { return f.colour * _Color * Texel(f.uv); }",
               .m_Blending = blending,
               .m_Lit = lit,
               .m_TwoSided = blending != Shader::Blending::Opaque});
}
} // namespace

void PropertyBlock::SetVector(std::string_view name, Vec4 value)
{
    const auto found = std::ranges::find(m_Properties, name, &Property::name);
    if (found == m_Properties.end())
        m_Properties.push_back({std::string(name), value});
    else
        found->value = value;
}

const Vec4* PropertyBlock::Find(std::string_view name) const
{
    const auto found = std::ranges::find(m_Properties, name, &Property::name);
    // The pointer reaches into the vector, so a later SetVector that adds a new name may leave it
    // dangling.
    return found == m_Properties.end() ? nullptr : &found->value;
}

SharedShader Shaders::Lit()
{
    // The static is made on the first call, so that every caller shares one Shader and its
    // m_Handle.
    static const SharedShader shader = Standard("Lit", Shader::Blending::Opaque, true);
    return shader;
}

SharedShader Shaders::Unlit()
{
    static const SharedShader shader = Standard("Unlit", Shader::Blending::Opaque, false);
    return shader;
}

SharedShader Shaders::Translucent()
{
    static const SharedShader shader = Standard("Translucent", Shader::Blending::Alpha, false);
    return shader;
}
