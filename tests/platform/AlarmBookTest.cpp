/*
 * Sets two alarms while the disk refuses writes and shows, through a second book opened on the
 * same file, that they reach it at a later pause.
 */
#include "platform/phone/local/AlarmBook.h"
#include "support/Fixtures.h"

using Alarms = EngineTest;

TEST_F(Alarms, ThatTheDiskRefusedAreWrittenAgainSoThatTheyOutliveTheGame)
{
    const Path file = Paths::Data() / "alarms.json";
    AlarmBook book(file);
    {
        const DiskFault full({Files::Step::Write});
        book.Set({.link = "gift", .time = 1000, .channel = "FreeGift"});
        book.Set({.link = "team", .time = 2000, .channel = "General"});
        m_Engine->SetPaused(true);
    }
    EXPECT_TRUE(AlarmBook(file).All().empty()); // a book that only reads leaves this one's write owed
    // The fault ended with its scope, so this second pause can write both.
    m_Engine->SetPaused(false);
    m_Engine->SetPaused(true);
    std::vector<std::string> links;
    for (const Alarm& alarm : AlarmBook(file).All())
        links.push_back(alarm.link);
    EXPECT_EQ(links, (std::vector<std::string>{"gift", "team"}));
    // The two refused alarms log one error between them.
    EXPECT_EQ(m_Log.Errors().size(), 1u);
}
