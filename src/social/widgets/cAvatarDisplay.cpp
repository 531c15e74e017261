/*
 * Fills one leaderboard row from a player and keeps its picture current. ChangeSocialPlayer stores
 * the player and the display settings, then runs the separate updates, which read those fields and
 * skip widgets that are not there. Pictures can come later, so Update compares the player's
 * picture with m_Texture on every frame. ResetToDefault blanks the row before it is used again.
 */
#include "social/widgets/cAvatarDisplay.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Varnow::VNSocial
{
namespace
{
// Works from the right, so commas already put in do not shift the positions still to come: 1234567
// gets one at 4, then at 1, giving 1,234,567. A negative number stops short of 1, so -123456
// becomes -123,456 with no comma after the sign.
std::string WithDigitGroups(int value)
{
    std::string text = std::to_string(value);
    for (auto position = std::ssize(text) - 3; position > (value < 0 ? 1 : 0); position -= 3)
        text.insert(position, 1, ',');
    return text;
}
} // namespace

void cAvatarDisplay::Start()
{
    if (!m_CanvasGroup)
        m_CanvasGroup = Object().GetComponent<CanvasGroup>();
}

// A picture may arrive after the row was filled.
void cAvatarDisplay::Update()
{
    if (m_SocialPlayer && m_SocialPlayer->GetAvatar(m_SocialType) != m_Texture)
        UpdateAvatar(m_SocialType);
}

void cAvatarDisplay::SetVisible(bool visible)
{
    Object().SetActive(visible);
}

void cAvatarDisplay::ResetToDefault()
{
    m_SocialType = eSocialType::SOCIAL_INVALID;
    m_Texture = nullptr;
    m_LeaderboardName.clear();
    if (m_Avatar)
    {
        m_Avatar->m_Sprite = {};
        m_Avatar->SetEnabled(false); // without a sprite it would draw a plain rectangle
    }
    for (Text* text : {m_PlayerName.Get(), m_Score.Get(), m_Rank.Get()})
        if (text)
            text->SetText("");
}

void cAvatarDisplay::ChangeSocialPlayer(SharedPlayer player, eSocialType type, int rank,
                                        eLeaderboardDisplayType displayType, std::string_view leaderboardName,
                                        int historyIndex)
{
    m_SocialPlayer = std::move(player);
    if (!m_SocialPlayer)
        return ResetToDefault();

    // UpdateScore reads m_DisplayType, so it has to be set before the updates below.
    m_DisplayType = displayType;
    m_LeaderboardName = leaderboardName;
    UpdateName(type);
    ChangeSocialType(type);
    UpdateAvatar(type);
    UpdateScore(m_LeaderboardName, historyIndex);
    UpdateRank(rank);
    UpdateBackgrounds();
}

std::string cAvatarDisplay::NameOn(eSocialType type) const
{
    if (m_SocialPlayer->IsMe() && !m_MyName.empty())
        return m_MyName;
    switch (m_NameType)
    {
    case eNameType::FIRST_NAME: return m_SocialPlayer->GetFirstName(type);
    case eNameType::LAST_NAME: return m_SocialPlayer->GetLastName(type);
    default: return m_SocialPlayer->GetFullName(type);
    }
}

void cAvatarDisplay::UpdateName(eSocialType type)
{
    if (!m_PlayerName)
        return;
    if (m_SocialPlayer)
        m_PlayerName->SetText(NameOn(type));
    ClearAlternateText();
    // Looks at the text as shown and matches only its start, so anything that follows the
    // placeholder is dropped too.
    if (m_PlayerName->GetText().starts_with("WaitingForName"))
        m_PlayerName->SetText("Waiting For Name");
}

void cAvatarDisplay::ClearAlternateText()
{
    if (m_AlternateFontText && m_PlayerName)
        m_AlternateFontText->SetText("");
}

void cAvatarDisplay::UpdateAvatar(eSocialType type)
{
    if (m_SocialPlayer)
        ShowPicture(m_SocialPlayer->GetAvatar(type));
}

void cAvatarDisplay::ShowPicture(SharedTexture picture)
{
    // With no picture yet the earlier one stays, so a row given to someone else needs
    // ResetToDefault first, as the leaderboard does before it fills its rows.
    if (!picture || !m_Avatar)
        return;
    m_Texture = std::move(picture);
    m_Avatar->m_Sprite = Sprite::Of(m_Texture);
    m_Avatar->SetEnabled(true);
}

void cAvatarDisplay::UpdateScore(std::string_view leaderboardName, int historyIndex)
{
    if (!m_SocialPlayer || !m_Score)
        return;
    // historyIndex counts weeks back and matters only for weekly scores.
    const int score = m_DisplayType == eLeaderboardDisplayType::ALL_TIME_HIGHSCORES
                          ? m_SocialPlayer->GetHighscore(leaderboardName)
                          : m_SocialPlayer->GetScore(leaderboardName, historyIndex);
    UpdateScore(score);
    if (m_NoScoreSetObject)
        m_NoScoreSetObject->SetActive(score == 0);
}

void cAvatarDisplay::UpdateScore(int score)
{
    if (m_SocialPlayer && m_Score)
        m_Score->SetText(m_IncludeCommaSeperatorInScore ? WithDigitGroups(score) : std::to_string(score));
}

void cAvatarDisplay::UpdateRank(int rank)
{
    if (m_SocialPlayer && m_Rank)
        m_Rank->SetText(std::to_string(rank));
}

void cAvatarDisplay::UpdateBackgrounds()
{
    if (!m_MeBackgroundVarient || !m_FriendBackgroundVarient)
        return;
    // A row without a player gets the friend background.
    const bool isMe = m_SocialPlayer && m_SocialPlayer->IsMe();
    m_MeBackgroundVarient->SetActive(isMe);
    m_FriendBackgroundVarient->SetActive(!isMe);
}
} // namespace Varnow::VNSocial
