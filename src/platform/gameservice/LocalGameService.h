#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class LocalPhone;

// The platform's game service for a desktop player, behind the phone's games module: one profile, which keeps the
// scores and achievements that the game submits and shows them on the overlay.
class LocalGameService
{
public:
    static constexpr const char* ReceiverName = "GameServices"; // the scene object that it sends its answers to

    explicit LocalGameService(LocalPhone& phone);
    LocalGameService(const LocalGameService&) = delete;
    ~LocalGameService();

private:
    struct Score
    {
        int points = 0;
        std::int64_t time = 0; // Unix seconds
    };

    void Load();
    bool Save() const; // a refusal is written again, with the profile as it is by then

    void AskToSignIn(std::function<void()> then);
    void SetSignedIn(bool signedIn);
    void ReportSignIn() const;
    void SubmitScore(const std::string& leaderboard, int points);
    void SubmitAchievements(std::string_view ids, std::string_view percentages); // both joined by commas
    void ShowLeaderboard(const std::string& leaderboard);
    void ShowAchievements();

    bool m_SignedIn = false;
    std::map<std::string, std::vector<Score>> m_Scores; // by leaderboard, best first
    std::map<std::string, double> m_Achievements;       // percent
};
