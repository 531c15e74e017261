/*
 * Declares a leaderboard row whose content steps can be replaced. ChangeSocialPlayer and the name
 * and picture updates are virtual, so a subclass can fill the same widgets from another source, as
 * the invite list does, while score, rank and backgrounds stay tied to m_SocialPlayer. The
 * protected helpers let such a subclass show a picture without a player.
 */
#pragma once

#include "engine/scene/Component.h"
#include "social/players/cSocialPlayer.h"

class CanvasGroup;
class Image;
class Text;

namespace Varnow::VNSocial
{
// Picks the score that a row shows: the all-time best, or that of the week given by the history
// index.
enum class eLeaderboardDisplayType
{
    ALL_TIME_HIGHSCORES,
    WEEKLY_SCORES
};

// One row of a leaderboard: a person's picture, name, score and rank. Every widget is optional.
class cAvatarDisplay : public Component
{
public:
    enum class eNameType
    {
        FIRST_NAME,
        LAST_NAME,
        FULL_NAME
    };

    Ref<CanvasGroup> m_CanvasGroup;
    Ref<Image> m_Avatar;
    Ref<GameObject> m_MeBackgroundVarient;
    Ref<GameObject> m_FriendBackgroundVarient;
    std::string m_MyName = "Me"; // "": the local player's real name
    Ref<Text> m_PlayerName;
    Ref<Text> m_AlternateFontText;
    // Ignored for the local player while m_MyName is set.
    eNameType m_NameType = eNameType::FIRST_NAME;
    Ref<Text> m_Score;
    bool m_IncludeCommaSeperatorInScore = true;
    Ref<Text> m_Rank;
    Ref<GameObject> m_NoScoreSetObject; // shown while the score is 0

    virtual void ResetToDefault();
    virtual void ChangeSocialPlayer(SharedPlayer player, eSocialType type, int rank,
                                    eLeaderboardDisplayType displayType, std::string_view leaderboardName,
                                    int historyIndex);
    virtual void ChangeSocialType(eSocialType type) { m_SocialType = type; }
    virtual void UpdateName(eSocialType type);
    virtual void UpdateAvatar(eSocialType type);
    virtual bool IsPlayerValid() const { return m_SocialPlayer != nullptr; }

    void UpdateScore(std::string_view leaderboardName, int historyIndex);
    void UpdateScore(int score);
    void UpdateRank(int rank);
    void UpdateBackgrounds();
    bool IsTextureValid() const { return m_Texture != nullptr; }
    void SetVisible(bool visible);

protected:
    void ShowPicture(SharedTexture picture); // null changes nothing
    void ClearAlternateText();

    SharedPlayer m_SocialPlayer;

private:
    void Start() override;
    void Update() override;
    std::string NameOn(eSocialType type) const;

    eLeaderboardDisplayType m_DisplayType = eLeaderboardDisplayType::ALL_TIME_HIGHSCORES;
    std::string m_LeaderboardName;
    // The service whose picture Update looks for.
    eSocialType m_SocialType = eSocialType::SOCIAL_INVALID;
    // The picture on show, which Update compares to spot a new one.
    SharedTexture m_Texture;
};
} // namespace Varnow::VNSocial

using Varnow::VNSocial::cAvatarDisplay;
