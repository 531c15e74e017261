/*
 * Plays one locker game as a chain of timed phases that Update advances: show the shirts, shut the
 * doors, shuffle, deal again, then let the player choose. From there the lockers drive it, since
 * each opened door reports to OpenedLocker, which counts shirts and decides when to show the
 * results. A video can lead from the results back to the choice with one more key, keeping the
 * open doors and the counts. Enter changes the phase and restarts the timer that the phases share.
 */
#include "store/lockers/cLockerManager.h"

#include "ads/AdFrameworkManager.h"
#include "app/rateme/cRateMeManager.h"
#include "app/rateme/cRateMeRules_ZarvyFootball.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/storage/Terms.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/cAudioManager.h"
#include "game/flow/cGameManager.h"
#include "game/offers/RewardedVideo.h"
#include "game/pages/cUIManager.h"
#include "run/tuning/cTweakablesManager.h"
#include "savedata/cSaveDataComponent_Achievements.h"
#include "savedata/cSaveDataComponent_Player.h"
#include "store/economy/Keys.h"

namespace
{
using eSound = cAudioManager::eSound;
using enum cSaveDataComponent_Player::eStats;
using enum cSaveDataComponent_Player::eStatType;

constexpr int ShirtsToWin = 3;
constexpr float ShuffleFadesAt = 0.8f; // of the shuffle's time

cSaveDataComponent_Player::cSaveDataPlayer& Record()
{
    return Hub().m_PlayerSave()->GetSaveData();
}

void Show(GameObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

void Write(Text* label, std::string_view text)
{
    if (label)
        label->SetText(text);
}

void NoteGoodMomentToAskForRating()
{
    // Noted only for a locker game in mid-run. If the rating rules are of another type, the cast
    // gives null and nothing is noted.
    if (Hub().m_GameManager->m_State != cGameManager::eState::LOCKER_SCREEN_DISPLAY_MID_GAME ||
        !Hub().m_RateMeManager())
        return;
    if (auto* rules = dynamic_cast<cRateMeRules_ZarvyFootball*>(Hub().m_RateMeManager()->GetRateMeRules()))
        rules->SetHasPassedAdditionalConditions(true);
}
} // namespace

// --- Before the choice ---

void cLockerManager::OnEnable()
{
    Enter(eState::PREPARE);
    m_Page = Object().GetComponentInParent<cPage>();
    m_AttemptedToWatchAdvert = m_GivenVideoReward = false;
    m_TeamOneTotalCollected = m_TeamTwoTotalCollected = 0;
    SetupResults(eResultsState::NONE);
    UpdateNumberOfLockersLeftToOpen(KeysHeld());

    SelectTeams();
    // Of six lockers, 0 to 2 preview the first team and 3 to 5 the second. Registering comes first
    // because it removes the item.
    for (std::size_t index = 0; index < m_Lockers.size(); ++index)
    {
        m_Lockers[index]->RegisterLockerManager(*this);
        m_Lockers[index]->SetLockerContents(index < m_Lockers.size() / 2 ? *m_TeamOne : *m_TeamTwo);
    }
    // Hides the containers silently, so the new shirts stay out of sight until SHOW_CONTENTS.
    CloseAllLockers();
    // Counted at the start of the game, so ShouldItCheat already sees 1 during the first.
    Record().IncreaseRunStat(LOCKER_GAMES_PLAYED, 1);
    Enter(eState::SHOW_CONTENTS);
}

// The player may leave at any point of a game.
void cLockerManager::OnDisable()
{
    // The shuffle sound is otherwise stopped by Update, which no longer gets to it once the page
    // is left.
    if (m_State == eState::SHUFFLE && cAudioManager::m_Instance)
        cAudioManager::m_Instance->StopSound(eSound::HOOPS_SHUFFLE, true);
    if (Hub().m_UIMAnager && Hub().m_UIMAnager->IsPageActive(cPage::ePage::TUTORIAL_LOCKERS))
        Hub().m_UIMAnager->HidePage(cPage::ePage::TUTORIAL_LOCKERS);
}

void cLockerManager::Start()
{
    // Three numbers for each team match six doors with three shirts a side. OnEnable would be the
    // wrong place, as it runs for every game and would add them again.
    m_ShuffleBag.Add(1, ShirtsToWin);
    m_ShuffleBag.Add(2, ShirtsToWin);
}

void cLockerManager::Update()
{
    m_Timer += Time::DeltaTime();
    StepPhase();
    // Polled in whatever phase the game is in, from the start of the video until its reward is
    // taken.
    if (m_AttemptedToWatchAdvert && !m_GivenVideoReward)
        TakeVideoReward();
}

void cLockerManager::Enter(eState state)
{
    m_State = state;
    m_Timer = 0;
}

void cLockerManager::StepPhase()
{
    switch (m_State)
    {
    case eState::SHOW_CONTENTS:
        std::ranges::for_each(m_Lockers, &cLocker::ShowContents);
        Enter(eState::SHOWING_CONTENTS);
        break;
    case eState::SHOWING_CONTENTS:
        if (m_Timer >= m_ShowContentsTime)
            Enter(eState::CLOSE_DOORS);
        break;
    case eState::CLOSE_DOORS: CloseDoorsInTurn(); break;
    case eState::BEFORE_SHUFFLE:
        if (m_Timer >= m_BeforeShuffleTime)
            StartShuffle();
        break;
    case eState::SHUFFLE:
        // With a shuffle of 2 seconds, the sound is told to stop from 1.6 on.
        if (m_Timer > ShuffleFadesAt * m_ShuffleTime)
            cAudioManager::m_Instance->StopSound(eSound::HOOPS_SHUFFLE, true);
        if (m_Timer >= m_ShuffleTime)
            ShuffleAnimEnded();
        break;
    case eState::RANDOMISE_CONTENTS: DealContents(); break;
    case eState::PLAYER_CHOICE: OfferVideo(); break;
    case eState::PREPARE:
    case eState::RESULTS: break;
    }
}

void cLockerManager::SelectTeams()
{
    m_TeamOne = &Hub().m_CharacterManager->GetRandomCharacter();
    m_TeamTwo = &Hub().m_CharacterManager->GetSecondTeamForLocker(*m_TeamOne);
}

void cLockerManager::CloseAllLockers()
{
    for (cLocker* locker : m_Lockers)
        locker->CloseLocker(false);
}

void cLockerManager::CloseDoorsInTurn()
{
    // Six doors in 2 seconds shut a third of a second apart, the first at once and the last at
    // about 1.67. With a closing time of 0 they all shut in one silent frame.
    const float interval = m_CloseDoorsTime / float(m_Lockers.size());
    for (std::size_t index = 0; index < m_Lockers.size() && m_Timer >= interval * float(index); ++index)
        m_Lockers[index]->CloseLocker(m_CloseDoorsTime > 0);
    if (m_Timer >= m_CloseDoorsTime)
        Enter(eState::BEFORE_SHUFFLE);
}

void cLockerManager::StartShuffle()
{
    Trigger("Shuffle");
    PlaySound(eSound::HOOPS_SHUFFLE);
    Enter(eState::SHUFFLE);
}

void cLockerManager::Trigger(std::string_view animation)
{
    if (!m_Animator)
        return;
    m_Animator->SetEnabled(true);
    m_Animator->SetTrigger(animation);
}

// Called by both the animation's trigger and the timer in StepPhase. Whichever comes first moves
// the game on, and the state check makes the other do nothing, so the shirts are dealt once.
void cLockerManager::ShuffleAnimEnded()
{
    if (m_State == eState::SHUFFLE)
        Enter(eState::RANDOMISE_CONTENTS);
}

void cLockerManager::DealContents()
{
    if (m_Animator)
        m_Animator->SetEnabled(false);
    // The shirts are drawn afresh, so the doors' places in the preview say nothing about where a
    // team's shirts are now.
    for (cLocker* locker : m_Lockers)
        locker->SetLockerContents(m_ShuffleBag.GetNext() == 1 ? *m_TeamOne : *m_TeamTwo);
    // This page stays up until OpenedLocker marks the tutorial as completed or the player leaves.
    if (!Record().GetHasCompletedTutorial(m_TutorialIndex))
        Hub().m_UIMAnager->ShowPage(cPage::ePage::TUTORIAL_LOCKERS);
    Enter(eState::PLAYER_CHOICE);
}

// --- The choice ---

int cLockerManager::CountLockers(cLocker::eState state) const
{
    return static_cast<int>(std::ranges::count(m_Lockers, state, &cLocker::GetState));
}

// Not while the page leaves: that door would be paid for and never open.
bool cLockerManager::PlayerCanTouch() const
{
    // One purchase has to be confirmed before the next may start, so a balance event has a single
    // door to claim it. Doors whose keys are already flying do not block a tap.
    return m_State == eState::PLAYER_CHOICE && CountLockers(cLocker::eState::PURCHASE_ATTEMPTED) == 0 &&
           !(m_Page && m_Page->IsInTransition());
}

bool cLockerManager::IsPaidDoorStillShut() const
{
    // Whatever is neither shut nor open has been paid for and is on its way: 3 closed and 2 open
    // among six leave one.
    return CountLockers(cLocker::eState::CLOSED) + CountLockers(cLocker::eState::OPEN) < std::ssize(m_Lockers);
}

bool cLockerManager::ShouldItCheat() const
{
    const auto saved = [](auto stat) { return Record().GetStatAsInt(stat, SAVE_STAT); };
    const auto thisRun = [](auto stat) { return Record().GetStatAsInt(stat, RUN_STAT); };

    // Both totals are needed, the saved one and that of this run. The run may show 1 because
    // OnEnable has counted the present game.
    const bool isFirstGameEver = saved(LOCKER_GAMES_PLAYED) <= 0 && thisRun(LOCKER_GAMES_PLAYED) <= 1;
    const int losses = SaturatingAdd(saved(LOCKER_GAMES_SINCE_WIN), thisRun(LOCKER_GAMES_SINCE_WIN));
    // TakeVideoReward raises the run's count before the extra door opens, so a first video reads 1
    // here and still helps, while a second in the same run reads 2 and does not.
    const bool watchedAnEarlyVideo = m_GivenVideoReward && saved(VIDEO_LOCKER) < 2 && thisRun(VIDEO_LOCKER) < 2;
    return isFirstGameEver || losses >= Hub().m_TweakablesManager->m_NumberOfLockerLossesToCheat || watchedAnEarlyVideo;
}

const cLockerManager::Team& cLockerManager::LeadingTeam() const
{
    // A tie goes to the first team, so if every door cheats from 0-0, the first three all show its
    // shirt and win.
    return m_TeamOneTotalCollected < m_TeamTwoTotalCollected ? *m_TeamTwo : *m_TeamOne;
}

bool cLockerManager::HasWinner() const
{
    return std::max(m_TeamOneTotalCollected, m_TeamTwoTotalCollected) >= ShirtsToWin;
}

void cLockerManager::OpenedLocker(const Team& team)
{
    if (!Record().GetHasCompletedTutorial(m_TutorialIndex))
    {
        Record().SetHasCompletedTutorial(m_TutorialIndex, true);
        Hub().m_UIMAnager->HidePage(cPage::ePage::TUTORIAL_LOCKERS);
    }
    // Compared by address: the caller must pass one of the two selected teams itself, as a copy
    // would count for the second team.
    ++(&team == m_TeamOne ? m_TeamOneTotalCollected : m_TeamTwoTotalCollected);

    // Quick taps put several keys in flight: a door may open after the win, or still win after the last key has gone.
    const bool isOutOfKeys = KeysHeld() == 0 && !IsPaidDoorStillShut();
    // At 2-1 with no keys left the game is lost, unless a fourth paid door is still shut; then its
    // own opening decides. Once in RESULTS, a late door still adds to the count but cannot give
    // the prize again.
    if (m_State != eState::RESULTS && CountLockers(cLocker::eState::OPEN) >= ShirtsToWin &&
        (HasWinner() || isOutOfKeys))
        ShowResults();
    // Runs after the results too, so the label goes blank when the last key is spent.
    UpdateNumberOfLockersLeftToOpen(KeysHeld());
}

void cLockerManager::UpdateNumberOfLockersLeftToOpen(int numLockers)
{
    // A call with -1 while 4 keys are held writes 4.
    const int left = numLockers < 0 ? KeysHeld() : numLockers;
    Write(m_NumLockers, left > 0 ? Terms::WithAmount("In Game UI/ChooseLocker", std::to_string(left)) : "");
}

void cLockerManager::UpdateNumberOfLockersLeftToOpen(std::string_view overrideText)
{
    Write(m_NumLockers, overrideText);
}

// --- The results ---

void cLockerManager::ShowResults()
{
    Enter(eState::RESULTS);
    if (HasWinner())
        Win(LeadingTeam());
    else
        Lose();
}

void cLockerManager::Win(const Team& winner)
{
    PlaySound(eSound::SUCCESSFUL_HOOPS_STING);
    // The balance must be read before the character is given, or each win would look like a
    // duplicate.
    const bool isNew = Hub().m_StoreManager()->GetItemBalance(winner.m_StoreID) < 1;
    if (isNew)
        Hub().m_CharacterManager->GiveCharacterForFree(winner, "Won in Locker Game", true, true);
    SetupResults(eResultsState::SUCCESS);
    Record().SetRunStat(LOCKER_GAMES_SINCE_WIN, 0, true);
    if (!m_SuccessText)
        return;

    m_SuccessText->SetText(Replace(Terms::Get(isNew ? "In Game UI/LockerWin" : "In Game UI/LockerWinDuplicate"),
                                   "[character]", Hub().m_StoreManager()->GetItemName(winner.m_StoreID, false)));
    // A new character makes it a good moment to ask for a rating; a duplicate counts towards its
    // achievement instead.
    if (isNew)
        NoteGoodMomentToAskForRating();
    else
        Hub().m_Achievements()->SetAchievementProgress(cSaveDataComponent_Achievements::eAchievements::DUPLICATE, 1,
                                                       true);
}

void cLockerManager::Lose()
{
    PlaySound(eSound::FAILED_HOOPS_SCREEN);
    // Leaves before the loss is counted, so a game lost both before and after its video adds one
    // loss and not two. The losing animation is skipped as well.
    if (m_GivenVideoReward)
        return SetupResults(eResultsState::FAILED_AFTER_WATCHING);
    SetupResults(eResultsState::FAILED);
    Record().IncreaseRunStat(LOCKER_GAMES_SINCE_WIN, 1);
    Trigger("LockerLost");
}

void cLockerManager::SetupResults(eResultsState state)
{
    Write(m_TitleText, Terms::Get(state == eResultsState::NONE      ? "In Game UI/OpenLocker"
                                  : state == eResultsState::SUCCESS ? "UI/AllChars"
                                                                    : "In Game UI/LockerLose"));
    Show(m_SuccessObject, state == eResultsState::SUCCESS);
    Show(m_FailedObject, state == eResultsState::FAILED);
    Show(m_FailedAgain, state == eResultsState::FAILED_AFTER_WATCHING);
}

// --- One more key for a video ---

void cLockerManager::OfferVideo()
{
    const bool canOffer = AdFrameworkManager::m_Instance->CanShowRewardedVideo(m_AdLocation);
    m_TextBanner->SetActive(!canOffer);
    m_ContinueText->SetActive(!canOffer);
    m_NoThanksText->SetActive(canOffer);
    m_VideoWatchButton->SetActive(canOffer);
    m_VideoWatchButton->GetComponent<Button>()->m_Interactable = canOffer;
}

void cLockerManager::AttemptToWatchVideo()
{
    if (m_AttemptedToWatchAdvert || AdFrameworkManager::m_Instance->IsActive())
        return;
    // If the video does not start, the flag stays false and the player can try again. If it does,
    // the results are hidden while it runs.
    m_AttemptedToWatchAdvert = RewardedVideo::Start(m_AdLocation, m_AdCurrency);
    if (m_AttemptedToWatchAdvert)
        SetupResults(eResultsState::NONE);
}

void cLockerManager::TakeVideoReward()
{
    const std::optional<int> reward = RewardedVideo::Finish(m_AdCurrency);
    // No outcome yet, so Update asks again in the next frame.
    if (!reward)
        return;
    if (*reward <= 0)
    {
        // A video without a reward brings the failure page back and may be tried again.
        m_AttemptedToWatchAdvert = false;
        return SetupResults(eResultsState::FAILED);
    }

    // Ends the polling in Update. m_AttemptedToWatchAdvert stays true, which rules out a second
    // video in this game.
    m_GivenVideoReward = true;
    Record().IncreaseRunStat(VIDEO_LOCKER, 1);
    Write(m_TitleText, Terms::Get("In Game UI/LastChance"));
    // A reward of any size above 0 gives one key.
    GiveKeys(1, "Locker Screen Video Advert");
    UpdateNumberOfLockersLeftToOpen(KeysHeld());
    // Shirts already found still count: from 2-1, the extra door makes it 3-1 and a win, or 2-2
    // and a final loss.
    Enter(eState::PLAYER_CHOICE);
}
