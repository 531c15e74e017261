/*
 * Renders a frame off screen and copies it to the window when asked. Draw first collects the
 * widgets of every camera, as these tell which cameras are hidden and how many model passes are to
 * come; only then does it begin the targets and go from camera to camera. A scene is gathered into
 * sorted queues, then its reflection is drawn if a visible surface shows it, then the scene
 * itself. Widgets follow batch by batch, with their models among them. Scenes and widgets share a
 * queue, so each use begins it afresh.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/ShadowPatches.h"
#include "engine/render/gles/FlatPainter.h"
#include "engine/render/gles/FrameTargets.h"
#include "engine/render/gles/ModelPainter.h"
#include "engine/scene/Scene.h"

namespace
{
// The key light keeps to the viewer's upper left, so that no camera looks at the dark side of a figure.
Viewpoint ViewFrom(const Camera& camera)
{
    const Quat turn = camera.Object().Rotation();
    const Vec3 right = turn * Vec3(1, 0, 0), forward = turn * Vec3(0, 0, 1);
    // The eye's w is 1 for a position and 0 for a direction, which an orthographic camera has in
    // place of one. For an unturned camera the light is (-0.55, 0.55, -0.65) before it is
    // normalized.
    return {.viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix(),
            .eye = camera.m_Orthographic ? Vec4(-forward, 0) : Vec4(camera.Object().Position(), 1),
            .light = normalize(Vec3(0, 0.55f, 0) - 0.55f * right - 0.65f * forward)};
}

Viewpoint MirroredInFloor(Viewpoint view)
{
    // Negating the column that multiplies world y projects a point at height 2 as if it were at
    // -2. This also reverses the winding of triangles, which the flag tells the painter.
    view.viewProjection[1] *= -1;
    view.eye.y *= -1;
    view.mirrored = true;
    return view;
}

bool Sees(const Camera& camera, const Renderer& renderer)
{
    // Models on the UI layer are left out even if the camera's mask has them; DrawAmongWidgets
    // makes no such check, so a draw list can still bring them.
    return renderer.m_Material &&
           (camera.m_LayerMask & ~Layer::Mask(Layer::UI) & Layer::Mask(renderer.Object().m_Layer));
}

bool SeesAnything(const Camera& camera)
{
    return std::ranges::any_of(Renderer::All(), [&](const Renderer* renderer) { return Sees(camera, *renderer); });
}

int CountModelGroups(const DrawList& list)
{
    return int(
        std::ranges::count_if(list.m_Batches, [](const DrawList::Batch& batch) { return batch.modelCount > 0; }));
}

void Clear(GLbitfield buffers, Colour colour = {})
{
    // glClear obeys the depth mask, which translucent models leave off.
    glDepthMask(GL_TRUE);
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    glClear(buffers);
}

// The pixels that the opaque models of a queue can touch.
Rect Footprint(const Camera& camera, const RenderQueue& queue)
{
    const Vec2 screen = Screen::Size();
    // With perspective, corners behind the eye have no useful place on the screen, so the whole of
    // it is taken.
    if (!camera.m_Orthographic)
        return {{}, screen};
    Bounds all;
    for (const RenderQueue::Item& item : queue.m_Opaque)
        all.Include(item.bounds);
    all = all.Transformed(camera.ProjectionMatrix() * camera.ViewMatrix());
    // Clip space runs from -1 to 1: on a screen 800 wide, -0.5 to 0.5 becomes 200 to 600. An empty
    // rectangle keeps EndModelPass from smoothing anything.
    return all.IsEmpty() ? Rect()
                         : Rect{(Vec2(all.min) + 1.0f) * screen / 2.0f, (Vec2(all.max) + 1.0f) * screen / 2.0f};
}

// The OpenGL ES 3.0 back end. Each camera draws its reflection, its scene and then its canvas.
class GlesGraphics final : public Graphics
{
public:
    void Draw() override;
    void Present(const Rect& viewport) override;
    Picture ReadPixels() override;
    int DrawCalls() const override { return m_Models.m_DrawCalls + m_Flats.m_DrawCalls + m_Targets.DrawCalls(); }

private:
    std::size_t CollectInterfaces(const std::vector<Camera*>& cameras);
    void DrawScene(const Camera& camera);
    void Gather(const Camera& camera, const Viewpoint& view, bool withReflection);
    void DrawReflection(const Camera& camera, const Viewpoint& view);
    void DrawInterface(const Camera& camera, const DrawList& list);
    void DrawAmongWidgets(const Camera& camera, std::span<Renderer* const> models);
    void WarmUp();

    // Only its lifetime matters. Declared first, it is destroyed last, so the members below can
    // still delete their objects, while handles kept by meshes turn stale and delete nothing.
    std::shared_ptr<const void> m_Session = std::make_shared<char>();
    ModelPainter m_Models{m_Session};
    FlatPainter m_Flats{m_Session};
    FrameTargets m_Targets{m_Session};
    RenderQueue m_Queue, m_Reflected;
    ShadowPatches m_Shadows;
    std::vector<DrawList> m_Interfaces;    // one a camera
    std::pair<std::string, int> m_WarmFor; // the scene and the samples
    std::vector<Ref<Renderer>> m_Cold;
};

void GlesGraphics::Draw()
{
    const std::vector<Camera*>& cameras = Camera::InDrawingOrder();
    const std::size_t first = CollectInterfaces(cameras);
    // The same test serves for counting and for drawing. It ignores the view, and DrawScene ends
    // its pass even if no model is in sight, so the count stays right.
    const auto showsScene = [&](std::size_t i) { return !m_Interfaces[i].m_CoversScreen && SeesAnything(*cameras[i]); };
    int modelPasses = 0;
    for (std::size_t i = first; i < cameras.size(); ++i)
        modelPasses += showsScene(i) + CountModelGroups(m_Interfaces[i]);

    m_Targets.BeginFrame(modelPasses, !cameras.empty() && showsScene(first));
    m_Models.m_DrawCalls = m_Flats.m_DrawCalls = 0;
    // The target may still hold an older frame; a first camera with a background clears it by
    // itself.
    if (cameras.empty() || !cameras[first]->m_Background)
        Clear(GL_COLOR_BUFFER_BIT, Black);
    for (std::size_t i = first; i < cameras.size(); ++i)
    {
        const Camera& camera = *cameras[i];
        if (showsScene(i))
            DrawScene(camera);
        else if (camera.m_Background)
            Clear(GL_COLOR_BUFFER_BIT, *camera.m_Background);
        DrawInterface(camera, m_Interfaces[i]);
    }
}

// Answers the first camera of which anything can be seen.
std::size_t GlesGraphics::CollectInterfaces(const std::vector<Camera*>& cameras)
{
    std::size_t first = 0;
    m_Interfaces.resize(cameras.size());
    // Hidden cameras are asked too, since only the lists tell what covers the screen. The last one
    // that does wins: if the second of three covers it, the answer is 1.
    for (std::size_t i = 0; i < cameras.size(); ++i)
    {
        m_Interfaces[i].Clear();
        cameras[i]->OnDrawInterface.Raise(m_Interfaces[i]);
        if (m_Interfaces[i].m_CoversScreen)
            first = i;
    }
    return first;
}

void GlesGraphics::Present(const Rect& viewport)
{
    // Black stays around the viewport, and everywhere while no frame has been drawn.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    Clear(GL_COLOR_BUFFER_BIT, Black);
    if (const GlTarget* finished = m_Targets.Finished())
        finished->CopyTo(0, viewport);
}

Picture GlesGraphics::ReadPixels()
{
    const GlTarget* finished = m_Targets.Finished();
    if (!finished)
        return Picture(Screen::Size(), Black);
    Picture picture(finished->Size());
    const Size2 size = picture.m_Size;
    finished->BindForReading();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.m_Pixels.data());

    // OpenGL delivers the bottom row first. Of five rows, 0 and 4 change places, then 1 and 3, and
    // the middle one stays.
    const auto row = [&](int y) { return picture.m_Pixels.begin() + 4 * size.x * y; };
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    // Blending can leave partial alphas in the target, which would make the picture see-through.
    for (std::size_t alpha = 3; alpha < picture.m_Pixels.size(); alpha += 4)
        picture.m_Pixels[alpha] = 255;
    return picture;
}

void GlesGraphics::DrawScene(const Camera& camera)
{
    Viewpoint view = ViewFrom(camera);
    const bool withReflection = PlanarReflection::IsWanted() && Screen::Quality().m_ReflectionScale > 0;
    // Gathering comes first, as only the culled queue tells whether a reflecting surface is in
    // sight and the reflection is worth drawing.
    Gather(camera, view, withReflection);
    view.seesReflection = withReflection && std::ranges::any_of(m_Queue.m_Opaque, [](const RenderQueue::Item& item) {
                              return item.renderer->m_Material->m_Shader->m_Reflects;
                          });
    if (view.seesReflection)
        DrawReflection(camera, view);

    Clear(GL_DEPTH_BUFFER_BIT | (camera.m_Background ? GL_COLOR_BUFFER_BIT : 0), camera.m_Background.value_or(Black));
    m_Models.Begin(camera, view);
    m_Models.Draw(m_Queue.m_Opaque);
    m_Models.DrawInWorld(m_Shadows.GetMesh(), m_Shadows.GetMaterial());
    m_Models.Draw(m_Queue.m_Translucent);
    // Runs while the frame's target is still bound, since programs are readied for its number of
    // samples.
    WarmUp();
    m_Targets.EndModelPass({{}, Screen::Size()});
}

void GlesGraphics::Gather(const Camera& camera, const Viewpoint& view, bool withReflection)
{
    const Frustum frustum(view.viewProjection);
    const Frustum mirror(MirroredInFloor(view).viewProjection);
    m_Queue.Begin(camera);
    m_Reflected.Begin(camera);
    m_Shadows.Clear();
    for (const Renderer* renderer : Renderer::All())
    {
        if (!Sees(camera, *renderer))
            continue;
        const Bounds bounds = renderer->WorldBounds();
        // A renderer without a mesh is queued wherever it is, as its triangles are made only when
        // it is drawn.
        if (!renderer->m_Mesh || frustum.Touches(bounds))
            m_Queue.Add(*renderer, bounds);
        if (withReflection && renderer->m_ShowsInReflections && mirror.Touches(bounds))
            m_Reflected.Add(*renderer, bounds);
        // The wider reach keeps the shadow of a model just outside the view.
        if (Screen::Quality().m_Shadows && renderer->m_CastsShadows && frustum.Touches(bounds, ShadowPatches::Reach) &&
            renderer->m_Material->m_Shader->m_Blending == Shader::Blending::Opaque)
            m_Shadows.Add(*renderer);
    }
    m_Queue.Sort();
    m_Reflected.Sort();
}

void GlesGraphics::DrawReflection(const Camera& camera, const Viewpoint& view)
{
    const GlTarget& reflection = m_Targets.Reflection();
    reflection.BindForDrawing();
    Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Viewpoint mirrored = MirroredInFloor(view);
    // Reading the reflection while drawing into it would be undefined.
    mirrored.seesReflection = false;
    m_Models.Begin(camera, mirrored);
    m_Models.Draw(m_Reflected.m_Opaque);

    // This also restores the viewport, which the reflection's size changed. Unit 0 is made active
    // again below, since GlTexture::Bind uses whichever unit is active.
    m_Targets.Bind();
    glActiveTexture(GL_TEXTURE0 + SurfaceProgram::ReflectionUnit);
    reflection.BindAsTexture();
    glActiveTexture(GL_TEXTURE0);
}

void GlesGraphics::DrawInterface(const Camera& camera, const DrawList& list)
{
    if (!list.m_Indices.empty())
        m_Flats.Upload(list);

    // Each group of models gets a nearer slice of the depth range than the one before: one clear serves them all.
    const int groups = CountModelGroups(list);
    // Done before a batch sets its clip, which would limit the clear.
    if (groups > 0)
        Clear(GL_DEPTH_BUFFER_BIT);
    for (int slice = groups; const DrawList::Batch& batch : list.m_Batches)
    {
        // Set again for each batch, since EndModelPass drops it.
        FrameTargets::Clip(batch.clip);
        if (batch.indexCount > 0)
            m_Flats.Draw(batch);
        if (batch.modelCount == 0)
            continue;
        --slice;
        // Of 3 groups the first gets 2/3 to 1 and the last 0 to 1/3, so a later group passes the
        // depth test against the earlier ones.
        glDepthRangef(float(slice) / float(groups), float(slice + 1) / float(groups));
        DrawAmongWidgets(camera, std::span(list.m_Models).subspan(batch.firstModel, batch.modelCount));
    }
    glDepthRangef(0, 1);
    glDisable(GL_SCISSOR_TEST);
}

void GlesGraphics::DrawAmongWidgets(const Camera& camera, std::span<Renderer* const> models)
{
    const Viewpoint view = ViewFrom(camera);
    const Frustum frustum(view.viewProjection);
    m_Queue.Begin(camera);
    for (const Renderer* model : models)
        if (const Bounds bounds = model->WorldBounds();
            model->m_Material && (!model->m_Mesh || frustum.Touches(bounds)))
            m_Queue.Add(*model, bounds);
    m_Queue.Sort();
    m_Models.Begin(camera, view);
    m_Models.Draw(m_Queue.m_Opaque);
    m_Models.Draw(m_Queue.m_Translucent);
    // Needed even with nothing queued, since BeginFrame was told of this pass.
    m_Targets.EndModelPass(Footprint(camera, m_Queue));
}

// Readies the scene's programs and big meshes, shown or not, one a frame, so that none is first built in a level.
void GlesGraphics::WarmUp()
{
    const int samples = Screen::Quality().m_Samples;
    if (m_WarmFor.first != Scene::Current() || m_WarmFor.second != samples)
    {
        m_WarmFor = {Scene::Current(), samples};
        for (GameObject* root : Scene::Roots())
            std::ranges::copy(root->GetComponentsInChildren<Renderer>(), back_inserter(m_Cold));
    }
    if (m_Cold.empty())
        return;
    // The first piece of work ends the loop, while renderers that need none are passed over. The
    // entry that did the work is removed as well; one may be null if its renderer is gone by now.
    for (bool worked = false; !worked && !m_Cold.empty(); m_Cold.pop_back())
        if (const Renderer* renderer = m_Cold.back(); renderer && renderer->m_Material)
            worked = m_Models.WarmUp(*renderer, samples);
    if (m_Cold.empty())
        glReleaseShaderCompiler(); // megabytes; it comes back by itself if it is needed again
}
} // namespace

std::unique_ptr<Graphics> CreateGlesGraphics()
{
    // The members create OpenGL objects at once, so a context has to be current.
    return std::make_unique<GlesGraphics>();
}
