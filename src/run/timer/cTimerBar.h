#pragma once

#include "engine/core/Colour.h"
#include "engine/scene/Component.h"

class ClipPlayer;
class Image;
class RectTransform;
class Text;

// Shows the time left as a shrinking bar that turns red and pulses near the end.
// The court finds the one bar of the interface by its type.
class cTimerBar : public Component
{
public:
    Ref<ClipPlayer> m_Animation;     // "TimerBarIntro", "TimerBarOutro"
    Ref<ClipPlayer> m_TextAnimation; // "TimerBarShowText", "TimerBarShowIcon"
    Ref<Image> m_Icon;
    Ref<Image> m_Bar;
    Ref<Text> m_Text;
    Ref<RectTransform> m_BarRectTransform; // that of m_Bar unless it is set

    float m_fMaxBarWidth = 476;
    float m_fMinBarWidth = 83;
    Colour m_TextOKColour = Rgb(0x00FF00);
    Colour m_TextWarningColour = Rgb(0xFF0000);
    Colour m_GreenColour = Rgb(0x00FF00);
    Colour m_RedColour1 = Rgb(0xFF0000);
    Colour m_RedColour2 = Rgb(0xFF0000);
    float m_fRedPercentage = 0.2f; // red at this fraction and below

    void Show();
    void Hide();
    void UpdateBar(float percentage); // a fraction of the full bar
    void ShowText(bool text);         // the seconds, or else the icon

private:
    void Awake() override;
    void Update() override;

    void UpdateColours(float fill);
    void Paint(Colour colour);

    float m_fRedColourPulseTimer = 0;
    float m_fPreviousPercentage = 0;
    bool m_bShown = false;
    float m_fIconTimer = 0;
    bool m_bFirstUpdateSinceShowBar = false;
};
