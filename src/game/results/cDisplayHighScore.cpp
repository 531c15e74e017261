/*
 * Writes the higher of the current run's score and the stored high score into a text. OnEnable
 * checks what it needs, subscribes to high-score changes and shows the value once; OnDisable ends
 * the subscription.
 */
#include "game/results/cDisplayHighScore.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/cMasterManager.h"
#include "savedata/cSaveDataComponent_Player.h"
#include "social/players/cSocialPlayerManager.h"

void cDisplayHighScore::OnEnable()
{
    if (!m_Text)
        m_Text = Object().GetComponent<Text>();
    if (!Hub().m_SocialManager())
        return Log::Error("Can't find social player manager");
    if (!Hub().m_PlayerSave())
        return Log::Error("Player Save Data cant be found");
    if (!m_Text)
        return Log::Error("Can't find Text Component");

    cSocialPlayerManager::OnMyHighscoreChanged.Subscribe(this, &cDisplayHighScore::ShowBest);
    // The event only reports later changes, so the first value is shown here.
    ShowBest();
}

void cDisplayHighScore::OnDisable()
{
    cSocialPlayerManager::OnMyHighscoreChanged.Unsubscribe(this);
}

void cDisplayHighScore::ShowBest()
{
    if (!m_Text || !Hub().m_SocialManager() || !Hub().m_PlayerSave())
        return; // OnEnable has said which
    using Player = cSaveDataComponent_Player;
    const int thisRun = Hub().m_PlayerSave()->GetStatAsInt(Player::eStats::PLAYER_SCORE, Player::eStatType::RUN_STAT);
    // A run at 120 against a stored 100 shows 120; if the stored score then rises to 150, it shows
    // 150.
    m_Text->SetText(std::to_string(std::max(thisRun, Hub().m_SocialManager()->m_Me->GetHighscore(m_LeaderboardName))));
}
