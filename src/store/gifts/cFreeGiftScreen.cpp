/*
 * Runs the gift screen as a state machine driven by Update: a press opens the box, the prize is
 * picked, its keys fly to the key display one at a time, and then the gift is granted and its
 * collection recorded. After that a rewarded video may be offered to fill up the keys. The prize
 * is picked without being awarded, so the screen has to make the grant and the CollectedFreeGift
 * call itself. The step out of OPEN_GIFT comes from AnimationCompleted, not from Update.
 */
#include "store/gifts/cFreeGiftScreen.h"

#include "ads/AdFrameworkManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/storage/Terms.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/cAudioManager.h"
#include "game/offers/RewardedVideo.h"
#include "run/cInputManager.h"
#include "store/economy/Keys.h"
#include "store/gifts/cFreeGiftManager.h"
#include "store/widgets/cKeyDisplay.h"

namespace
{
constexpr float FlightSmoothing = 0.15f; // seconds
constexpr float LongestFlight = 1;
constexpr float SoundDistance = 0.2f; // canvas units
constexpr float SnapDistance = 0.1f;

void ShowButton(GameObject& button, bool shown)
{
    button.SetActive(shown);
    button.GetComponent<Button>()->m_Interactable = shown;
}
} // namespace

void cFreeGiftScreen::OnEnable()
{
    m_StoreIDToGive.clear();
    m_NumItemsToGive = 0;
    m_AttemptedToWatchAdvert = false;
    ShowButton(*m_NextButton, false);
    ShowButton(*m_RewardVideoButton, false);
    if (m_RewardText)
        m_RewardText->SetText("");
    m_TapToOpen->SetActive(true);
    ShowKeys(0);
    MoveBox("CloseBox");
    m_State = eState::WAIT_TO_OPEN_GIFT;
}

void cFreeGiftScreen::Update()
{
    switch (m_State)
    {
    case eState::WAIT_TO_OPEN_GIFT:
        if (Hub().m_InputManager->IsPressed())
            OpenGift();
        break;
    case eState::GET_PRIZE: GetPrize(); break;
    case eState::DISPLAY_PRIZE: DisplayPrize(); break;
    case eState::PRIZE_ANIMIATE: AnimatePrize(); break;
    case eState::PRIZE_DISPLAYED: FinishGift(); break;
    case eState::WAIT_FOR_PLAYER_TO_EXIT_SCREEN:
        if (m_AttemptedToWatchAdvert)
            TakeVideoReward();
        break;
    case eState::PREPARE:
    case eState::OPEN_GIFT: break;
    }
}

void cFreeGiftScreen::ShowKeys(int count)
{
    for (int index = 0; GameObject * key : m_Keys)
        key->SetActive(index++ < count);
}

void cFreeGiftScreen::MoveBox(std::string_view trigger)
{
    if (!m_Animator)
        return;
    // AnimationCompleted switches the animator off, so it has to be on again before a trigger is
    // set.
    m_Animator->SetEnabled(true);
    m_Animator->SetTrigger(trigger);
}

void cFreeGiftScreen::OpenGift()
{
    MoveBox("OpenBox");
    m_TapToOpen->SetActive(false);
    ShowKeys(static_cast<int>(m_Keys.size()));
    cAudioManager::m_Instance->TryPlaySound(cAudioManager::eSound::GIFT_BOX_OPEN, 0.0f, true);
    m_State = eState::OPEN_GIFT;
}

void cFreeGiftScreen::AnimationCompleted()
{
    // Accepted only while the box is opening, so a repeated call cannot pick a second prize.
    if (m_State != eState::OPEN_GIFT)
        return;
    if (m_Animator)
        m_Animator->SetEnabled(false);
    m_State = eState::GET_PRIZE;
}

void cFreeGiftScreen::GetPrize()
{
    const cFreeGiftManager::Gift gift = Hub().m_FreeGiftManager->GetAndAwardFreeGift(false);
    m_StoreIDToGive = gift.storeID;
    m_NumItemsToGive = gift.amount;
    ShowKeys(KeysToFly());
    m_KeySounds.assign(m_Keys.size(), false);
    m_KeyDisplay->SetNoEffect(true);
    // Taken as the index of the first icon to aim at: with one icon active, the first key flies to
    // index 1.
    m_KeyIconStartingIndex = m_KeyDisplay->KeyIconActiveCount();
    m_State = eState::DISPLAY_PRIZE;
}

void cFreeGiftScreen::DisplayPrize()
{
    if (m_RewardText)
        m_RewardText->SetText(
            Terms::WithAmount(m_NumItemsToGive == 1 ? "In Game UI/KeyReward" : "In Game UI/KeysReward",
                              std::to_string(m_NumItemsToGive)));
    m_NumKeysMoved = 0;
    m_MovementTimer = 0;
    m_State = eState::PRIZE_ANIMIATE;
}

int cFreeGiftScreen::KeysToFly() const
{
    // Caps the flights at the number of key objects; the grant still uses the full
    // m_NumItemsToGive.
    return std::min(m_NumItemsToGive, static_cast<int>(m_Keys.size()));
}

void cFreeGiftScreen::AnimatePrize()
{
    if (m_NumKeysMoved < KeysToFly())
    {
        const auto& icons = m_KeyDisplay->m_KeyIcons;
        // The index is held at the last icon, so with three icons already active a further key
        // flies to index 2 and not past the end.
        const GameObject& icon = *icons.at(std::min<std::size_t>(m_KeyIconStartingIndex, icons.size() - 1));
        if (GameObject& key = *m_Keys[m_NumKeysMoved]; FlyKey(key, icon.Position()))
            LandKey(key);
    }
    // Tested again, not in an else, so the update that lands the last key also makes the grant,
    // and a prize with no keys to fly does not get stuck.
    if (m_NumKeysMoved >= KeysToFly())
    {
        Hub().m_StoreManager()->GiveItemForFree(m_StoreIDToGive, m_NumItemsToGive, "Free Gift", false);
        m_State = eState::PRIZE_DISPLAYED;
    }
}

bool cFreeGiftScreen::FlyKey(GameObject& key, Vec3 target)
{
    Vec3 position = SmoothDamp(key.Position(), target, m_Velocity, FlightSmoothing, Time::DeltaTime());
    // Puts the key on its target once the flight has lasted a second, so a slow approach cannot
    // hold up the grant.
    if (m_MovementTimer >= LongestFlight)
        position = target;
    m_MovementTimer += Time::DeltaTime();

    // The flag keeps the sound to once per key, as the key may stay within this distance for
    // several updates.
    if (!m_KeySounds[m_NumKeysMoved] && std::abs(position.y - target.y) < SoundDistance)
    {
        cAudioManager::m_Instance->TryPlaySound(cAudioManager::eSound::KEYS_TICK_UP, 0.0f, false);
        m_KeySounds[m_NumKeysMoved] = true;
    }
    // Smoothing closes in on the target by ever smaller steps; snapping each axis lets the exact
    // comparison at the end succeed.
    for (int axis = 0; axis < Vec3::length(); ++axis)
        if (std::abs(position[axis] - target[axis]) < SnapDistance)
            position[axis] = target[axis];
    key.SetPosition(position);
    return position == target;
}

void cFreeGiftScreen::LandKey(GameObject& key)
{
    // Timer and velocity are shared by all flights, so they are cleared here or the next key would
    // start with this one's motion.
    m_MovementTimer = 0;
    m_Velocity = {};
    key.SetActive(false);
    ++m_KeyIconStartingIndex;
    m_KeyDisplay->ArtificallyIncreaseKeyCount(++m_NumKeysMoved);
}

void cFreeGiftScreen::FinishGift()
{
    Hub().m_FreeGiftManager->CollectedFreeGift();
    m_KeyDisplay->SetNoEffect(false);
    ShowButton(*m_NextButton, true);
    OfferVideo();
    m_State = eState::WAIT_FOR_PLAYER_TO_EXIT_SCREEN;
}

void cFreeGiftScreen::OfferVideo()
{
    bCanShowVideo = AdFrameworkManager::m_Instance->CanShowRewardedVideo(m_AdLocation);
    ShowButton(*m_RewardVideoButton, bCanShowVideo && KeysHeld() < cFreeGiftManager::FullKeys);
}

void cFreeGiftScreen::AttemptToWatchVideo()
{
    if (m_AttemptedToWatchAdvert || AdFrameworkManager::m_Instance->IsActive())
        return;
    // Set only if the video started, so a refused start leaves the button for another try. While
    // it is set, Update keeps asking for the result.
    m_AttemptedToWatchAdvert = RewardedVideo::Start(m_AdLocation, m_AdCurrency);
    if (m_AttemptedToWatchAdvert)
        ShowButton(*m_RewardVideoButton, false);
}

void cFreeGiftScreen::TakeVideoReward()
{
    const std::optional<int> reward = RewardedVideo::Finish(m_AdCurrency);
    // Without a result the flag stays set, and the next update asks again.
    if (!reward)
        return;
    m_AttemptedToWatchAdvert = false;
    // Fills up to FullKeys: with 1 key held, 2 are given. The size of the reward matters only in
    // being at least 1.
    if (*reward >= 1 && KeysHeld() < cFreeGiftManager::FullKeys)
        GiveKeys(cFreeGiftManager::FullKeys - KeysHeld(), "Free Gift Reward");
    OfferVideo(); // again, after one that was skipped
}

// Passes the end of the animation on to the screen, which ignores it in any state but OPEN_GIFT.
void cGiftAnimationTrigger::AnimationComplete()
{
    if (m_FreeGiftScreen)
        m_FreeGiftScreen->AnimationCompleted();
}
