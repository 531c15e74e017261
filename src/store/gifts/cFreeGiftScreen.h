#pragma once

#include "engine/scene/GameObject.h"

class Animator;
class Text;
class cKeyDisplay;

// The gift page: a tap opens the box, its keys fly to the key display one by one, and a video may top them up.
class cFreeGiftScreen : public Component
{
public:
    enum class eState
    {
        PREPARE,
        WAIT_TO_OPEN_GIFT,
        OPEN_GIFT,
        GET_PRIZE,
        DISPLAY_PRIZE,
        PRIZE_DISPLAYED,
        PRIZE_ANIMIATE,
        WAIT_FOR_PLAYER_TO_EXIT_SCREEN
    };

    static constexpr const char* m_AdLocation = "FreeGift";
    static constexpr const char* m_AdCurrency = "FreeGift";

    Ref<Animator> m_Animator; // the box: has "CloseBox", and "OpenBox", which must end in AnimationCompleted
    Ref<GameObject> m_NextButton;
    Ref<GameObject> m_RewardVideoButton;
    Ref<Text> m_RewardText;
    Ref<GameObject> m_TapToOpen;
    std::vector<Ref<GameObject>> m_Keys; // those that fly
    Ref<cKeyDisplay> m_KeyDisplay;

    void AnimationCompleted();
    void AttemptToWatchVideo();

private:
    void OnEnable() override;
    void Update() override;

    void MoveBox(std::string_view trigger);
    void OpenGift();
    void GetPrize();
    void DisplayPrize();
    int KeysToFly() const;
    void AnimatePrize();
    bool FlyKey(GameObject& key, Vec3 target); // true once it is there
    void LandKey(GameObject& key);
    void FinishGift();
    void OfferVideo();
    void TakeVideoReward();
    void ShowKeys(int count);

    eState m_State = eState::PREPARE;
    std::string m_StoreIDToGive;
    int m_NumItemsToGive = 0;
    std::vector<bool> m_KeySounds; // which have been played
    int m_NumKeysMoved = 0;
    int m_KeyIconStartingIndex = 0; // the icon that the next key flies to
    Vec3 m_Velocity;
    float m_MovementTimer = 0;
    bool m_AttemptedToWatchAdvert = false;
    bool bCanShowVideo = false;
};

// Beside the box's animator: hears the end of the opening.
class cGiftAnimationTrigger : public Component
{
public:
    Ref<cFreeGiftScreen> m_FreeGiftScreen;

    cGiftAnimationTrigger() { Answer("AnimationComplete", &cGiftAnimationTrigger::AnimationComplete); }

    void AnimationComplete();
};
