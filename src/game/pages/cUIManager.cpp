/*
 * Keeps the registry of pages and converts the device's cut-outs from pixels to canvas units.
 * Pages enter through RegisterPage, and the calls that take an id go through FindPage. Awake asks
 * the Android activity about cut-outs, and the answer comes back through the static SetSafeAreas,
 * while Start finds the canvas scaler whose reference height gives the scale.
 */
#include "game/pages/cUIManager.h"

#include "app/QorApp_AndroidJava.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/cMasterManager.h"
#include "store/economy/cQorStoreManager.h"

namespace
{
// Searches every component of the type and returns the first match, or null.
template <class T>
T* FindNamed(std::string_view name)
{
    for (T* component : Scene::FindAll<T>())
        if (component->Object().m_Name == name)
            return component;
    return nullptr;
}
} // namespace

void cUIManager::Awake()
{
    // Hub() gets this manager only when the store manager exists.
    if (cQorStoreManager::m_Instance)
        Hub().m_UIMAnager = this;
    else
        Scene::Load("LoadingScene"); // the main scene was opened on its own
    m_OriginalResolution = Screen::Size();
    AskPhoneAboutScreen();
}

void cUIManager::AskPhoneAboutScreen()
{
    const JavaObject activity = QorApp_AndroidJava::GetCurrentActivity();
    const auto view = activity.Call<JavaObject>("getWindow").Call<JavaObject>("getDecorView");
    m_NativeResolution = {view.Call<int>("getWidth"), view.Call<int>("getHeight")};
    activity.Call("checkForViewCutout"); // answered through SetSafeAreas
}

void cUIManager::Start()
{
    if (!m_UICamera)
        m_UICamera = FindNamed<Camera>("UICamera");
    m_CanvasScaler = FindNamed<CanvasScaler>("UI");
    // Without the scaler there is no reference height, so Start ends before it works out the
    // borders.
    if (!m_CanvasScaler)
        return Log::Error("The UI holder object is missing; it must be present in the scene with its scaler");
    m_UIHolder = m_CanvasScaler->Object();
    m_OriginalReferenceRes = m_CanvasScaler->m_ReferenceResolution;
    RecalculateUIBorders();
}

void cUIManager::SetSafeAreas(float top, float bottom, float left, float right)
{
    // Static, so the answer is kept even if it comes before a manager is in place; Start then
    // applies it.
    m_SafeBorderTop = top;
    m_SafeBorderBottom = bottom;
    m_SafeBorderLeft = left;
    m_SafeBorderRight = right;
    if (cMasterManager::m_Instance && Hub().m_UIMAnager)
        Hub().m_UIMAnager->RecalculateUIBorders();
}

void cUIManager::RecalculateUIBorders()
{
    // The height sets the scale for all four sides. With a reference height of 1080 and a screen
    // of 2160 pixels, a cut-out of 100 pixels takes 50 units. The lower limit of 1 prevents a
    // division by zero.
    const float unitsPerPixel = m_OriginalReferenceRes.y / float(std::max(m_NativeResolution.y, 1));
    m_UIBorderTop = unitsPerPixel * m_SafeBorderTop;
    m_UIBorderBottom = unitsPerPixel * m_SafeBorderBottom;
    m_UIBorderLeft = unitsPerPixel * m_SafeBorderLeft;
    m_UIBorderRight = unitsPerPixel * m_SafeBorderRight;
}

bool cUIManager::RegisterPage(cPage::ePage page, cPage& pageObject)
{
    // emplace leaves an existing entry alone, so the first page keeps the id, and false tells
    // cPage::Awake to stop.
    const bool isNew = m_Pages.emplace(page, pageObject).second;
    if (isNew)
        m_PageList.emplace_back(pageObject);
    else
        Log::Error("The page {} is already registered", EnumName(page));
    return isNew;
}

cPage* cUIManager::FindPage(cPage::ePage page) const
{
    // Looks up with find because operator[] would add an empty entry for an unknown id.
    const auto entry = m_Pages.find(page);
    return entry != m_Pages.end() ? entry->second.Get() : nullptr;
}

void cUIManager::ShowPage(cPage::ePage page)
{
    if (cPage* found = FindPage(page))
        found->Show();
}

void cUIManager::HidePage(cPage::ePage page)
{
    if (cPage* found = FindPage(page))
        found->Hide();
}

bool cUIManager::IsPageActive(cPage::ePage page) const
{
    const cPage* found = FindPage(page);
    return found && found->IsPageActive();
}

int cUIManager::GetPageShownCount(cPage::ePage page) const
{
    const cPage* found = FindPage(page);
    return found ? found->GetShownCount() : 0;
}

Animator* cUIManager::GetPageAnimator(cPage::ePage page) const
{
    const cPage* found = FindPage(page);
    return found ? found->GetAnimator() : nullptr;
}

bool cUIManager::IsTransitioning() const
{
    // A page without an animator never counts, since it sets neither transition flag.
    return std::ranges::any_of(m_PageList, [](const cPage* page) { return page && page->IsInTransition(); });
}
