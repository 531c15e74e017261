/*
 * Turns a share request into a share sheet with a picture and a text. TakeScreenshot only notes
 * the request and enables the component; the work waits for OnPostRender, when the frame has been
 * drawn. ShareText picks the words by the button that asked, and without words nothing is shared.
 */
#include "game/pages/cScreenShotHelper.h"

#include "app/QorApp.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Terms.h"
#include "game/cMasterManager.h"
#include "savedata/cSaveDataComponent_Achievements.h"
#include "savedata/cSaveDataComponent_Player.h"
#include "store/collection/cCharacterManager.h"
#include "store/economy/cQorStoreManager.h"

#include <utility>

void cScreenShotHelper::Awake()
{
    Screen::OnPostRender.Subscribe(this, &cScreenShotHelper::OnPostRender);
}

void cScreenShotHelper::TakeScreenshot(cButton::eButton type)
{
    // A second request before the next render replaces the first.
    m_Type = type;
    m_bTakeScreenshot = true;
    SetEnabled(true);
}

void cScreenShotHelper::OnPostRender()
{
    // Cleared as it is read, so one request shares once. The next render finds it false and puts
    // the component back to rest.
    if (!std::exchange(m_bTakeScreenshot, false))
    {
        m_Type = cButton::eButton::COUNT;
        SetEnabled(false);
    }
    else if (const std::optional<std::string> text = ShareText())
        shareScreenshot(Replace(*text, "[App Store Link]", "")); // the link travels on its own
}

std::optional<std::string> cScreenShotHelper::ShareText() const
{
    using Player = cSaveDataComponent_Player;
    if (m_Type == cButton::eButton::SHARE)
    {
        // The run is over by now, so its score is read from the previous run's statistics.
        const int score =
            Hub().m_PlayerSave()->GetStatAsInt(Player::eStats::PLAYER_SCORE, Player::eStatType::PREVIOUS_RUN_STAT);
        return Replace(Terms::Get("UI/ShareScore"), "[SCORE]", std::to_string(score));
    }
    if (m_Type != cButton::eButton::SHARE_CHARACTER_SHARE)
        return std::nullopt;
    if (const auto* character = Hub().m_CharacterManager->LastAwardedCharacter())
        return Replace(Terms::Get("UI/ShareCharacter"), "#character_name",
                       Hub().m_StoreManager()->GetItemName(character->m_StoreID, false));
    Log::Error("Unable to share this character; no character found");
    return std::nullopt;
}

void cScreenShotHelper::shareScreenshot(const std::string& shareText)
{
    // Set before the sheet opens, so it doesn't depend on what the player does there.
    Hub().m_Achievements()->SetAchievementProgress(cSaveDataComponent_Achievements::eAchievements::SHARE_AN_IMAGE, 1,
                                                   true);
    QorApp& app = *QorApp::m_Instance;
    app.ShowShareSheet(shareText, app.m_GameName, app.TakeScreenshot(), app.SHARE_APP_URL());
}
