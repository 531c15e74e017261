/*
 * Draws queued models in the order given. A model with a mesh is drawn on its own from buffers on
 * the card; neighbours without one that share a material are gathered into one batch of triangles,
 * flushed when a mesh or another material comes up. Begin has to run before Draw, as it sets the
 * camera and view for the draws that follow and the depth test that flat painting switches off.
 */
#include "engine/render/gles/ModelPainter.h"

#include <utility>

namespace
{
void SetSwitch(GLenum feature, bool on)
{
    (on ? glEnable : glDisable)(feature);
}

void SetBlending(Shader::Blending blending)
{
    SetSwitch(GL_BLEND, blending != Shader::Blending::Opaque);
    // Blended surfaces are tested against depths but write none, so they do not hide what is drawn
    // behind them later.
    glDepthMask(blending == Shader::Blending::Opaque);
    glBlendFunc(blending == Shader::Blending::Premultiplied ? GL_ONE : GL_SRC_ALPHA,
                blending == Shader::Blending::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}
} // namespace

void ModelPainter::Begin(const Camera& camera, const Viewpoint& view)
{
    m_Camera = &camera;
    m_View = view;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
}

void ModelPainter::Draw(const std::vector<RenderQueue::Item>& items)
{
    for (const RenderQueue::Item& item : items)
    {
        const Renderer& renderer = *item.renderer;
        // A mesh flushes the batch too, or the gathered triangles would fall behind it in the
        // sorted order.
        if (renderer.m_Mesh || renderer.m_Material.get() != m_BatchMaterial)
            DrawBatch();
        if (renderer.m_Mesh)
            DrawMesh(renderer);
        else
        {
            m_BatchMaterial = renderer.m_Material.get();
            renderer.AppendTriangles(m_Batch, *m_Camera);
        }
    }
    DrawBatch();
}

void ModelPainter::DrawMesh(const Renderer& renderer)
{
    const bool jointed = !renderer.m_Joints.empty();
    const Mesh& mesh = *renderer.m_Mesh;
    m_Placements.resize(jointed ? std::min<std::size_t>(mesh.JointBounds().size(), Renderer::MaxJoints) : 1);
    bool insideOut = false;
    for (std::size_t joint = 0; joint < m_Placements.size(); ++joint)
    {
        const Mat4* placement = renderer.Placement(joint);
        // A joint without a placement gets a zero matrix, which collapses its vertices into one
        // point.
        const Mat4& matrix = m_Placements[joint] = placement ? *placement : Mat4(0);
        // A negative determinant means a mirroring scale, which reverses the winding.
        if (placement)
            insideOut = dot(cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0;
    }
    // Two reversals cancel out: a mirrored model in a mirrored view is clockwise again, like a
    // plain one in a plain view.
    glFrontFace(insideOut == m_View.mirrored ? GL_CW : GL_CCW);
    Apply(*renderer.m_Material, renderer.m_Properties, jointed);
    GlBuffers::Of(mesh, m_Session).Draw(0, mesh.m_Indices.size());
    ++m_DrawCalls;
}

void ModelPainter::DrawBatch()
{
    // The material is reset along with the batch, so a flush with nothing gathered draws nothing.
    if (const Material* material = std::exchange(m_BatchMaterial, nullptr))
        DrawInWorld(m_Batch, *material);
    m_Batch.m_Vertices.clear();
    m_Batch.m_Indices.clear();
}

void ModelPainter::DrawInWorld(const Mesh& triangles, const Material& material)
{
    if (triangles.m_Indices.empty())
        return;
    // The vertices are in world space already, so one placement serves them all.
    m_Placements.assign(1, Mat4());
    glFrontFace(GL_CW);
    Apply(material, {}, false);
    m_Stream.Fill(as_bytes(std::span(triangles.m_Vertices)), triangles.m_Indices, GL_STREAM_DRAW);
    m_Stream.Draw(0, triangles.m_Indices.size());
    ++m_DrawCalls;
}

// Draws a triangle without area: drivers finish a program only when it is first drawn with.
bool ModelPainter::WarmUp(const Renderer& renderer, int samples)
{
    constexpr std::size_t ManyVertices = 2000; // fewer are uploaded in no time, and many such are never shown
    const Mesh* mesh = renderer.m_Mesh.get();
    const bool uploads = mesh && !mesh->m_Handle && mesh->m_Vertices.size() >= ManyVertices;
    if (uploads)
        GlBuffers::Of(*mesh, m_Session);

    const bool jointed = !renderer.m_Joints.empty();
    // Marks the program while asking, so the next renderer that shares it skips the draw.
    if (std::exchange(ProgramFor(*renderer.m_Material, jointed).m_WarmForSamples, samples) == samples)
        return uploads;
    const Vertex vertex;
    // Three equal indices use the one vertex for each corner, hence no area.
    const std::uint32_t indices[3]{};
    m_Placements.assign(1, Mat4());
    Apply(*renderer.m_Material, {}, jointed);
    m_Stream.Fill(as_bytes(std::span(&vertex, 1)), indices, GL_STREAM_DRAW);
    m_Stream.Draw(0, 3);
    return true;
}

SurfaceProgram& ModelPainter::ProgramFor(const Material& material, bool jointed) const
{
    // The same material can get another program in a mirrored view, since reflections are switched
    // off there.
    const Shader& shader = *material.m_Shader;
    return SurfaceProgram::Of(
        shader, {jointed, material.m_Texture != nullptr, shader.m_Reflects && m_View.seesReflection}, m_Session);
}

void ModelPainter::Apply(const Material& material, const PropertyBlock& own, bool jointed)
{
    const SurfaceProgram& program = ProgramFor(material, jointed);
    program.Use(m_View, m_Placements);
    program.SetProperties(material, own);
    if (material.m_Texture)
        GlTexture::Bind(*material.m_Texture, m_Session);
    // Set for every draw, as flat batches between models change both culling and blending.
    SetSwitch(GL_CULL_FACE, !material.m_Shader->m_TwoSided);
    SetBlending(material.m_Shader->m_Blending);
}
