#pragma once

#include "services/players/Sqlite.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>

// What the player database keeps: a document for each player, their best score of each week, and the secrets that
// prove who is asking. Make one for each piece of work; any number of threads and programs may share the folder.
class PlayerStore
{
public:
    using Document = nlohmann::ordered_json;

    enum class Secret
    {
        AccessToken, // given out by the social network
        SessionCookie
    };

    static constexpr int WeeksListed = 4;
    static std::int64_t WeekOf(std::int64_t unixSeconds); // tournament weeks begin on Sunday at 23:00 UTC

    explicit PlayerStore(const std::filesystem::path& folder);

    std::string Issue(Secret kind, std::string_view playerId);                // random; only its hash is kept
    std::optional<std::string> OwnerOf(Secret kind, std::string_view secret); // and notes that it is in use

    // With "_id", "_rev" and "scores", whose entry 0 is the week that "processed_week" names.
    std::optional<Document> Get(std::string_view playerId);
    std::int64_t Count();

    // Replaces the document, except that high scores, weekly scores and the processed week never fall.
    void Put(std::string_view playerId, Document document);

private:
    void RecordWeeklyScore(std::string_view playerId, const Document& document);
    Document WeeklyScores(std::string_view playerId, std::int64_t latestWeek);

    Sqlite m_Database;
};
