// The files in fixtures/saves were written by .NET's own serializer.

#include "platform/nrbf/Nrbf.h"
#include "savedata/cSaveDataComponent_Achievements.h"
#include "savedata/cSaveDataComponent_Player.h"
#include "savedata/cSaveDataComponent_Scores.h"
#include "support/Fixtures.h"

namespace
{
using Record = cSaveDataComponent::cSaveData;
using PlayerRecord = cSaveDataComponent_Player::cSaveDataPlayer;
using ScoresRecord = cSaveDataComponent_Scores::cSaveDataScores;

std::string Fixture(const std::string& name)
{
    return Files::Read(FixtureFile("saves/" + name + ".vng")).value();
}

// FromStream gives the base record, and Cast narrows it to the type that the caller expects in the
// file.
template <class Type>
Type Read(const std::string& name)
{
    return *Record::Cast<Type>(Record::FromStream(Fixture(name)));
}
} // namespace

TEST(SaveFormat, WritesTheSameBytesAsDotNet)
{
    // The values set here are the ones the fixtures hold; the remaining members have to match
    // through their defaults. A change to a member's order, type or default therefore shows up as
    // different bytes.
    PlayerRecord player;
    player.m_PlayerSettings[2] = player.m_TutorialState[1] = true;
    player.m_SaveStats[12] = 42;
    player.m_RunStats[0] = 2.5f;
    player.m_NumberOfRunsCompleted = 7;
    player.m_LastFreeGiftGiven = 1779999000;
    player.m_LastFreeGiftIndex = 2;
    player.m_NewPitches[1] = 1;
    player.m_iCurrentQuality = 5;
    cSaveDataComponent_Achievements::cSaveDataAchievements achievements;
    achievements.m_AchievementProgressData[21] = 100;
    ScoresRecord scores;
    scores.m_Scores[0] = 640;
    scores.m_HighestLevel = 9;

    const std::pair<const char*, Record&> cases[] = {
        {"player", player}, {"achievements", achievements}, {"scores", scores}};
    for (const auto& [name, record] : cases)
    {
        EXPECT_EQ(record.ToStream(), Fixture(name)) << name;
        // The line above tests the writer alone. Reading the fixture and writing it again also
        // reveals a value that gets lost on the way in.
        EXPECT_EQ(Record::FromStream(Fixture(name))->ToStream(), Fixture(name)) << name;
    }
}

TEST(SaveFormat, WhatAnEarlierFileLacksHasItsResetValue)
{
    const auto player = Read<PlayerRecord>("earlier_player");
    EXPECT_EQ(player.m_NumberOfRunsCompleted, 7);
    // Entries left out of the braces are false or zero, so this covers the eight later tutorials
    // too, and the next check the 49 later pitches.
    EXPECT_EQ(player.m_TutorialState, (std::array<bool, 10>{false, true}));
    EXPECT_EQ(player.m_NewPitches, (std::array<std::int32_t, 50>{2}));
    EXPECT_EQ(player.m_iCurrentQuality, -1) << "6 is no quality level";

    // The scores that the file lacks are filled up with zeros to 1000 entries, behind the one it
    // has.
    std::vector<std::int32_t> padded(1000);
    padded[0] = 640;
    EXPECT_EQ(Read<ScoresRecord>("earlier_scores").m_Scores, padded);
}

TEST(SaveFormat, BuildsNothingButTheThreeRecords)
{
    const std::string playerClass(PlayerRecord().ClassName());
    // The third stream names a known class, so a familiar name is not enough: its m_SaveStats of
    // two integers must be refused as well.
    for (const std::string& stream : {Fixture("foreign"), Nrbf::Write({"Stranger", {}}, "Any"),
                                      Nrbf::Write({playerClass, {{"m_SaveStats", std::vector{1, 2}}}}, "Any")})
        EXPECT_THROW(Record::FromStream(stream), Nrbf::FormatError);
}
