/*
 * Draws the fraction of time left as a bar width, a colour and a number. cTimeManager calls
 * UpdateBar on each unpaused frame, while this class's own Update only swaps the seconds for the
 * icon some time after Show. The colours depend on the previous fraction as well as the new one,
 * so that crossing the red limit can be told from staying below it.
 */
#include "run/timer/cTimerBar.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cMasterManager.h"
#include "run/RunSupport.h"
#include "run/timer/cScreenEdgeWarningManager.h"
#include "run/timer/cTimeManager.h"

#include <fmt/core.h>
#include <utility>

namespace
{
constexpr float SecondsUntilIcon = 2;
} // namespace

void cTimerBar::Awake()
{
    if (!m_BarRectTransform && m_Bar)
        m_BarRectTransform = m_Bar->Object().GetComponent<RectTransform>();
}

void cTimerBar::Show()
{
    m_bShown = true;
    m_Animation->Play("TimerBarIntro");
    ShowText(true);
    m_bFirstUpdateSinceShowBar = true;
    m_fIconTimer = SecondsUntilIcon;
}

void cTimerBar::Hide()
{
    // Without a Show since the last Hide, no outro plays.
    if (std::exchange(m_bShown, false))
        m_Animation->Play("TimerBarOutro");
}

void cTimerBar::ShowText(bool text)
{
    m_TextAnimation->Play(text ? "TimerBarShowText" : "TimerBarShowIcon");
}

void cTimerBar::Update()
{
    if (RunsOut(m_fIconTimer))
        ShowText(false);
}

void cTimerBar::UpdateBar(float percentage)
{
    if (!m_BarRectTransform)
        return;
    const float fill = percentage > 0 ? std::min(percentage, 1.0f) : 0; // a level of no time at all gives 0 / 0
    // With the default widths, a fill of 0.5 gives 83 + 393 * 0.5 = 279.5.
    m_BarRectTransform->SetSizeDelta({Lerp(m_fMinBarWidth, m_fMaxBarWidth, fill), m_BarRectTransform->SizeDelta().y});

    // UpdateColours raises the warning only on a change into red. A bar that was red when last
    // updated and starts red again has no such change, so it is raised here.
    if (std::exchange(m_bFirstUpdateSinceShowBar, false) && fill <= m_fRedPercentage)
        Hub().m_ScreenEdgeWarningManager->Show();
    UpdateColours(fill);
    // Stored after UpdateColours, which needs the old value. The initial 0 counts as red, so a
    // first fill above the limit paints the green colours.
    m_fPreviousPercentage = fill;
    m_Text->SetText(fmt::format("{:.1f}", Hub().m_TimeManager->GetTime()));
}

void cTimerBar::UpdateColours(float fill)
{
    const bool wasRed = m_fPreviousPercentage <= m_fRedPercentage;
    const bool isRed = fill <= m_fRedPercentage;
    if (isRed && wasRed)
    {
        m_fRedColourPulseTimer += Time::DeltaTime();
        Paint(Lerp(m_RedColour1, m_RedColour2, std::sin(Pi * m_fRedColourPulseTimer)));
    }
    else if (isRed)
    {
        m_fRedColourPulseTimer = 0;
        Paint(m_RedColour1);
        m_Text->m_Colour = m_TextWarningColour;
        Hub().m_ScreenEdgeWarningManager->Show();
    }
    else if (wasRed)
    {
        Paint(m_GreenColour);
        m_Text->m_Colour = m_TextOKColour;
    }
}

void cTimerBar::Paint(Colour colour)
{
    m_Bar->m_Colour = colour;
    m_Icon->m_Colour = colour;
}
