/*
 * Builds the debug menu and the frame rate overlay. The menu starts on a column of category
 * buttons. AddCategory makes each button with the hidden panel it opens, and returns an empty list
 * that AddPlayerEntries, AddTargetFrameRate or AddAction then fills. Opening a category hides the
 * column, and the back button is given both panels for the way back.
 */
#include "content/pages/Pages.h"
#include "content/ui/Page.h"
#include "content/ui/Watcher.h"
#include "engine/Application.h"
#include "engine/core/Time.h"
#include "engine/storage/Terms.h"
#include "engine/ui/LayoutGroup.h"
#include "game/debug/DebugWidgets.h"
#include "game/screens/HudTexts.h"
#include "savedata/cResetData.h"
#include "store/widgets/cGiveKeys.h"
#include "store/widgets/cItemBalanceDisplay.h"
#include "store/widgets/cKeyDisplay.h"

using enum cButton::eButton;
using enum cPage::ePage;

namespace
{
constexpr Vec2 RowSize{Popup::Width, 80};
constexpr float RowSpacing = 18;

// Writes the frames a second, averaged over half a second.
class FrameRateMeter : public Component
{
public:
    explicit FrameRateMeter(Text& text) : m_Text(text) {}

private:
    void Update() override
    {
        ++m_Frames;
        m_Seconds += Time::DeltaTime();
        if (m_Seconds < 0.5f)
            return;
        // Divides by the time that really passed, which may overshoot the half second: 31 frames
        // in 0.52 seconds give 59.6, shown as 60.
        m_Text->SetText(std::to_string(std::lround(m_Frames / m_Seconds)) + ' ' + Terms::Get("Debug/FramesASecond"));
        // Both start again, so each reading covers its own stretch alone.
        m_Frames = m_Seconds = 0;
    }

    Ref<Text> m_Text;
    float m_Frames = 0;
    float m_Seconds = 0;
};

// Adds a button to `categories`, and answers the list that it opens.
Widget AddCategory(const Popup& popup, Widget categories, const std::string& name, Icon icon)
{
    // One name gives every key: Player makes the term Debug/Player, the button DebugPlayer and the
    // object PlayerPanel.
    const std::string term = "Debug/" + name;
    const Widget panel = popup.Card().AddColumn(name + "Panel", Popup::Width, RowSpacing).Hidden();
    panel.Add<cDebugSpacer>().m_Text = panel.AddLabel(term, Lettering::Body(34)).Sized({Popup::Width, 40}).Get<Text>();
    // Rows go in a column of their own, so those added after this function returns still land
    // above the back button.
    const Widget entries = panel.AddColumn("Entries", Popup::Width, RowSpacing);

    const Widget back =
        panel.AddButton(ButtonId::Clicking("DebugBack"), "Debug/Back", Style::Quiet, Icon::Back, {260, 72});
    auto& way = back.Add<cDebugCategoryBack>();
    way.m_CategoriesPanel = categories.Object();
    way.m_CategoryPanel = panel.Object();

    auto& parts = panel.Add<cDebugCategoryPanel>();
    parts.m_CategoryLayoutGroup = entries.Get<LayoutGroup>();
    parts.m_CategoryContent = entries.Object();
    parts.m_BackButton = back.Get<Button>();

    const Widget button = categories.AddButton(ButtonId::Clicking("Debug" + name), term, Style::Plain, icon, RowSize);
    auto& opener = button.Add<cDebugCategoryButton>();
    opener.m_CategoryButton = button.Get<Button>();
    opener.m_CategoryText = button.Get<Text>();
    // The widgets are captured by value because the click comes long after these locals are gone.
    button.OnClick(opener, [categories, panel] {
        categories.Object().SetActive(false);
        panel.Object().SetActive(true);
    });
    return entries;
}

Widget AddAction(Widget list, const ButtonId& id, std::string_view term, Colour style = Style::Plain)
{
    const Widget button = list.AddButton(id, term, style, Icon::None, RowSize);
    auto& action = button.Add<cDebugAction>();
    action.m_Button = button.Get<Button>();
    action.m_Text = button.Get<Text>();
    return button;
}

// Entry may be any component with m_NameText and m_ValueText; the caller wires whatever else it
// has.
template <class Entry>
Entry& AddValueRow(Widget list, std::string_view term)
{
    const Widget row = list.AddPanel("Value", Palette::Mist, 20).Sized(RowSize);
    auto& entry = row.Add<Entry>();
    entry.m_NameText =
        row.AddLabel(term, Lettering::Body(28).Left()).Sized({220, 40}).At(Anchor::Left, {130, 0}).Get<Text>();
    entry.m_ValueText =
        row.AddText("Number", Lettering::Body(34)).Sized({70, 40}).At(Anchor::Right, {-118, 0}).Get<Text>();
    return entry;
}

void AddPlayerEntries(Widget list)
{
    Text& keys = *AddValueRow<cDebugLabel>(list, "Debug/Keys").m_ValueText;
    // Goes on the object of the number, not of the row, whose other text is the name.
    keys.Object().AddComponent<cItemBalanceDisplay>().m_StoreItemId = cKeyDisplay::m_StoreItemId;
    // The component that does the work lives on the list, and the button only calls it.
    AddAction(list, ButtonId::Clicking("GiveKey"), "Debug/GiveKey").OnClick(list.Add<cGiveKeys>(), &cGiveKeys::GiveKey);
    AddAction(list, ButtonId::Clicking("ResetData"), "Debug/ResetData", Style::Close)
        .OnClick(list.Add<cResetData>(), &cResetData::ResetData);
}

void AddTargetFrameRate(Widget list)
{
    auto& entry = AddValueRow<cDebugEditable>(list, "Debug/TargetFrameRate");
    const Widget row(entry.Object());
    // The number follows the rate itself, so the step buttons only set the rate and needn't write
    // the text.
    row.Add<Watcher>(Application::TargetFrameRate,
                     [&entry](int rate) { entry.m_ValueText->SetText(std::to_string(rate)); });

    // This lambda is used only within the function and may capture by reference; the click handler
    // runs later, so it copies `step`.
    const auto addStep = [&](const char* name, Icon icon, int step) -> Button& {
        const Widget button = row.AddIconButton(ButtonId::Clicking(name), icon, Style::Plain, 60);
        // -192 and -44 lie 74 to either side of the number at -118.
        button.At(Anchor::Right, {step < 0 ? -192 : -44, 2}).OnClick(entry, [step] {
            // Held between 15 and 120: from 60 a step up gives 75, and at 120 it stays 120.
            Application::SetTargetFrameRate(std::clamp(Application::TargetFrameRate() + step, 15, 120));
        });
        return button.Get<Button>();
    };
    entry.m_LeftButton = addStep("Slower", Icon::Left, -15);
    entry.m_RightButton = addStep("Faster", Icon::Right, 15);
}
} // namespace

void BuildDebugMenuPage(Interface& ui)
{
    const Popup popup = ui.AddPopup(DEBUG_MENU_SCREEN, "Debug/Title", Palette::Slate);
    popup.GetPage().Add<cDebugMenu>();
    popup.AddCloseButton(SHOW_DEBUG_MENU);

    const Widget categories = popup.Card().AddColumn("Categories", Popup::Width, RowSpacing);
    AddPlayerEntries(AddCategory(popup, categories, "Player", Icon::Person));

    const Widget display = AddCategory(popup, categories, "Display", Icon::Gauge);
    AddTargetFrameRate(display);
    AddAction(display, SHOW_DEBUG_INFO, "Debug/ShowFrameRate");

    AddAction(AddCategory(popup, categories, "Adverts", Icon::Video), DEBUG_ADVERTS, "Debug/NetworkStatus");
}

void BuildFrameRatePage(Interface& ui)
{
    const Page page = ui.AddPage(FRAMERATE_OVERLAY_SCREEN, Page::Transition::Instant);
    page.Add<cHUDFPS>();
    const Widget plate = page.Bottom().AddPlate("FrameRate", {110, 30}).At(Anchor::Bottom, {0, 16});
    // The text is made first, as the meter takes a reference to it when constructed.
    page.Add<FrameRateMeter>(plate.AddText("Rate", Lettering::Body(22, Palette::Green)).Get<Text>());
}
