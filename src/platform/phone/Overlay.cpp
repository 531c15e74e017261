/*
 * Shows system sheets one at a time over the game. Show puts a sheet at the end of a queue, and
 * only the front one has a view; a pressed button, the Back key or Close takes it out and brings
 * up the next. Input is captured when a view is made and released by a late update that finds
 * none. Only Show makes the queue; the other calls do nothing or answer empty without it.
 */
#include "platform/phone/Overlay.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/phone/SheetView.h"

#include <deque>
#include <utility>

namespace
{
constexpr int OverlayLayer = 31;
constexpr int OverEveryCamera = 1000;

// Keeps the sheets in line and shows the first. It is made when the first sheet is asked for, and ends with the world.
class SheetQueue : public Component
{
public:
    struct Entry
    {
        Overlay::SheetId id;
        Overlay::Sheet sheet;
    };

    static inline Ref<SheetQueue> m_Instance;

    static SheetQueue& Get()
    {
        if (!m_Instance)
            Instantiate(Build);
        return *m_Instance;
    }

    static const Entry* Showing()
    {
        // A view exists only for the front entry, so front is never asked of an empty queue here.
        return m_Instance && m_Instance->m_View ? &m_Instance->m_Entries.front() : nullptr;
    }

    Overlay::SheetId Add(Overlay::Sheet sheet)
    {
        m_Entries.push_back({++m_LastId, std::move(sheet)});
        ShowFirst();
        return m_LastId;
    }

    void Remove(Overlay::SheetId id)
    {
        // The view goes before its entry: once that is erased, the front is another sheet and
        // IsShowing no longer matches. Clearing m_View also lets ShowFirst build the next view.
        // The id of a waiting sheet only takes it out of the line.
        if (Overlay::IsShowing(id))
            DestroyImmediate(&std::exchange(m_View, nullptr)->Object());
        std::erase_if(m_Entries, [id](const Entry& entry) { return entry.id == id; });
        ShowFirst();
    }

    void SetFootnote(Overlay::SheetId id, std::string_view footnote)
    {
        const auto entry = std::ranges::find(m_Entries, id, &Entry::id);
        if (entry != m_Entries.end())
            entry->sheet.footnote = footnote;
        if (Overlay::IsShowing(id))
            m_View->SetFootnote(footnote);
    }

private:
    static void Build(GameObject& root)
    {
        root.m_Name = "SystemOverlay";
        root.m_Layer = OverlayLayer;
        Scene::KeepAcrossLoads(root);

        auto& camera = root.AddChild("Camera").AddComponent<Camera>();
        camera.m_LayerMask = Layer::Mask(OverlayLayer);
        camera.m_Depth = OverEveryCamera;

        GameObject& screen = root.AddChild("Canvas");
        screen.AddComponent<CanvasScaler>();
        auto& canvas = screen.AddComponent<Canvas>();
        canvas.m_Camera = camera;
        canvas.m_IsSystemOverlay = true;
        m_Instance = screen.AddComponent<SheetQueue>();
    }

    void ShowFirst()
    {
        if (m_View || m_Entries.empty())
            return;
        const Scene::BuildScope wakeTogether;
        m_View = Object().AddChild("Sheet").AddComponent<SheetView>(m_Entries.front().sheet);
        m_View->OnChosen.Subscribe(this, &SheetQueue::Choose);
        Input::SetCaptured(true);
    }

    // Taken by value, because Remove destroys the entry whose button holds the function. The
    // action runs last, when the next sheet is already up, so it may itself call Show or Close.
    void Choose(std::function<void()> action)
    {
        Remove(m_Entries.front().id);
        if (action)
            action();
    }

    void Update() override
    {
        if (!m_View || !Input::RawKeyWentDown(Key::Back))
            return;
        const auto& buttons = m_Entries.front().sheet.buttons;
        if (const auto back = std::ranges::find_if(buttons, &Overlay::Action::answersBackKey); back != buttons.end())
            Choose(back->onPress);
    }

    // Only now, so that the press that closed the last sheet does not reach the game as well.
    void LateUpdate() override
    {
        if (!m_View)
            Input::SetCaptured(false);
    }

    // A deque leaves its elements in place when one is added at the back, so an Entry pointer from
    // Showing outlives an Add but may not outlive a Remove.
    std::deque<Entry> m_Entries;
    Ref<SheetView> m_View; // of the first entry
    Overlay::SheetId m_LastId = 0;
};
} // namespace

Overlay::SheetId Overlay::Show(Sheet sheet)
{
    return SheetQueue::Get().Add(std::move(sheet));
}

void Overlay::Close(SheetId id)
{
    if (SheetQueue::m_Instance)
        SheetQueue::m_Instance->Remove(id);
}

void Overlay::SetFootnote(SheetId id, std::string_view footnote)
{
    if (SheetQueue::m_Instance)
        SheetQueue::m_Instance->SetFootnote(id, footnote);
}

bool Overlay::IsShowing(SheetId id)
{
    return SheetQueue::Showing() && SheetQueue::Showing()->id == id;
}

std::string_view Overlay::Kind()
{
    // Indexed by the sheet's type, so the names must keep the order of that enum.
    constexpr std::string_view Names[] = {"alert", "advert", "share", "service", "login"};
    return SheetQueue::Showing() ? Names[int(SheetQueue::Showing()->sheet.type)] : "";
}

Overlay::Action Overlay::CloseButton(std::function<void()> onPress, std::string label)
{
    // With no onPress the button just closes the sheet, as Choose skips an empty action.
    return {.name = "Close", .label = std::move(label), .onPress = std::move(onPress), .answersBackKey = true};
}
