#pragma once

#include "engine/render/RenderQueue.h"
#include "engine/render/gles/GlResources.h"
#include "engine/render/gles/SurfaceProgram.h"

// Draws renderers into whatever target is bound.
class ModelPainter
{
public:
    explicit ModelPainter(const GlSession& session) : m_Session(session), m_Stream(session) {}

    void Begin(const Camera& camera, const Viewpoint& view);
    void Draw(const std::vector<RenderQueue::Item>& items);
    void DrawInWorld(const Mesh& triangles, const Material& material); // a mesh that lasts one frame
    bool WarmUp(const Renderer& renderer, int samples);                // false when there was nothing left to do

    int m_DrawCalls = 0;

private:
    void DrawMesh(const Renderer& renderer);
    void DrawBatch();
    SurfaceProgram& ProgramFor(const Material& material, bool jointed) const;
    void Apply(const Material& material, const PropertyBlock& own, bool jointed);

    GlSession m_Session;
    GlBuffers m_Stream;
    const Camera* m_Camera = nullptr;
    Viewpoint m_View;
    std::vector<Mat4> m_Placements;
    Mesh m_Batch;
    const Material* m_BatchMaterial = nullptr;
};
