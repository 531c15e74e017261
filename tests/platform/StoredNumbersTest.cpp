/*
 * Feeds huge, negative and fractional numbers through stored JSON files and checks what comes out
 * at the other end. One test reads them as an alarm's time and id and as a score's points and
 * time, the other as achievement progress on the screen. The helpers write the file before they
 * create the object that reads it, and the stored number counts only in that order.
 */
#include "engine/core/Strings.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Canvas.h"
#include "platform/gameservice/LocalGameService.h"
#include "platform/phone/local/AlarmBook.h"
#include "support/PhoneTest.h"

#include <nlohmann/json.hpp>

#include <set>

namespace
{
class StoredNumbers : public PhoneTest
{
protected:
    // As the alarm book reads it from a file where `number` stands for each of the alarm's numbers.
    Alarm ReadAlarm(std::string_view number)
    {
        const Path file = m_Folder / "alarms.json";
        EXPECT_TRUE(Files::Replace(file, fmt::format(R"([{{"link":"a","time":{0},"id":{0},"title":"","text":"",)"
                                                     R"("channel":"c","userInfo":{{}}}}])",
                                                     number)));
        const std::vector<Alarm> alarms = AlarmBook(file).All();
        // An alarm that was not read gives a default Alarm, so that the comparisons fail rather
        // than an empty list being indexed.
        return alarms.empty() ? Alarm() : alarms[0];
    }

    // As the game service writes a score again after reading it with `number` for its points and its time.
    Json ReadScore(std::string_view number)
    {
        const Path file = Paths::Data() / "game_service.json";
        EXPECT_TRUE(Files::Replace(file, fmt::format(R"({{"scores":{{"read":[{{"points":{0},"time":{0}}}]}},)"
                                                     R"("achievements":{{}},"signed_in":true}})",
                                                     number)));
        const LocalGameService service(*m_Phone);
        // The new score goes to the list "saving", which makes the service write its file again
        // while the entry under "read" stays as it was read.
        JavaClass("com.varnow.android.modules.c").CallStatic("SubmitScore", "saving", 1);
        return ParseJson(Files::Read(file).value_or("")).value_or(Json())["scores"]["read"][0];
    }

    // What the achievements sheet shows of every achievement when the profile holds `number` for each.
    std::set<std::string> ShowAchievements(std::string_view number)
    {
        std::vector<std::string> achievements;
        for (const std::string& id : Settings::TextList("achievement_ids"))
            achievements.push_back(fmt::format(R"("{}":{})", id, number));
        EXPECT_TRUE(Files::Replace(
            Paths::Data() / "game_service.json",
            fmt::format(R"({{"scores":{{}},"achievements":{{{}}},"signed_in":true}})", Join(achievements, ","))));
        const LocalGameService service(*m_Phone);
        JavaClass("com.varnow.android.modules.c").CallStatic("StartAchievementsActivity");
        Step();
        const std::vector<std::string> texts = Canvas::VisibleTexts();
        std::set<std::string> progress;
        // The set merges equal texts, so a comparison with a set of one text requires all progress
        // texts on the screen to agree.
        std::ranges::copy_if(texts, std::inserter(progress, progress.end()),
                             [](const std::string& text) { return text.ends_with('%') || text == "Done"; });
        Press("Close");
        return progress;
    }
};

TEST_F(StoredNumbers, AreReadToTheEndOfTheirRange)
{
    constexpr std::int64_t LastDate = UINT32_MAX;
    // Fractions are dropped toward zero, and a value out of range stops at the nearest limit of
    // its field. So 4294967296.5 is 4294967296 as a 64-bit alarm time, 2147483647 as an id and
    // 4294967295 as a score's time. That last range starts at 0, so -2.9 gives -2 points but a
    // time of 0.
    const struct
    {
        const char* number;
        std::int64_t alarmTime;
        int alarmId, points;
        std::int64_t scoreTime;
    } cases[] = {
        {"3e38", INT64_MAX, INT32_MAX, INT32_MAX, LastDate},
        {"-3e38", INT64_MIN, INT32_MIN, INT32_MIN, 0},
        {"18446744073709551615", INT64_MAX, INT32_MAX, INT32_MAX, LastDate},
        {"-9223372036854775808", INT64_MIN, INT32_MIN, INT32_MIN, 0},
        {"4294967296.5", 4294967296, INT32_MAX, INT32_MAX, LastDate},
        {"-2.9", -2, -2, -2, 0},
        {"1780000000", 1780000000, 1780000000, 1780000000, 1780000000},
    };
    for (const auto& c : cases)
    {
        const Alarm alarm = ReadAlarm(c.number);
        EXPECT_EQ(alarm.time, c.alarmTime) << c.number;
        EXPECT_EQ(alarm.id, c.alarmId) << c.number;
        EXPECT_EQ(ReadScore(c.number), Json({{"points", c.points}, {"time", c.scoreTime}})) << c.number;
    }
}

TEST_F(StoredNumbers, AchievementProgressShowsWithinNoneAndAll)
{
    const struct
    {
        // Progress is cut to whole percents, so 99.9 is still 99% and not Done, and what is
        // negative shows as 0%.
        const char *number, *shown;
    } cases[] = {{"-3e38", "0%"}, {"-2147483649", "0%"}, {"-0.5", "0%"}, {"99.9", "99%"}, {"3e38", "Done"}};
    for (const auto& c : cases)
        EXPECT_EQ(ShowAchievements(c.number), std::set<std::string>{c.shown}) << c.number;
}
} // namespace
