/*
 * Turns the number of keys held into a row of lit icons and plays effects on those that changed.
 * Enabling draws the count at once without effects, while a balance event for the key item waits a
 * frame and then redraws with them. m_CurrentAmount remembers the count of the last Refresh, so
 * that the next one can tell which icons differ.
 */
#include "store/widgets/cKeyDisplay.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Numbers.h"
#include "engine/particles/ParticleSystem.h"
#include "platform/inventory/StoreEvents.h"
#include "store/economy/Keys.h"

void cKeyDisplay::OnEnable()
{
    StoreEvents::OnCurrencyBalanceChanged.Subscribe(this, &cKeyDisplay::onCurrencyBalanceChanged);
    StoreEvents::OnGoodBalanceChanged.Subscribe(this, &cKeyDisplay::onGoodBalanceChanged);
    Refresh(false);
    if (m_Animation)
        m_Animation->Play("KeyDisplayOn");
}

void cKeyDisplay::OnDisable()
{
    StoreEvents::OnCurrencyBalanceChanged.Unsubscribe(this);
    StoreEvents::OnGoodBalanceChanged.Unsubscribe(this);
}

void cKeyDisplay::onCurrencyBalanceChanged(const VirtualItem& currency, int /*balance*/, int /*amountAdded*/)
{
    if (currency.itemId == m_StoreItemId)
        StartRoutine(RefreshLater());
}

void cKeyDisplay::onGoodBalanceChanged(const VirtualItem& good, int balance, int amountAdded)
{
    onCurrencyBalanceChanged(good, balance, amountAdded);
}

Routine cKeyDisplay::RefreshLater()
{
    // If two events come in one frame, both routines read the count later, and the second finds no
    // difference left and plays nothing.
    co_await NextFrame();
    Refresh(true);
}

void cKeyDisplay::Refresh(bool showEffect)
{
    const int before = m_CurrentAmount;
    if (cMasterManager::m_Instance)
        m_CurrentAmount = KeysHeld();
    ShowIcons(m_CurrentAmount);
    // The smaller count comes first, so a gain and a loss mark the same icons: from 2 to 4 or from
    // 4 to 2, effects 2 and 3 play.
    if (showEffect && !m_NoEffect)
        ShowEffects(std::min(before, m_CurrentAmount), std::max(before, m_CurrentAmount));
}

void cKeyDisplay::ArtificallyIncreaseKeyCount(int increase)
{
    // m_CurrentAmount is left alone, so the next Refresh still compares with the last real count
    // and not with this raised one.
    ShowIcons(SaturatingAdd(KeysHeld(), increase));
    ShowEffects(0, KeyIconActiveCount());
}

int cKeyDisplay::KeyIconActiveCount() const
{
    return static_cast<int>(std::ranges::count_if(m_KeyIcons, &GameObject::IsActiveSelf));
}

void cKeyDisplay::ShowIcons(int count)
{
    // A count above the number of icons lights them all, and zero or less lights none.
    for (int index = 0; GameObject * icon : m_KeyIcons)
        icon->SetActive(index++ < count);
}

void cKeyDisplay::ShowEffect(int key)
{
    m_KeyEffects.at(key)->Play();
}

void cKeyDisplay::ShowEffects(int from, int upTo)
{
    // More keys can be held than there are effects; the second bound keeps at() in ShowEffect from
    // throwing.
    for (int key = from; key < upTo && key < std::ssize(m_KeyEffects); ++key)
        ShowEffect(key);
}
