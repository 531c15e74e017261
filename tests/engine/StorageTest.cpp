#include "engine/core/Json.h"
#include "engine/core/Numbers.h"
#include "engine/storage/Settings.h"
#include "engine/storage/StoredSettings.h"
#include "engine/storage/Tables.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using testing::HasSubstr;
using testing::ThrowsMessage;
using Storage = EngineTest;

TEST_F(Storage, StoredSettingsReachTheDiskAtTheEndOfTheirFrame)
{
    const Path file = Paths::Data() / "stored_settings.json";
    StoredSettings::SetInt("runs", 7);
    StoredSettings::SetString("name", "Zoë \"Z\"");
    Step();
    const std::string written = Files::Read(file).value();
    StoredSettings::DeleteAll();
    m_Engine.reset();
    ASSERT_TRUE(Files::Replace(file, written)); // as if the process had been killed after that frame

    Restart();
    EXPECT_EQ(StoredSettings::GetInt("runs"), 7);
    EXPECT_EQ(StoredSettings::GetString("name"), "Zoë \"Z\"");
    EXPECT_EQ(StoredSettings::GetInt("name", -1), -1);
}

TEST_F(Storage, DamagedStoredSettingsAreMovedAsideAndLogged)
{
    const Path file = Paths::Data() / "stored_settings.json";
    for (const char* copy : {".damaged", ".damaged-2"})
    {
        ASSERT_TRUE(Files::Replace(file, copy));
        Restart();
        EXPECT_EQ(Files::Read(Path(file) += copy), copy);
    }
    EXPECT_EQ(m_Log.Errors().size(), 2u);
}

TEST_F(Storage, AFailedReplacementLeavesTheOldFile)
{
    const Path file = m_Folder / "save";
    ASSERT_TRUE(Files::Replace(file, "old"));
    std::filesystem::create_symlink("/dev/full", Path(file) += ".tmp");
    EXPECT_FALSE(Files::Replace(file, "new"));
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_EQ(m_Log.Count("No space left"), 1);
}

TEST_F(Storage, ABadSettingsFileIsRefusedWithItsCause)
{
    const struct
    {
        const char *settings, *cause;
    } cases[] = {{R"({"advert_full": true})", "unknown setting \"advert_full\""},
                 {R"({"advert_fill": "yes"})", "must be true or false"},
                 {R"({"content_hosts": ["a", 2]})", "must be a list of texts"},
                 {"[]", "must hold a JSON object"},
                 {"{", "parse error"}};
    for (const auto& c : cases)
        EXPECT_THAT([&] { Restart(c.settings); }, ThrowsMessage<FatalError>(HasSubstr(c.cause)));

    Restart(R"({"time_zone": "Asia/Tokyo"})");
    EXPECT_TRUE(Settings::Flag("advert_fill"));
    EXPECT_EQ(Clock::LocalNow().time_since_epoch(), Clock::Now().time_since_epoch() + std::chrono::hours(9));
    EXPECT_EQ(Clock::FromLocal(Clock::LocalNow()), Clock::Now());
}

TEST(Numbers, AreParsedWholeAndSaturate)
{
    EXPECT_EQ(ParseInt(" +42\n"), 42);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15);
    for (const char* bad : {"", "+-1", "1,5", "12abc", "2147483648"})
        EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
    for (const char* bad : {"nan", "-inf", "infinity", "1e40"})
        EXPECT_EQ(ParseFloat(bad), std::nullopt) << bad;
    EXPECT_EQ(ParseDouble("NaN"), std::nullopt);
    EXPECT_EQ(Saturate(1e30f), INT32_MAX);
    EXPECT_EQ(Saturate(NAN), 0);
    EXPECT_EQ(SaturatingMultiply(INT32_MAX, -2), INT32_MIN);
}

TEST(JsonText, IsBoundedInDepthAndWrittenAsAscii)
{
    EXPECT_FALSE(ParseJson(std::string(100, '[') + std::string(100, ']')));
    EXPECT_TRUE(ParseJson("[\"\\\"" + std::string(100, '[') + "\"]")) << "brackets in a text are no nesting";
    EXPECT_EQ(WriteJson(*ParseJson(R"({"b": "é", "a": 1})")), R"({"b":"\u00e9","a":1})");
}
