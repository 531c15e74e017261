/*
 * Fits a tree of widgets to the screen, draws it and routes the pointer to it. Drawing, hit tests
 * and the lists of buttons and texts share one walk, ForEachShown, so what is hidden or faded out
 * can be neither seen nor pressed. Interact turns the pointer's state into Press, Hold and Release
 * on one held target, which stays held until the pointer lifts, a scroll view takes over or the
 * target stops being usable. The active canvases stand in one list in drawing order, and a hit
 * test searches them all.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/paint/Painter.h"

#include <utility>

namespace
{
constexpr float ModelRoom = 2000; // canvas units in front of the widgets, and behind them
constexpr float StillFinger = 8;  // canvas units by which a finger may drift and not have moved

std::vector<Canvas*> g_ActiveCanvases; // in drawing order

// What the widgets above an object leave of it.
struct Showing
{
    Rect clip{{0, 0}, Screen::Size()};
    float alpha = 1;
};

template <class T>
T* Enabled(const GameObject& object)
{
    T* component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

// Calls `visit(component, rectangle or null, showing)` for everything that shows, from back to front.
template <class Visit>
void ForEachShown(GameObject& object, const Visit& visit, Showing showing = {})
{
    // The object's own flag is enough: the walk comes from above, so an inactive parent has
    // already ended it for its children.
    if (!object.IsActiveSelf())
        return;
    // Groups multiply down the tree: 0.5 inside 0.5 shows at 0.25. At zero the whole branch is
    // skipped, which also takes it out of reach of the pointer.
    if (const auto* group = Enabled<CanvasGroup>(object))
        showing.alpha *= group->m_Alpha;
    if (showing.alpha <= 0)
        return;

    const auto* rect = object.GetComponent<RectTransform>();
    for (const auto& component : object.Components())
        if (component.get() != rect && component->IsEnabled())
            visit(*component, rect, showing);

    // Narrowed after the object's own components were visited, so a mask clips its children and
    // not the graphics beside it. Nested masks leave the part that they have in common.
    if (rect && Enabled<Mask>(object))
        showing.clip = Overlap(showing.clip, rect->ScreenRect());
    for (GameObject* child : object.Children())
        ForEachShown(*child, visit, showing);
}

// It would draw nothing, but still part the widgets round it into two batches.
bool IsIdleEffect(const Renderer& renderer)
{
    const auto* effect = dynamic_cast<const ParticleSystem*>(&renderer);
    return effect && effect->ParticleCount() == 0;
}

bool StopsPointer(const Component& component)
{
    // A graphic decides by its flag; a pointer target that is no graphic stops the pointer by
    // itself, so a button needs no picture to be pressed.
    const auto* graphic = dynamic_cast<const Graphic*>(&component);
    return graphic ? graphic->m_BlocksPointer : dynamic_cast<const PointerTarget*>(&component) != nullptr;
}

// A press on a widget that only blocks belongs to the target that it is part of.
PointerTarget* TargetOf(const Component* widget)
{
    // Looked up once: if the target found is not interactable the press is lost, and no target
    // further up gets it.
    auto* target = widget ? widget->Object().GetComponentInParent<PointerTarget>() : nullptr;
    return target && target->m_Interactable && target->IsActiveAndEnabled() ? target : nullptr;
}

// Whether a press on the pixel at its centre would reach it.
bool IsInReach(const PointerTarget& target)
{
    const auto* rect = target.Object().GetComponent<RectTransform>();
    // Comparing with the topmost widget's target rules out one that is covered or clipped at its
    // centre. A centre of (15.5, 40.5) is tested at (15, 40).
    return rect && TargetOf(Canvas::WidgetAt(glm::floor(rect->ScreenRect().Centre()))) == &target;
}
} // namespace

std::vector<Button*> Canvas::PressableButtons()
{
    std::vector<Button*> buttons;
    for (Canvas* canvas : g_ActiveCanvases)
        ForEachShown(canvas->Object(), [&](Component& component, const RectTransform*, const Showing&) {
            auto* button = dynamic_cast<Button*>(&component);
            if (button && IsInReach(*button))
                buttons.push_back(button);
        });
    return buttons;
}

std::vector<std::string> Canvas::VisibleTexts()
{
    std::vector<std::string> texts;
    for (Canvas* canvas : g_ActiveCanvases)
        ForEachShown(canvas->Object(), [&](Component& component, const RectTransform* rect, const Showing& showing) {
            const auto* text = dynamic_cast<Text*>(&component);
            // Text that is partly clipped still counts, with its whole string.
            if (text && rect && text->m_Colour.a > 0 && !text->GetText().empty() &&
                !IsEmpty(Overlap(rect->ScreenRect(), showing.clip)))
                texts.push_back(TextLayout::WithoutMarkup(text->GetText()));
        });
    return texts;
}

Component* Canvas::WidgetAt(Vec2 point)
{
    Component* topmost = nullptr;
    for (Canvas* canvas : g_ActiveCanvases)
        if (canvas->HearsPointer())
            ForEachShown(canvas->Object(), [&](Component& component, const RectTransform* rect,
                                               const Showing& showing) {
                // Later hits lie further in front, so each one replaces the last. The clip is
                // tested too, as a widget scrolled out from under its mask still has its rectangle
                // there.
                if (rect && StopsPointer(component) && showing.clip.Contains(point) && rect->ContainsScreenPoint(point))
                    topmost = &component;
            });
    return topmost;
}

void Canvas::FitToScreen()
{
    m_ScreenSize = Screen::Size();
    if (const auto* scaler = Object().GetComponent<CanvasScaler>())
    {
        // The smaller ratio keeps the whole reference area on the screen. A reference of 1080 x
        // 1920 on a screen of 1920 x 1080 gives 1.78 and 0.5625; with 0.5625 the canvas is about
        // 3413 x 1920 units.
        const Vec2 fit = Vec2(m_ScreenSize) / scaler->m_ReferenceResolution;
        m_PixelsPerUnit = std::min(fit.x, fit.y);
    }

    const Vec2 size = Vec2(m_ScreenSize) / m_PixelsPerUnit;
    auto* rect = Object().GetComponent<RectTransform>();
    (rect ? *rect : Object().AddComponent<RectTransform>()).SetSizeDelta(size);

    if (!m_Camera)
        return;
    m_Camera->m_Orthographic = true;
    // The orthographic size is half the height in view, so one canvas unit covers m_PixelsPerUnit
    // pixels for models as well.
    m_Camera->m_OrthographicSize = size.y / 2;
    // The camera is placed in the canvas's own plane, so the near distance is negative to take in
    // models on both sides of it.
    m_Camera->m_Near = -ModelRoom;
    m_Camera->m_Far = ModelRoom;
    m_Camera->Object().SetPosition(Object().Position());
}

Placement Canvas::PlacementOf(const GameObject& object) const
{
    const Mat4& world = object.WorldMatrix();
    // The canvas's position falls on the centre of the screen. At 0.5 pixels a unit on a screen
    // 1000 pixels wide, an object 100 units to its right has its origin at x = 550. The matrix's
    // first two columns carry rotation and scale.
    const Vec2 origin = Vec2(m_ScreenSize) / 2.0f + (Vec2(world[3]) - Vec2(Object().Position())) * m_PixelsPerUnit;
    return {origin, Vec2(world[0]) * m_PixelsPerUnit, Vec2(world[1]) * m_PixelsPerUnit};
}

void Canvas::OnEnable()
{
    const auto depth = [](const Canvas* canvas) { return canvas->m_Camera ? canvas->m_Camera->m_Depth : 0; };
    // Inserting after equal depths puts the canvas enabled last on top of its equals. A canvas
    // without a camera counts as depth 0.
    g_ActiveCanvases.insert(std::ranges::upper_bound(g_ActiveCanvases, depth(this), {}, depth), this);
    if (m_Camera)
        m_Camera->OnDrawInterface.Subscribe(this, &Canvas::Draw);
    FitToScreen();
}

void Canvas::OnDisable()
{
    std::erase(g_ActiveCanvases, this);
    if (m_Camera)
        m_Camera->OnDrawInterface.Unsubscribe(this);
}

void Canvas::Interact()
{
    // Before the pointer is handled, so that hit tests use the layout of the new size.
    if (m_ScreenSize != Screen::Size())
        FitToScreen();

    const Pointer& pointer = Input::RawPointer();
    // A hold also ends, without a click, when the input is captured or the target is disabled
    // under the finger; only a pointer that went up this time can count as on the target.
    if (pointer.wentDown)
        Press(pointer.position);
    else if (m_Held && pointer.isDown && HearsPointer() && m_Held->IsActiveAndEnabled())
        Hold(pointer.position);
    else if (m_Held)
        Release(pointer.wentUp && IsOnHeld(pointer.position));
}

void Canvas::Draw(DrawList& list)
{
    Painter painter(list);
    ForEachShown(Object(), [&](Component& component, const RectTransform* rect, const Showing& showing) {
        // One painter serves the whole walk, so clip and alpha are set afresh for each component.
        painter.m_Clip = showing.clip;
        painter.m_Alpha = showing.alpha;
        if (auto* graphic = dynamic_cast<Graphic*>(&component); graphic && rect)
        {
            painter.m_Placement = PlacementOf(component.Object());
            // Zero when an axis is scaled to nothing or both lie along one line; there is then no
            // surface to draw.
            if (painter.m_Placement.Area() != 0)
                graphic->Draw(painter, rect->LocalRect());
        }
        else if (auto* renderer = dynamic_cast<Renderer*>(&component); renderer && !IsIdleEffect(*renderer))
            painter.Model(*renderer);
    });
}

void Canvas::Press(Vec2 point)
{
    // Ends a press that is still held, so each target gets its Release before another gets its
    // Press.
    Release(false);
    PointerTarget* target = TargetOf(WidgetAt(point));
    // The hit test covers all canvases and each handles the same press, so only the one that the
    // target belongs to takes it.
    if (!target || target->Object().GetComponentInParent<Canvas>() != this)
        return;
    m_Held = target;
    m_PressPoint = point;
    target->Press(point);
}

void Canvas::Hold(Vec2 point)
{
    auto* view = m_Held->YieldsToScrolling() ? m_Held->Object().GetComponentInParent<ScrollView>() : nullptr;
    if (view && view->m_Interactable && view->IsActiveAndEnabled() && view->IsADrag(m_PressPoint, point))
    {
        // The button is let go without a click and the view takes over from the original press
        // point, so the distance already dragged is not lost. The Hold below then goes to the
        // view.
        Release(false);
        m_Held = view;
        view->Press(m_PressPoint);
    }
    m_Held->Hold(point);
}

// A finger that has kept still means what it landed on, even if an animation has carried that away since.
bool Canvas::IsOnHeld(Vec2 point) const
{
    // The tolerance scales with the canvas: at 0.5 pixels a unit, 8 units are 4 pixels.
    const bool keptStill = glm::distance(point, m_PressPoint) <= StillFinger * m_PixelsPerUnit;
    return TargetOf(WidgetAt(point)) == m_Held || (keptStill && IsInReach(*m_Held));
}

void Canvas::Release(bool onTarget)
{
    // Emptied before the call, so a handler that leads back here finds nothing held and cannot
    // release it twice.
    if (const Ref<PointerTarget> held = std::exchange(m_Held, nullptr))
        held->Release(onTarget);
}

bool Canvas::HearsPointer() const
{
    // A system overlay still hears the pointer while the input is captured; other canvases do not.
    return m_IsSystemOverlay || !Input::IsCaptured();
}
