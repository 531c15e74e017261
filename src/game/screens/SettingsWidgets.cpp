/*
 * These small settings components copy state into the interface when they are enabled: the quality
 * level into a slider, flags from the player record into button texts and a button's visibility.
 * Only the quality slider also works the other way, through SetNewQuality, which applies its
 * position and saves. The credits component instead acts in each frame until its timer has run
 * out.
 */
#include "game/screens/SettingsWidgets.h"

#include "app/QorApp.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Terms.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/cMasterManager.h"
#include "savedata/cSaveDataComponent_Player.h"
#include "savedata/cSaveDataManager.h"

namespace
{
using eSetting = cSaveDataComponent_Player::ePlayerSettings;

bool IsSet(eSetting setting)
{
    return Hub().m_PlayerSave()->GetSaveData().GetPlayerSetting(setting);
}

std::string OnOrOff(bool on)
{
    return Terms::Get(on ? "In Game UI/On" : "In Game UI/Off");
}
} // namespace

void cQualitySettingsScreen::OnEnable()
{
    m_Slider->SetValue(float(Hub().GetQualityCategory()));
}

void cQualitySettingsScreen::SetNewQuality()
{
    using enum cMasterManager::eQuality;
    const int position = Saturate(m_Slider->Value());
    // Only 0 and 1 are tested for, so whatever else the slider yields selects high.
    Hub().SetQuality(position == 0 ? ANDROID_LOW : position == 1 ? ANDROID_MEDIUM : ANDROID_HIGH);
    cSaveDataManager::m_Instance->SaveGame(); // the player may quit before anything else saves
}

void cSoundEnabledText::UpdateButtonText()
{
    // The record stores that music is off, hence the negation: a set flag reads "Off".
    if (m_ButtonText)
        m_ButtonText->SetText(OnOrOff(!IsSet(eSetting::PLAYER_HAS_DISBLED_MUSIC)));
}

void cReplayKitEnabledText::UpdateButtonText()
{
    if (!m_ButtonText)
        return;
    const bool available = QorApp::m_Instance->IsReplayKitAvailable();
    m_ButtonText->SetText(available ? OnOrOff(IsSet(eSetting::PLAYER_HAS_ENABLED_REPLAYKIT))
                                    : Terms::Get("In Game UI/NA"));
}

void cFBLikeButton::UpdateButton()
{
    // This only ever hides. Nothing here shows the button again if the flag is cleared.
    if (m_FBLikeButton && IsSet(eSetting::PLAYER_HAS_LIKED_FB_PAGE))
        m_FBLikeButton->SetActive(false);
}

void cCreditsScreenPosition::OnEnable()
{
    m_Timer = 1;
    Rewind();
}

void cCreditsScreenPosition::Update()
{
    if (m_Timer <= 0)
        return;
    m_Timer -= Time::DeltaTime();
    // Still rewinds in the frame that takes the timer past zero: with frames of 0.4 s it ends at
    // -0.2 after three rewinds.
    Rewind();
}

void cCreditsScreenPosition::Rewind()
{
    if (m_RectTransform)
        m_RectTransform->SetAnchoredPosition({m_RectTransform->AnchoredPosition().x, 0});
}
