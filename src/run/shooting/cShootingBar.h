#pragma once

#include "run/shooting/ShootingSpots.h"

class RectTransform;
class cKeyDisplay;

// The timing bar: an arrow swings over a red, a green and a gold band. A gold stop sends a key to the key display.
// The court finds the one bar of the interface by its type. It must stay active until the key has arrived.
class cShootingBar : public Component
{
public:
    enum class eBarStates
    {
        BAR_RED,
        BAR_GREEN,
        BAR_GOLD,
        BAR_NONE
    };

    Ref<RectTransform> m_RedBar; // its width is the bar's; all three are centred
    Ref<RectTransform> m_GreenBar;
    Ref<RectTransform> m_GoldBar;
    Ref<RectTransform> m_Arrow; // anchored at the bar's centre
    Ref<GameObject> m_Token;    // the key; it starts at its parent's origin
    Ref<cKeyDisplay> m_KeyDisplay;
    Ref<ClipPlayer> m_Animation;     // "ShootingBarIntro", "ShootingBarOutro"
    Ref<ClipPlayer> m_GoldAnimation; // "Gold_TokenAnim", which must activate the token

    float m_fGreenBarPercentage = 30;
    float m_fGoldBarPercentage = 10;
    float m_fArrowSpeed = 5; // crossings of the bar a second

    void Init(); // takes a difficulty row and parks the arrow at the left end
    void Show();
    void Hide();

    void StartArrow(bool tutorial); // the tutorial's arrow stops in the centre by itself
    eBarStates StopArrow();
    void SpawnAToken();

    float ArrowPercentage() const; // its distance from the centre; 100 at either end
    cMissedShotPositions::eMissAmount GetMissedAmount() const;

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    float ArrowX() const;
    void PlaceArrow(float x);
    void SizeBand(RectTransform& band, float percentage) const;
    void StepTutorial();
    void StepToken();
    void GrantKeys();

    float m_fTotalBarSize = 0;
    bool m_bArrowIsMoving = true;
    float m_fArrowTimer = 0; // the phase: -0.5 is the left end, 0.5 the right

    bool m_bTutorialMode = false;
    int m_bTutorialPassedMiddleCount = 0;
    float m_fTutorialPreviousPerecentage = 0; // the arrow's x in the frame before
    bool m_bTutorialDirectionCheck = false;   // true: the next crossing goes from left to right

    bool m_bAddToken = false;
    Vec3 m_TokenDestination;
    Vec3 m_TokenVelocity;
    bool m_bTokenSound = false;
};
