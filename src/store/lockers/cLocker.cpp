/*
 * Runs one door from tap to opened shirt. A tap buys the door, the inventory's balance event
 * confirms the purchase, and Update then moves the key until it arrives and opens the door a frame
 * later. The manager decides when doors may be touched and what they hold, and is told of each
 * opening. It also drives ShowContents and CloseLocker for the preview before the shuffle, which
 * uses the same OPEN and CLOSED states as play.
 */
#include "store/lockers/cLocker.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/cAudioManager.h"
#include "game/cGlobalData.h"
#include "platform/inventory/StoreEvents.h"
#include "platform/inventory/StoreInventory.h"
#include "run/cInputManager.h"
#include "run/looks/cCharacterColours.h"
#include "store/economy/Keys.h"
#include "store/lockers/LockerParts.h"
#include "store/lockers/cLockerManager.h"

#include <utility>

namespace
{
using eSound = cAudioManager::eSound;

constexpr std::string_view BallClip = "Hoop_Ball_Anim";
constexpr float ItemTurnSpeed = 60; // degrees a second

void ShowEffect(ParticleSystem* effect)
{
    if (!effect)
        return;
    effect->Object().SetActive(true);
    if (!effect->IsPlaying())
        effect->Play();
}

void HideEffect(ParticleSystem* effect)
{
    if (!effect)
        return;
    effect->Stop();
    effect->Object().SetActive(false);
}

// As on a figure, the shirt is whatever casts no shadow.
void Dress(GameObject& item, const cLocker::Team& team)
{
    // Objects with the number tag and particle systems keep their own material.
    for (Renderer* renderer : item.GetComponentsInChildren<Renderer>())
        if (!renderer->m_CastsShadows && renderer->Object().m_Tag != cCharacterColours::NumberTag &&
            !dynamic_cast<ParticleSystem*>(renderer))
            renderer->m_Material = team.m_ShirtMaterial;
    if (auto* colours = item.GetComponentInChildren<cLockerItemColours>())
        colours->UpdateColours(team.m_TeamColours);
}
} // namespace

void cLocker::OnEnable()
{
    StoreEvents::OnGoodBalanceChanged.Subscribe(this, &cLocker::OnGoodBalanceChanged);
    HideEffect(m_HeadEffect);
}

void cLocker::OnDisable()
{
    StoreEvents::OnGoodBalanceChanged.Unsubscribe(this);
}

void cLocker::Update()
{
    if (m_LockerItem)
        m_LockerItem->SetLocalEuler(m_LockerItem->LocalEuler() + Vec3(0, ItemTurnSpeed * Time::DeltaTime(), 0));

    // One step is taken a frame, so a door whose key arrives now is opened by the next Update.
    if (CanBeBought() && IsTapped())
        PurchaseItem();
    else if (m_State == eState::WAITING_TO_OPEN && MoveKey())
        SetState(eState::OPENING);
    else if (m_State == eState::OPENING)
        OpenLocker();
}

// Clears what an earlier game may have left, such as a key in mid-flight. It also removes the
// item, so the manager must call it before SetLockerContents.
void cLocker::RegisterLockerManager(cLockerManager& manager)
{
    m_State = eState::CLOSED;
    m_LockerManager = manager;
    if (m_KeyIcon)
        m_KeyIcon->SetActive(false);
    HideEffect(m_OpenEffect);
    RemoveItem();
}

void cLocker::SetLockerContents(const Team& team)
{
    RemoveItem();
    // Keeps the address and not a copy, because the manager tells its two teams apart by address.
    m_HelmentTeam = &team;
    m_LockerItem = Instantiate(team.m_LockerItemModel, m_LockerContentsContainer);
    Dress(*m_LockerItem, team);
    cGlobalData::SetLayerRecursively(*m_LockerItem, cGlobalData::Layer_UI);
    m_LockerItem->SetLocalPosition({0, 0, -50});
    m_LockerItem->SetLocalScale(Vec3(100));
    m_LockerItem->SetLocalEuler({280, 166, 0});

    // Looked up anew for each item, as the previous effect went with the old one. It is held still
    // until the door opens, and may be null.
    m_HelmetParticleSystem = m_LockerItem->GetComponentInChildren<ParticleSystem>();
    if (m_HelmetParticleSystem)
        m_HelmetParticleSystem->Stop();
}

void cLocker::RemoveItem()
{
    if (m_LockerItem)
        DestroyImmediate(m_LockerItem);
}

void cLocker::ShowContents()
{
    m_LockerContentsContainer->SetActive(true);
    SetState(eState::OPEN);
}

void cLocker::CloseLocker(bool playSound)
{
    // CloseDoorsInTurn calls this every frame for doors that are shut already; the state check
    // limits the sound and the effect to the first call.
    if (m_State != eState::CLOSED && playSound)
    {
        PlaySound(eSound::HOOP_CLOSING);
        ShowEffect(m_HeadEffect);
    }
    SetState(eState::CLOSED);
    m_LockerContentsContainer->SetActive(false);
}

void cLocker::SetState(eState state)
{
    m_State = state;
    if (state == eState::WAITING_TO_OPEN && m_BallAnim)
        m_BallAnim->Play(BallClip);
}

bool cLocker::CanBeBought() const
{
    return m_State == eState::CLOSED && m_LockerManager && m_LockerManager->PlayerCanTouch();
}

bool cLocker::IsTapped() const
{
    Vec2 point;
    // IsPressed has to come first, since the door is tested against the point passed to it.
    return m_Door && Hub().m_InputManager->IsPressed(point.x, point.y) && m_Door->ContainsScreenPoint(point);
}

void cLocker::PurchaseItem()
{
    if (m_LockerManager && m_State == eState::CLOSED &&
        StoreInventory::BuyItem(QorStore::DOOR_OPEN_01_ITEM_ID) == StoreInventory::Purchase::Bought)
        SetState(eState::PURCHASE_ATTEMPTED);
}

void cLocker::OnGoodBalanceChanged(const VirtualItem& good, int /*balance*/, int amountAdded)
{
    // Every enabled locker hears this event, and the state picks out the one that was bought.
    // Spending the good again gives a negative amount and is ignored.
    if (m_State != eState::PURCHASE_ATTEMPTED || good.itemId != QorStore::DOOR_OPEN_01_ITEM_ID || amountAdded <= 0)
        return;
    if (m_KeyIcon)
        LaunchKey();
    SetState(eState::WAITING_TO_OPEN);
    PlaySound(eSound::HOOP_SELECT);
}

// The key has been taken already, so the balance is the number of the place that it left.
void cLocker::LaunchKey()
{
    const auto& places = m_LockerManager->m_KeyStartPositions;
    // Held to the last place when there are more keys than places: with 3 places and 5 keys left,
    // the key starts from place 2.
    const Vec3 start = places.at(std::min<std::size_t>(KeysHeld(), places.size() - 1))->Position();
    m_KeyIcon->SetActive(true);
    m_KeyIcon->SetPosition(start);
    if (m_Door)
        m_KeyEndPos = m_Door->Object().Position();
    m_KeyMovement = m_KeyEndPos - start;
    // Starts very large so that the first step is not mistaken for moving away from the door.
    m_LastMagnitude = FarAway;
}

// Without a key icon the ball clip sets the pace, and without that too the door opens at once.
bool cLocker::MoveKey()
{
    if (!m_KeyIcon)
        return !m_BallAnim || !m_BallAnim->IsPlaying(BallClip);

    // Each frame covers its share of the whole path: at 0.6 seconds of flight, a frame of 0.06
    // covers a tenth.
    m_KeyIcon->SetPosition(m_KeyIcon->Position() + m_KeyMovement * (Time::DeltaTime() / m_KeySpeed));
    const float distance = glm::distance(m_KeyIcon->Position(), m_KeyEndPos);
    // A long frame can carry the key past the door, so growing distance counts as arrival too.
    // With frames of 0.25 seconds and a path of 10, the distances run 5.8, 1.7, 2.5, and the third
    // frame ends the flight.
    const bool hasArrived = distance > std::exchange(m_LastMagnitude, distance) || distance < 0.1f;
    m_KeyIcon->SetActive(!hasArrived);
    return hasArrived;
}

void cLocker::OpenLocker()
{
    // Has to come before the door is shown and reported, since it replaces the shirt, the team and
    // the particle effect used below.
    if (m_LockerManager->ShouldItCheat())
        SetLockerContents(m_LockerManager->LeadingTeam());
    ShowContents();
    ShowEffect(m_OpenEffect);
    HideEffect(m_HeadEffect);
    ShowEffect(m_HelmetParticleSystem);
    // ShowContents has set OPEN by now, which the manager relies on when it counts open doors to
    // decide the result.
    m_LockerManager->OpenedLocker(*m_HelmentTeam);
    PlaySound(eSound::PRIZE_SELECT);
}
