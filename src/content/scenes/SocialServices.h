#pragma once

// The long-lived social objects: players, database client, social network and game-service agent. Add them before the
// save manager, whose components look for them.
void AddSocialServices();

inline constexpr int LoginRewardKeys = 3;
inline constexpr const char* GlobalLeaderboard = "Global"; // a mode of its own, as its display writes to it
inline constexpr const char* HighScoreStory = "HighScore"; // also the key of its picture
