#pragma once

namespace Varnow::VNSocial
{
// One score entry: a week's best, or the all-time best.
struct cSocialPlayerScores
{
    static constexpr int None = -1;

    int m_Score = 0;
    int m_AdditionalData = None;
    int m_NativeRank = None; // on the platform's leaderboard; lower is better

    bool operator==(const cSocialPlayerScores&) const = default;
};

enum class eSetScoreResult
{
    NO_CHANGE,
    SCORE_UPDATED,
    HIGHSCORE_UPDATED
};

// Where the local player goes among equal scores.
enum class eEqualResult
{
    FIRST_FOUND,
    ME_FIRST,
    ME_LAST
};

enum class eSortResult
{
    RETURN_X = -1,
    RETURN_EQUAL = 0,
    RETURN_Y = 1
};
} // namespace Varnow::VNSocial

using Varnow::VNSocial::cSocialPlayerScores;
