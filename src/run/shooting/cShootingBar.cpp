/*
 * Swings an arrow along a sine, judges where it stops and flies a key to the key display after a
 * gold stop. Show parks the arrow, StartArrow sets it going and StopArrow compares its distance
 * from the centre with the band percentages. LateUpdate drives all motion: first the tutorial's
 * count of crossings, then either the arrow or, once that rests and the gold clip has ended, the
 * key. Keys are granted only when the flying one arrives.
 */
#include "run/shooting/cShootingBar.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/cAudioManager.h"
#include "game/cMasterManager.h"
#include "game/tutorials/cTutorialManager.h"
#include "run/RunSupport.h"
#include "run/tuning/cDifficultyManager.h"
#include "run/tuning/cTweakablesManager.h"
#include "store/economy/cQorStoreManager.h"
#include "store/widgets/cKeyDisplay.h"

#include <glm/vector_relational.hpp>
#include <utility>

namespace
{
constexpr float LeftEndPhase = -0.5f;
constexpr int TutorialCrossings = 3;
constexpr int FullSetOfKeys = 3;

constexpr float TokenFlightTime = 0.15f;
constexpr float TokenSoundDistance = 0.2f;
constexpr float TokenSnapDistance = 0.1f;

// A reward stops at a full set, but is then never less than one key.
int KeysToGrant(int reward, int held)
{
    // With 1 key held, a reward of 3 is cut to 2; with 5 held, a reward of 1 still gives max(1,
    // -2) = 1.
    return SaturatingAdd(reward, held) > FullSetOfKeys ? std::max(1, FullSetOfKeys - held) : reward;
}

glm::bvec3 AxesThatHaveArrived(Vec3 position, Vec3 destination)
{
    return glm::lessThan(glm::abs(position - destination), Vec3(TokenSnapDistance));
}
} // namespace

void cShootingBar::Awake()
{
    // Init, SizeBand and the arrow all scale by this width, so it has to be measured before they
    // run.
    m_fTotalBarSize = m_RedBar->LocalRect().Size().x;
}

void cShootingBar::OnEnable()
{
    Init();
}

void cShootingBar::Init()
{
    const cShootingDifficulty& row = Hub().m_DifficultyManager->GetShootingDifficulty();
    m_fGreenBarPercentage = static_cast<float>(row.m_GreenPercentage);
    m_fGoldBarPercentage = static_cast<float>(row.m_GoldPercentage);
    m_fArrowSpeed = row.m_ArrowSpeed;
    SizeBand(*m_GreenBar, m_fGreenBarPercentage);
    SizeBand(*m_GoldBar, m_fGoldBarPercentage);

    // The same place that LeftEndPhase gives, since sin(-Pi / 2) is -1; the arrow does not jump
    // when it starts.
    PlaceArrow(-m_fTotalBarSize / 2);
    m_fArrowTimer = LeftEndPhase;
    m_bArrowIsMoving = false;
}

void cShootingBar::SizeBand(RectTransform& band, float percentage) const
{
    // The band is centred, so its percentage compares directly with ArrowPercentage: on a bar of
    // 400, 30% is 120 wide and reaches 60 to each side, which is 30% of the half width.
    band.SetSizeDelta({m_fTotalBarSize / 100 * percentage, band.SizeDelta().y});
}

void cShootingBar::Show()
{
    Init();
    m_Animation->Play("ShootingBarIntro");
    m_bAddToken = false;
    m_bTokenSound = false;
}

void cShootingBar::Hide()
{
    m_Animation->Play("ShootingBarOutro");
}

// After the input has been read, so that a tap is judged on the picture that the player saw.
void cShootingBar::LateUpdate()
{
    if (m_bTutorialMode)
        StepTutorial();

    if (m_bArrowIsMoving)
    {
        // A phase step of 1 is one crossing, so a speed of 5 takes 0.2 seconds from end to end.
        // Placing comes before advancing, so the first frame shows the arrow at the left end.
        PlaceArrow(std::sin(Pi * m_fArrowTimer) * m_fTotalBarSize / 2);
        m_fArrowTimer += Time::DeltaTime() * m_fArrowSpeed;
    }
    else if (m_bAddToken && !m_GoldAnimation->IsPlaying())
        StepToken();
}

// --- The arrow ---

float cShootingBar::ArrowX() const
{
    return m_Arrow->AnchoredPosition().x;
}

void cShootingBar::PlaceArrow(float x)
{
    m_Arrow->SetAnchoredPosition({x, m_Arrow->AnchoredPosition().y});
}

float cShootingBar::ArrowPercentage() const
{
    // A bar without width counts as an arrow at the very end, which also avoids dividing by zero.
    return m_fTotalBarSize > 0 ? std::abs(ArrowX()) / (m_fTotalBarSize / 2) * 100 : 100;
}

void cShootingBar::StartArrow(bool tutorial)
{
    m_bArrowIsMoving = true;
    m_fArrowTimer = LeftEndPhase;
    m_bTutorialMode = tutorial;
    m_bTutorialPassedMiddleCount = 0;
    m_bTutorialDirectionCheck = true;
}

cShootingBar::eBarStates cShootingBar::StopArrow()
{
    m_bArrowIsMoving = false;
    const float distance = ArrowPercentage();
    // The edge belongs to the outer band: with gold 10 and green 30, a distance of exactly 10 is
    // green and exactly 30 is red.
    if (distance >= m_fGoldBarPercentage)
        return distance < m_fGreenBarPercentage ? eBarStates::BAR_GREEN : eBarStates::BAR_RED;

    // In the tutorial the arrow stops by itself, so the key waits for the player's tap, where
    // cShootingManager calls SpawnAToken.
    if (!Hub().m_TutorialManager->IsTutorialActive(cTutorialManager::eTutorialIndex::SHOOTING))
        SpawnAToken();
    return eBarStates::BAR_GOLD;
}

cMissedShotPositions::eMissAmount cShootingBar::GetMissedAmount() const
{
    using Miss = cMissedShotPositions::eMissAmount;
    // The red zone is split in thirds. With green at 30 it is 70 wide, so a miss is small below
    // 53.1, medium below 76.2 and large beyond.
    const float intoRed = ArrowPercentage() - m_fGreenBarPercentage;
    const float redWidth = 100 - m_fGreenBarPercentage;
    if (intoRed < 0.33f * redWidth)
        return Miss::SMALL;
    return intoRed < 0.66f * redWidth ? Miss::MEDIUM : Miss::LARGE;
}

void cShootingBar::StepTutorial()
{
    const bool isRight = ArrowX() > 0;
    const bool wasRight = std::exchange(m_fTutorialPreviousPerecentage, ArrowX()) > 0;
    // Only a crossing in the expected direction counts. An x left over from an earlier swing can
    // look like a jump from right to left at the start, and is passed over because the first
    // crossing must go to the right.
    if (isRight != wasRight && isRight == m_bTutorialDirectionCheck)
    {
        ++m_bTutorialPassedMiddleCount;
        m_bTutorialDirectionCheck = !m_bTutorialDirectionCheck;
    }
    if (m_bTutorialPassedMiddleCount < TutorialCrossings)
        return;

    // Frames seldom land exactly on the centre, so the arrow is put there before it is stopped.
    PlaceArrow(0);
    StopArrow();
    Hub().m_TutorialManager->SetShootingState(cTutorialManager::eShootingState::SHOWING);
    m_bAddToken = false;
    m_bTutorialMode = false;
}

// --- The key ---

void cShootingBar::SpawnAToken()
{
    m_GoldAnimation->Play("Gold_TokenAnim");
    m_bAddToken = true;

    const auto& icons = m_KeyDisplay->m_KeyIcons;
    // The next free icon is the target: with three icons and one active it is index 1, and with
    // all active the last one. An empty icon list would make the index -1, and at() throws.
    m_TokenDestination = icons.at(std::min<int>(m_KeyDisplay->KeyIconActiveCount(), std::ssize(icons) - 1))->Position();
    m_Token->SetLocalPosition({});
}

void cShootingBar::StepToken()
{
    // Tested before moving, so the key is drawn at its destination for one frame before it
    // vanishes.
    if (glm::all(AxesThatHaveArrived(m_Token->Position(), m_TokenDestination)))
    {
        // Cleared here so that the next frame does not pay the reward again.
        m_bAddToken = false;
        m_Token->SetActive(false);
        GrantKeys();
        return;
    }

    const Vec3 next =
        SmoothDamp(m_Token->Position(), m_TokenDestination, m_TokenVelocity, TokenFlightTime, Time::DeltaTime());
    if (!m_bTokenSound && std::abs(next.y - m_TokenDestination.y) < TokenSoundDistance)
    {
        PlaySound(cAudioManager::eSound::KEYS_TICK_UP);
        m_bTokenSound = true;
    }
    // Each axis snaps by itself once it is within TokenSnapDistance, because smoothing alone only
    // creeps closer. If x is 0.05 away and y 0.4, x takes its final value while y goes on.
    m_Token->SetPosition(glm::mix(next, m_TokenDestination, AxesThatHaveArrived(next, m_TokenDestination)));
}

void cShootingBar::GrantKeys()
{
    cQorStoreManager& store = *Hub().m_StoreManager();
    // The balance is read before the gift is made, as the cut to a full set depends on what was
    // held until now.
    const int keys = KeysToGrant(Hub().m_TweakablesManager->m_TokenRewardGoldBand,
                                 store.GetItemBalance(QorStore::KEYS_CURRENCY_ITEM_ID));
    Hub().m_ShootingManager->m_LastTokenReward = keys;
    store.GiveItemForFree(QorStore::KEYS_CURRENCY_ITEM_ID, keys, "Gold Bar Reward", false);
    AddToRunStat(RunStat::KEYS_COLLECTED, keys);
}
