#pragma once

#include "store/lockers/cLocker.h"

class Animator;
class Text;
class cPage;

// The game that keys are spent on. Six lockers show the shirts of two teams, shut and shuffle; each key opens one, and
// three shirts of a team win its character. A new game starts whenever it is enabled.
class cLockerManager : public Component
{
public:
    using Team = cLocker::Team;

    enum class eState
    {
        PREPARE,
        SHOW_CONTENTS,
        SHOWING_CONTENTS,
        CLOSE_DOORS,
        BEFORE_SHUFFLE,
        SHUFFLE,
        RANDOMISE_CONTENTS,
        PLAYER_CHOICE,
        RESULTS
    };

    enum class eResultsState
    {
        NONE,
        SUCCESS,
        FAILED,
        FAILED_AFTER_WATCHING
    };

    static constexpr const char* m_AdLocation = "Locker";
    static constexpr const char* m_AdCurrency = "LockerAds";
    static constexpr int m_TutorialIndex = 4;

    std::vector<Ref<cLocker>> m_Lockers;
    std::vector<Ref<GameObject>> m_KeyStartPositions; // by the number of keys left

    // The first of each pair shows when a video can be offered, the second when not.
    Ref<GameObject> m_VideoWatchButton;
    Ref<GameObject> m_TextBanner;
    Ref<GameObject> m_NoThanksText;
    Ref<GameObject> m_ContinueText;

    // All optional.
    Ref<Animator> m_Animator; // has the triggers "Shuffle" and "LockerLost"
    Ref<Text> m_TitleText;
    Ref<Text> m_NumLockers;
    Ref<GameObject> m_SuccessObject;
    Ref<Text> m_SuccessText; // without it, a win earns neither the duplicate achievement nor a request to rate
    Ref<GameObject> m_FailedObject;
    Ref<GameObject> m_FailedAgain;

    // Seconds.
    float m_ShowContentsTime = 4;
    float m_CloseDoorsTime = 2;
    float m_BeforeShuffleTime = 1;
    float m_ShuffleTime = 2;

    eState GetState() const { return m_State; }
    bool PlayerCanTouch() const;
    bool IsPaidDoorStillShut() const;
    bool ShouldItCheat() const; // out of pity, every door then shows the leading team
    const Team& LeadingTeam() const;

    void OpenedLocker(const Team& team);
    void ShuffleAnimEnded();
    void AttemptToWatchVideo();
    void UpdateNumberOfLockersLeftToOpen(int numLockers); // below 0: as many as there are keys
    void UpdateNumberOfLockersLeftToOpen(std::string_view overrideText);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void Enter(eState state);
    void StepPhase();
    void SelectTeams();
    void CloseAllLockers();
    void CloseDoorsInTurn();
    void StartShuffle();
    void Trigger(std::string_view animation);
    void DealContents();
    void OfferVideo();
    void TakeVideoReward();
    int CountLockers(cLocker::eState state) const;
    bool HasWinner() const;

    void ShowResults();
    void Win(const Team& winner);
    void Lose();
    void SetupResults(eResultsState state);

    eState m_State = eState::PREPARE;
    float m_Timer = 0;
    Ref<cPage> m_Page;
    const Team* m_TeamOne = nullptr;
    const Team* m_TeamTwo = nullptr;
    int m_TeamOneTotalCollected = 0;
    int m_TeamTwoTotalCollected = 0;
    cShuffleBag<int> m_ShuffleBag; // of team numbers
    bool m_AttemptedToWatchAdvert = false;
    bool m_GivenVideoReward = false;
};
