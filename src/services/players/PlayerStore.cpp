/*
 * Keeps players' documents, weekly best scores and hashed secrets in one SQLite file. Put does the
 * merging: in a single write transaction it files the new weekly score, reads the stored document
 * back through Get, carries over the larger counts and replaces the body. Get adds the service's
 * own fields from the tables at each read, and Put strips them again before storing. Issue and
 * OwnerOf meet in the secrets table, where a secret is found by its hash.
 */
#include "services/players/PlayerStore.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace
{
using Document = PlayerStore::Document;
using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

// Equal to the client's m_TournamentBaseTime. Both sides must count weeks from the same moment, or
// scores would be listed under the wrong week.
constexpr std::int64_t FirstWeekStart = 1333321200;
constexpr std::int64_t SecondsPerWeek = 7 * 24 * 60 * 60;
constexpr std::int64_t SecretsKept = 32; // for each player and kind, used and unused apart

constexpr const char* Tables[] = {
    "CREATE TABLE IF NOT EXISTS secrets (hash TEXT PRIMARY KEY, kind INTEGER NOT NULL, player TEXT NOT NULL, "
    "used INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS documents (player TEXT PRIMARY KEY, revision INTEGER NOT NULL, body TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS weekly_scores (player TEXT, week INTEGER, score INTEGER, PRIMARY KEY (player, week))"};

std::filesystem::path FileIn(const std::filesystem::path& folder)
{
    // SQLite creates a missing file but not a missing folder, so the folder has to come first.
    std::filesystem::create_directories(folder);
    return folder / "players.sqlite";
}

std::string Hex(const Digest& bytes)
{
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Hash(std::string_view text)
{
    Digest digest;
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return Hex(digest);
}

std::string RandomSecret()
{
    Digest bytes;
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("no source of random bytes");
    return Hex(bytes);
}

// 0 unless it is a positive 32-bit integer.
std::int64_t CountIn(const Document& object, const std::string& key)
{
    // A missing key, a text, a fraction or even 5.0 gives 0, and so does an object that is null,
    // because find then returns end().
    const auto field = object.find(key);
    const std::int64_t value = field != object.end() && field->is_number_integer() ? field->get<std::int64_t>() : 0;
    return value > 0 && value <= INT32_MAX ? value : 0;
}

// An absent count is 0, so a key that the upload lacks is carried over too. With 900 stored and
// 700 uploaded, 900 stays.
void KeepLarger(Document& fresh, const Document& old, const std::string& key)
{
    if (CountIn(old, key) > CountIn(fresh, key))
        fresh[key] = old[key];
}

// A phone that could not download the account's high scores must not erase them with its own.
void KeepHighscores(Document& fresh, const Document& old)
{
    const Document before = old.value("highscores", Document());
    const auto now = fresh.find("highscores");
    if (now == fresh.end() || !now->is_object() || !before.is_object())
        return KeepLarger(fresh, old, "highscores");
    // Works mode by mode: stored {"a":5,"b":9} and uploaded {"a":7} become {"a":7,"b":9}.
    for (const auto& [mode, score] : before.items())
        KeepLarger(*now, before, mode);
}
} // namespace

std::int64_t PlayerStore::WeekOf(std::int64_t unixSeconds)
{
    // 1333321200 + 604800 is the first second of week 1; the second before it is still in week 0.
    return (unixSeconds - FirstWeekStart) / SecondsPerWeek;
}

PlayerStore::PlayerStore(const std::filesystem::path& folder) : m_Database(FileIn(folder))
{
    for (const char* table : Tables)
        m_Database.Run(table);
}

std::string PlayerStore::Issue(Secret kind, std::string_view playerId)
{
    const std::string secret = RandomSecret();
    const auto kindNumber = static_cast<std::int64_t>(kind);
    // A secret starts as unused, and OwnerOf marks it used. The deletion below skips the 32 newest
    // rows of each group and removes the rest (LIMIT -1 means no limit), so a 33rd unused cookie
    // pushes out the oldest unused one and leaves the used ones alone.
    m_Database.Run("INSERT INTO secrets VALUES (?, ?, ?, 0)", {Hash(secret), kindNumber, playerId});

    // Every re-read of a document is given a cookie that it ignores. Those must not crowd out the ones in use.
    for (const std::int64_t used : {0, 1})
        m_Database.Run("DELETE FROM secrets WHERE rowid IN (SELECT rowid FROM secrets "
                       "WHERE kind = ? AND player = ? AND used = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
                       {kindNumber, playerId, used, SecretsKept});
    return secret;
}

std::optional<std::string> PlayerStore::OwnerOf(Secret kind, std::string_view secret)
{
    // One statement both finds and marks the secret. No row comes back for an unknown or pruned
    // secret, or for one of the other kind.
    const auto rows = m_Database.Run("UPDATE secrets SET used = 1 WHERE hash = ? AND kind = ? RETURNING player",
                                     {Hash(secret), static_cast<std::int64_t>(kind)});
    return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
}

std::optional<Document> PlayerStore::Get(std::string_view playerId)
{
    const auto rows = m_Database.Run("SELECT revision, body FROM documents WHERE player = ?", {playerId});
    if (rows.empty())
        return std::nullopt;

    const std::string &revision = rows[0][0], &body = rows[0][1];
    Document document{{"_id", playerId}, {"_rev", revision + '-' + Hash(body).substr(0, 32)}};
    document.update(Document::parse(body));
    // Filled in after the body is merged, because processed_week comes from the body.
    document["scores"] = WeeklyScores(playerId, CountIn(document, "processed_week"));
    return document;
}

std::int64_t PlayerStore::Count()
{
    return std::stoll(m_Database.Run("SELECT count(*) FROM documents")[0][0]);
}

void PlayerStore::Put(std::string_view playerId, Document document)
{
    // Takes the write lock before reading. Otherwise two uploads for one player could both read
    // the same old document, and the later one would undo what the earlier one had raised.
    m_Database.Run("BEGIN IMMEDIATE");
    // Has to run before the erasing below, which drops the new_score and new_score_time that it
    // reads.
    RecordWeeklyScore(playerId, document);
    if (const std::optional<Document> old = Get(playerId))
    {
        KeepHighscores(document, *old);
        KeepLarger(document, *old, "processed_week");
    }

    // The service's own fields are not the client's to set.
    for (const char* key :
         {"_id", "_rev", "scores", "new_score", "new_score_time", "db_cookie", "server_time", "first_time_login"})
        document.erase(key);
    m_Database.Run(
        "INSERT INTO documents VALUES (?1, 1, ?2) ON CONFLICT DO UPDATE SET revision = revision + 1, body = ?2",
        {playerId, document.dump()});
    m_Database.Run("COMMIT");
}

void PlayerStore::RecordWeeklyScore(std::string_view playerId, const Document& document)
{
    // new_score_time is in minutes, hence the 60. CountIn caps it at 32 bits, so the product fits
    // easily in 64.
    if (const std::int64_t score = CountIn(document, "new_score"); score > 0)
        m_Database.Run("INSERT INTO weekly_scores VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET score = max(score, ?3)",
                       {playerId, WeekOf(CountIn(document, "new_score_time") * 60), score});
}

Document PlayerStore::WeeklyScores(std::string_view playerId, std::int64_t latestWeek)
{
    // The index is the age in weeks. With latestWeek 700, weeks 697 to 700 are read and a score of
    // week 698 goes to index 2; weeks without a score stay 0.
    std::array<std::int64_t, WeeksListed> scores{};
    for (const Sqlite::Row& row :
         m_Database.Run("SELECT ?2 - week, score FROM weekly_scores WHERE player = ?1 AND week BETWEEN ?3 AND ?2",
                        {playerId, latestWeek, latestWeek - WeeksListed + 1}))
        scores.at(std::stoul(row[0])) = std::stoll(row[1]);
    return scores;
}
