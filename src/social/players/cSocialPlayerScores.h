#pragma once

namespace Varnow::VNSocial
{
// One score entry: a week's best, or the all-time best.
class cSocialPlayerScores
{
public:
    static constexpr int None = -1;

    cSocialPlayerScores() = default;
    cSocialPlayerScores(int score, int additionalData, int nativeRank)
        : m_Score(score), m_AdditionalData(additionalData), m_NativeRank(nativeRank)
    {
    }

    int Score() const { return m_Score; }
    int AdditionalData() const { return m_AdditionalData; }
    int NativeRank() const { return m_NativeRank; } // on the platform's leaderboard; lower is better
    void SetScore(int score) { m_Score = score; }
    void SetAdditionalData(int data) { m_AdditionalData = data; }
    void SetNativeRank(int rank) { m_NativeRank = rank; }

    bool operator==(const cSocialPlayerScores&) const = default;

private:
    int m_Score = 0;
    int m_AdditionalData = None;
    int m_NativeRank = None;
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
