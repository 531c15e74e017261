/*
 * Plays the platform's game service on a desktop. The constructor loads the profile and hooks
 * handlers onto the phone's games module; calls from the game arrive there, change the profile in
 * memory, and are answered by messages posted to the scene object ReceiverName. A change is
 * written to disk at once as a whole profile, and a failed write is noted for another try.
 * Leaderboards and achievements are drawn as sheets on the overlay, and a leaderboard asks a
 * signed-out player to sign in first.
 */
#include "platform/gameservice/LocalGameService.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Terms.h"
#include "engine/storage/Unsaved.h"
#include "platform/gameservice/Badge.h"
#include "platform/phone/Overlay.h"
#include "platform/phone/local/LocalPhone.h"
#include "platform/socialnetwork/Portrait.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

namespace
{
constexpr const char* PlayerId = "local-player";
constexpr std::size_t ScoresKept = 10;
constexpr double Complete = 100;
constexpr int PictureSize = 96;

Path ProfileFile()
{
    return Paths::Data() / "game_service.json";
}

void Reply(std::string method, std::string payload = "")
{
    Scene::PostMessage(LocalGameService::ReceiverName, std::move(method), std::move(payload));
}

// Unix seconds that the calendar can show.
std::int64_t DateIn(const Json& time)
{
    return std::clamp<std::int64_t>(ToInt64(time), 0, UINT32_MAX);
}

std::string DateOf(std::int64_t unixSeconds)
{
    // The local time is handed to gmtime as though it were UTC, so that the zone is applied once
    // and not twice.
    const auto local = Clock::ToLocal(Clock::Moment(std::chrono::seconds(unixSeconds))).time_since_epoch();
    return fmt::format("{:%d %b %Y}", fmt::gmtime(std::chrono::floor<std::chrono::seconds>(local).count()));
}

Overlay::Sheet ServiceSheet(std::string_view titleTerm, std::string text)
{
    return {.type = Overlay::Type::Service,
            .title = Terms::Get(titleTerm),
            .text = std::move(text),
            .footnote = Terms::Get("LocalGames/Footnote"),
            .buttons = {Overlay::CloseButton()}};
}

// A damaged profile may hold any number.
std::int32_t ShownPercent(double percent)
{
    // Saturating first keeps a huge number from overflowing the integer: 1e20 shows as 100, and -5
    // as 0.
    return std::clamp(Saturate(percent), 0, static_cast<std::int32_t>(Complete));
}

SharedTexture BadgeTexture(Badge badge)
{
    return std::make_shared<Texture>(PaintBadge(badge, PictureSize));
}
} // namespace

LocalGameService::LocalGameService(LocalPhone& phone)
{
    // Loaded before the handlers exist, so the first Awake already reports the stored sign-in.
    Load();
    const auto text = [](const JavaValue& value) { return value.As<std::string>(); };
    phone.DefineClass("com.varnow.android.modules.c")
        .Method("Awake", [this] { ReportSignIn(); })
        .Method("StartSignIn", [this] { AskToSignIn([] {}); })
        .Method("StartSignOut", [this] { SetSignedIn(false); })
        .Method("StartLeaderboardActivity", [=, this](const JavaArray& args) { ShowLeaderboard(text(args.at(0))); })
        .Method("StartAchievementsActivity", [this] { ShowAchievements(); })
        .Method("SubmitScore",
                [=, this](const JavaArray& args) { SubmitScore(text(args.at(0)), args.at(1).As<int>()); })
        .Method("SubmitAchievement",
                [=, this](const JavaArray& args) {
                    // A single achievement goes through as a batch of one, its percentage turned
                    // to text and parsed back.
                    SubmitAchievements(text(args.at(0)), fmt::to_string(args.at(1).As<double>()));
                })
        .Method("SubmitAchievementsBatch",
                [=, this](const JavaArray& args) { SubmitAchievements(text(args.at(0)), text(args.at(1))); });
}

// --- The profile ---

void LocalGameService::Load()
{
    const std::optional<std::string> text = Files::ReadKept(ProfileFile()); // outside the try: it ends the game
    if (!text)
        return;
    try
    {
        // value() throws when the text is no JSON, which leads to the same catch as a missing key.
        const Json profile = ParseJson(*text).value();
        // Scores are appended as they stand, since Save writes them best first and SubmitScore
        // relies on that order.
        for (const auto& [leaderboard, scores] : profile.at("scores").items())
            for (const Json& score : scores)
                m_Scores[leaderboard].push_back({ToInt(score.at("points")), DateIn(score.at("time"))});
        profile.at("achievements").get_to(m_Achievements);
        m_SignedIn = profile.at("signed_in");
    }
    catch (const std::exception&)
    {
        // What was read before the throw stays in memory. The sign-in is read last, so the player
        // then starts signed out.
        Log::Warning("The game service's profile is damaged");
        Files::MoveAside(ProfileFile());
    }
}

LocalGameService::~LocalGameService()
{
    // The retry that Save leaves behind holds this object, and must not run once it is gone.
    Unsaved::Forget(ProfileFile().string());
}

bool LocalGameService::Save() const
{
    // A leaderboard without scores is not written, so merely looking at one leaves no trace in the
    // file.
    Json scores = Json::object();
    for (const auto& [leaderboard, best] : m_Scores)
        for (const Score& score : best)
            scores[leaderboard].push_back({{"points", score.points}, {"time", score.time}});
    const Json profile = {{"signed_in", m_SignedIn}, {"scores", scores}, {"achievements", m_Achievements}};
    return Unsaved::Note(ProfileFile().string(), Files::Replace(ProfileFile(), WriteJson(profile)),
                         [this] { return Save(); });
}

// Shows the one local account. Pressing it signs in and then runs the continuation, with which a
// screen opens itself again.
void LocalGameService::AskToSignIn(std::function<void()> then)
{
    Overlay::Sheet sheet = ServiceSheet("LocalGames/Name", Terms::Get("LocalGames/SignIn"));
    sheet.rows = {{.label = Terms::Get("LocalGames/Player"),
                   .picture = std::make_shared<Texture>(Portrait().Paint(PictureSize)),
                   .name = "Account0",
                   .onPress = [this, then = std::move(then)] {
                       // Must come before the continuation: ShowLeaderboard would find the player
                       // signed out and ask again.
                       SetSignedIn(true);
                       then();
                   }}};
    // Replaces the plain close button, so that the game hears of a cancelled sign-in.
    sheet.buttons = {Overlay::CloseButton([] { Reply("onAuthenticationFailed"); }, Terms::Get("LocalNetwork/Cancel"))};
    Overlay::Show(std::move(sheet));
}

void LocalGameService::SetSignedIn(bool signedIn)
{
    m_SignedIn = signedIn;
    // The result is not needed: the new state holds in memory and is reported even when the write
    // fails.
    Save();
    ReportSignIn();
}

void LocalGameService::ReportSignIn() const
{
    // The payload is the id and the name, each followed by a comma, as in "local-player,Name,".
    if (m_SignedIn)
        Reply("onAuthenticationSuccess", fmt::format("{},{},", PlayerId, Terms::Get("LocalGames/Player")));
    else
        Reply("refreshSignInState", "0");
}

// --- Submissions ---

void LocalGameService::SubmitScore(const std::string& leaderboard, int points)
{
    if (!m_SignedIn)
        return Reply("onSubmitScoreFailed");
    std::vector<Score>& best = m_Scores[leaderboard];
    // The list runs downwards, and an equal score goes behind the older one: 30 added to 50, 30,
    // 10 lands third.
    best.insert(std::ranges::upper_bound(best, points, std::greater(), &Score::points), {points, Clock::UnixSeconds()});
    // The minimum keeps a short list from being filled up with empty scores. On a full list, a
    // score below the tenth is cut straight away and still counts as submitted.
    best.resize(std::min(best.size(), ScoresKept));
    // After a failed write the score stays in the list, and goes to disk with the next write that
    // succeeds.
    Reply(Save() ? "onSubmitScoreSuccess" : "onSubmitScoreFailed");
}

void LocalGameService::SubmitAchievements(std::string_view ids, std::string_view percentages)
{
    const std::vector<std::string> idList = Split(ids, ','), percentageList = Split(percentages, ',');
    // Ids and percentages pair up by position, so a batch with unequal counts is dropped whole,
    // without a reply.
    if (!m_SignedIn || idList.size() != percentageList.size())
        return;

    // Progress only rises. With 40 stored, 25 changes nothing, 60 replaces it and 150 is kept as
    // 100; text that is no number counts as 0.
    bool changed = false;
    for (std::size_t index = 0; index < idList.size(); ++index)
        if (const double percent = ParseDouble(percentageList[index]).value_or(0);
            percent > m_Achievements[idList[index]])
        {
            m_Achievements[idList[index]] = std::min(percent, Complete);
            changed = true;
        }
    // Without progress nothing is written and no reply is sent.
    if (changed && Save())
        Reply("onAchievementProgressChanged");
}

// --- Screens ---

void LocalGameService::ShowLeaderboard(const std::string& leaderboard)
{
    // The id is captured by copy, because the press comes after this call has returned.
    if (!m_SignedIn)
        return AskToSignIn([this, leaderboard] { ShowLeaderboard(leaderboard); });

    const std::vector<Score>& best = m_Scores[leaderboard];
    Overlay::Sheet sheet = ServiceSheet("LocalGames/Leaderboard",
                                        Terms::Get(best.empty() ? "LocalGames/NoScores" : "LocalGames/BestScores"));
    for (const Score& score : best)
    {
        // The row count is the rank so far: 0, 1 and 2 give gold, silver and bronze, and later
        // rows the plain badge.
        const auto badge = static_cast<Badge>(std::min(sheet.rows.size(), static_cast<std::size_t>(Badge::Plain)));
        sheet.rows.push_back(
            {DateOf(score.time), std::to_string(score.points), BadgeTexture(badge), sheet.rows.empty()});
    }
    Overlay::Show(std::move(sheet));
}

void LocalGameService::ShowAchievements()
{
    // Painted once and shared by all the rows.
    const SharedTexture won = BadgeTexture(Badge::Gold), open = BadgeTexture(Badge::Plain);
    std::vector<Overlay::Row> rows;
    for (const std::string& id : Settings::TextList("achievement_ids"))
    {
        const double percent = m_Achievements[id];
        const bool isWon = percent >= Complete;
        // The title goes by the place in the id list, counted from 0, so the rows must be built
        // before they are reordered.
        rows.push_back({Terms::Get(fmt::format("Achievements/{}", rows.size())),
                        isWon ? Terms::Get("LocalGames/Unlocked") : fmt::format("{}%", ShownPercent(percent)),
                        isWon ? won : open, isWon});
    }

    // Moves the unlocked rows to the front and keeps the order within both groups. The rows before
    // the first open one are the count, as in "3 / 10".
    const auto firstOpen = std::ranges::stable_partition(rows, &Overlay::Row::highlighted).begin();
    const std::string count = fmt::format("{} / {}", firstOpen - rows.begin(), rows.size());
    Overlay::Sheet sheet =
        ServiceSheet("LocalGames/Achievements", Terms::WithAmount("LocalGames/UnlockedCount", count));
    sheet.rows = std::move(rows);
    Overlay::Show(std::move(sheet));
}
