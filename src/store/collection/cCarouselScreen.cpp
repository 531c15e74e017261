/*
 * Runs a row of models that scrolls sideways and comes to rest on one of them. Open builds the row
 * once and pins it to an entry; arrows, keys and drags release the pin and choose a new m_Target.
 * Each frame, Update takes the input, finds the model nearest the middle, moves the row by a
 * glide, a snap or the pin, and then sizes, turns and hides the models. Models, lock icons and
 * entries share one index, so their order must stay the same.
 */
#include "store/collection/cCarouselScreen.h"

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/audio/cAudioManager.h"
#include "game/cGlobalData.h"
#include "game/cMasterManager.h"
#include "game/pages/cUIManager.h"
#include "store/economy/cQorStoreManager.h"

#include <fmt/core.h>

#include <utility>

namespace
{
constexpr float ModelDepth = -200;
constexpr float TurnBackSpeed = 5; // of the angle left, per second
} // namespace

void cCarouselScreen::Open(RectTransform& container, int index)
{
    if (!std::exchange(m_HasBeenSetup, true))
        Setup(container);
    RestartTurning();
    HoldArrow(eArrow::NONE);
    // Set to the new entry beforehand, so that Update does not take the jump for a change of model
    // and play the sound.
    m_LastNearest = index;
    SetScrollIndex(index);
    // Taken from m_Target, which keeps its old value when the index is out of range. MoveRow then
    // sets this position again in each frame until Scroll or a drag clears it.
    m_ForceIndex = m_Target;
    RefreshElements(m_Target);
}

void cCarouselScreen::Setup(RectTransform& container)
{
    m_ScrollView = Object().GetComponent<ScrollView>();
    m_ScrollView->m_Inertia = true;
    m_TotalWidth = m_StepSize * float(Count() - 1);
    const float viewWidth = Object().GetComponent<RectTransform>()->LocalRect().Size().x;
    // The extra view width lets the first and the last model reach the middle, at scroll positions
    // 0 and 1.
    container.SetSizeDelta({m_TotalWidth + viewWidth, container.SizeDelta().y});

    for (int index = 0; index < Count(); ++index)
    {
        // An entry without a model keeps its place, or every later model would stand for the wrong entry.
        GameObject* model = AddModel(index, container.Object());
        if (!model)
            model = &container.Object().AddChild("No model");
        // The row is centred on the container: five models 10 apart are 40 wide and stand at -20,
        // -10, 0, 10 and 20.
        model->SetLocalPosition({m_StepSize * float(index) - m_TotalWidth / 2, m_Staging.height, ModelDepth});
        model->SetLocalEuler(m_Staging.restingAngles);
        AddLockIcon(*model);
        // Comes after the lock icon is attached, so that the icon gets the layer too.
        cGlobalData::SetLayerRecursively(*model, cGlobalData::Layer_UI);
        Models().emplace_back(model);
    }
}

void cCarouselScreen::AddLockIcon(GameObject& model)
{
    GameObject& lock = Instantiate(m_LockIcon, &model);
    lock.SetLocalPosition(m_Staging.lockPosition);
    lock.SetLocalScale(Vec3(m_Staging.lockScale));
    m_LockIcons.emplace_back(lock);
}

bool cCarouselScreen::ShowEntry(int index, const std::string& storeID, Text& name, Text& count)
{
    const cQorStoreManager& store = *Hub().m_StoreManager();
    // The labels change only with the entry. What follows is set on every call, because an item
    // can become owned while its model stays in the middle.
    if (storeID != m_SelectedStoreID)
    {
        m_SelectedStoreID = storeID;
        name.SetText(store.GetItemName(storeID, false));
        count.SetText(fmt::format("{}\\{}", index + 1, Count()));
    }
    m_LeftButton->SetActive(index > 0);
    m_RightButton->SetActive(index < Count() - 1);

    const bool isOwned = store.GetItemBalance(storeID) > 0;
    m_SelectButton->SetActive(isOwned);
    m_SelectButton->GetComponent<Button>()->m_Interactable = isOwned;
    return isOwned;
}

// --- Moving the row ---

float cCarouselScreen::ScrollPosition() const
{
    return m_ScrollView->NormalisedPosition().x;
}

void cCarouselScreen::SetScrollPosition(float position)
{
    m_ScrollView->SetNormalisedPosition({position, 0});
}

float cCarouselScreen::GetCharacterPositionPercentage(int index) const
{
    // The divisor is at least 1, so a row with a single entry gives 0 and does not divide by zero.
    return float(index) / float(std::max(Count() - 1, 1));
}

void cCarouselScreen::SetScrollIndex(int index)
{
    if (index < 0 || index >= Count())
        return;
    m_Target = index;
    SetScrollPosition(GetCharacterPositionPercentage(index));
    // These three flags stop MoveRow from gliding or starting a snap, which leaves the row to
    // m_ForceIndex.
    m_DragInit = true;
    m_LerpH = false;
    m_StartedSnap = true;
}

// Halfway between two models, the earlier one counts.
int cCarouselScreen::FindNearest() const
{
    // With five models, position 0.375 gives 1.5 - 0.5 = 1 and so model 1, while 0.4 gives 1.1 and
    // rounds up to model 2. The clamp covers a row pulled beyond either end.
    return std::clamp(Saturate(std::ceil(ScrollPosition() * float(Count() - 1) - 0.5f)), 0, Count() - 1);
}

void cCarouselScreen::Scroll(bool left)
{
    RestartTurning();
    // Counts from the target and not from the nearest model, so two quick taps go two models on
    // even while the row still glides.
    const int target = m_Target + (left ? -1 : 1);
    if (target < 0 || target >= Count())
        return;
    m_Target = target;
    m_ForceIndex = -1;
    GlideToTarget();
}

void cCarouselScreen::GlideToTarget()
{
    m_LerpH = true;
    m_TargetH = GetCharacterPositionPercentage(m_Target);
}

void cCarouselScreen::HoldArrow(eArrow arrow)
{
    m_ScrollArrowButtonHeldDown = arrow;
    m_ScrollArrowTimer = 0;
    if (arrow != eArrow::NONE)
        Scroll(arrow == eArrow::PREVIOUS);
}

void cCarouselScreen::LetGoAtEnd(int index)
{
    // With no arrow held the end is taken as 0, and letting go again does no harm.
    if (index == (m_ScrollArrowButtonHeldDown == eArrow::NEXT ? Count() - 1 : 0))
        HoldArrow(eArrow::NONE);
}

void cCarouselScreen::OnDrag()
{
    // Only the first call of a drag notes the starting model; StartSnap compares with it to
    // recognise a short flick.
    if (std::exchange(m_DragInit, false))
        m_DragStartNearest = FindNearest();
    m_StartedSnap = false;
    m_LerpH = false;
    m_ForceIndex = -1;
    m_bRotating = false;
}

void cCarouselScreen::DragEnd()
{
    m_bRotating = true;
    m_DragInit = true;
}

// A row that still moves goes one model further: always after a short flick, and otherwise once it is a quarter of the
// way there.
void cCarouselScreen::StartSnap()
{
    const float velocity = m_ScrollView->m_Velocity.x;
    const int direction = velocity < 0 ? 1 : velocity > 1 ? -1 : 0;
    const int nearest = FindNearest();
    // With five models, a row at 0.325 that moves on stands at 1.3. That is 0.3 beyond model 1,
    // more than a quarter, so it goes to model 2.
    const float beyondNearest = (ScrollPosition() * float(Count() - 1) - float(nearest)) * float(direction);
    const bool goesOn = nearest == m_DragStartNearest || beyondNearest > 0.25f;

    m_Target = std::clamp(nearest + (goesOn ? direction : 0), 0, Count() - 1);
    if (m_ScrollView->m_Horizontal && m_SnapInH)
        GlideToTarget();
    m_StartedSnap = true;
}

void cCarouselScreen::RestartTurning()
{
    m_fRotationDelayed = 0;
    m_bRotating = true;
}

// --- Each frame ---

void cCarouselScreen::Update()
{
    // Before the first opening there is no scroll view to read and there are no models to place.
    if (!m_HasBeenSetup)
        return;
    RepeatHeldArrow();
    TurnByKeys();
    const int nearest = FindNearest();
    if (std::exchange(m_LastNearest, nearest) != nearest)
        PlaySound(cAudioManager::eSound::CHARACTER_SELECT_LEFT_RIGHT);

    const bool turns = WaitToTurn(nearest);
    MoveRow(nearest);
    for (int index = 0; index < Count(); ++index)
        PlaceModel(index, turns && index == nearest);
    RefreshElements(nearest);
}

void cCarouselScreen::RepeatHeldArrow()
{
    if (m_ScrollArrowButtonHeldDown == eArrow::NONE)
        return;
    m_ScrollArrowTimer += Time::DeltaTime();
    if (m_ScrollArrowTimer - m_ScrollArrowInitialDelay < m_ScrollArrowSubsequentDelay)
        return;
    // Goes back to the initial delay, not to 0. With 0.75 and 0.04 seconds the first repeat comes
    // after 0.79 seconds and later ones after 0.04, at most one a frame.
    m_ScrollArrowTimer = m_ScrollArrowInitialDelay;
    Scroll(m_ScrollArrowButtonHeldDown == eArrow::PREVIOUS);
}

// ← and → do what a tap on an arrow does, while that arrow is shown and takes taps.
void cCarouselScreen::TurnByKeys()
{
    for (const bool left : {true, false})
    {
        const GameObject& arrow = left ? *m_LeftButton : *m_RightButton;
        const Button* button = arrow.GetComponent<Button>();
        if (Input::KeyWentDown(left ? Key::Left : Key::Right) && arrow.IsActiveInHierarchy() && button &&
            button->m_Interactable)
            Scroll(left);
    }
}

bool cCarouselScreen::WaitToTurn(int nearest)
{
    // Movement, a drag or a locked model sets the wait back to 0, so the full delay has to pass
    // again.
    const bool rests = std::abs(m_ScrollView->m_Velocity.x) < 1 && m_bRotating && IsUnlocked(nearest);
    m_fRotationDelayed = rests ? std::min(m_fRotationDelayed + Time::DeltaTime(), m_RotationDelay) : 0;
    return rests && m_fRotationDelayed >= m_RotationDelay;
}

void cCarouselScreen::MoveRow(int nearest)
{
    const float position = ScrollPosition();
    if (m_LerpH)
    {
        // Covers a share of the distance left, so the row slows down as it arrives: at speed 4, a
        // frame of 0.02 seconds covers 8 percent.
        SetScrollPosition(Lerp(position, m_TargetH, m_SnapSpeed * Time::DeltaTime()));
        m_LerpH = !Approximately(ScrollPosition(), m_TargetH);
    }
    else if (m_DragInit && !m_StartedSnap && std::abs(m_ScrollView->m_Velocity.x) < m_StartSnapSpeed)
    {
        if (position > 0 && position < 1)
            StartSnap();
        else
            m_Target = nearest; // the scroll view springs back by itself
    }
    else if (m_ForceIndex >= 0)
        SetScrollIndex(m_ForceIndex);
}

void cCarouselScreen::PlaceModel(int index, bool turns)
{
    GameObject& model = *Models()[index];
    const Vec2 middle = Vec2(Screen::Size()) / 2.0f;
    const float offset = Hub().m_UIMAnager->m_UICamera->WorldToScreen(model.Position()).x - middle.x;

    // On a screen 1000 wide, with a percentage of 0.4, a model 100 from the middle has a growth of
    // 0.5 and a scale halfway between small and large; from 200 on it is small.
    const float growth = SmoothStep(1 - std::abs(offset) / middle.x / m_ScalePercentage);
    model.SetLocalScale(Vec3(Lerp(float(m_SmallScale), float(m_LargeScale), growth)));

    // The yaw stays within half a turn of the resting one, so that a model turns back the short way.
    const Vec3 rest = m_Staging.restingAngles;
    const float turned = model.LocalEuler().y - rest.y;
    const float yaw = turns ? std::remainder(turned + m_RotationSpeed * Time::DeltaTime(), 360.0f)
                            : Lerp(turned, 0.0f, TurnBackSpeed * Time::DeltaTime());
    model.SetLocalEuler({rest.x, rest.y + yaw, rest.z});

    // The tested point is moved back towards the middle, so a model stays active until it is a
    // margin beyond the panel. At width 1000 and margin 0.25, a model 600 from the middle is
    // tested at 350.
    const float margin = std::copysign(VisibleMargin() * float(Screen::Width()), offset);
    const bool isVisible = m_Panel->ContainsScreenPoint({middle.x + offset - margin, middle.y});
    model.SetActive(isVisible);
    m_LockIcons[index]->SetActive(isVisible && !IsUnlocked(index));
}
