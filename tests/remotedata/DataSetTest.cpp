/*
 * Checks how a data set loads, refuses, saves and reads back its content, using a test host that
 * can also serve wrong bytes. A typical case publishes files with a manifest of their CRCs,
 * launches, steps through a check, then compares what the set holds with what was requested and
 * announced. A launch starts the game anew but keeps what is on disk, so launches within one case
 * build on each other. The Take functions empty what they return, so a call sees only what
 * happened since the previous one.
 */
#include "RemoteFixture.h"
#include "app/helpers/Crc32.h"

using namespace Varnow::RemoteData;

namespace
{
std::string Tunables(int points)
{
    return fmt::format("<tweakables><pointsPass>{}</pointsPass></tweakables>", points);
}

class DataSet : public RemoteFixture
{
protected:
    // The default of -1 is no value published here, so it shows that no readable copy is held.
    int Points() { return Set("tweakables").GetIntFromXml("tweakables/pointsPass", {}, -1); }

    // Holds 5 points, downloaded; the host has 6.
    void LaunchWithAnOlderCopy()
    {
        m_Host.PublishSets({{"tweakables.xml", Tunables(5)}});
        Launch();
        // Drops the announcement of this first download, so that later counts hold only what the
        // case itself causes.
        TakeAnnounced();
        m_Host.PublishSets({{"tweakables.xml", Tunables(6)}});
    }

    // The saved CRC matters as much as the value. If a failed download stored the listed CRC, the
    // set would look up to date and would not be fetched again.
    void ExpectTheOlderCopy(const char* reason)
    {
        Launch();
        EXPECT_EQ(Points(), 5) << reason;
        EXPECT_EQ(Set("tweakables").GetSavedCRCValue(), Crc32::Text(Tunables(5))) << reason;
    }

    const std::string m_File = TestHost::Sets + "tweakables.xml";
};

TEST_F(DataSet, TheBuiltInDefaultIsHeldUnannouncedAndSparesTheDownload)
{
    // The host serves the very bytes of the built-in default, so the listed CRC equals the held
    // one and the check requests the manifest alone.
    m_Host.PublishSets({{"tweakables.xml", Files::Read(Paths::Resource("content_host" + m_File)).value()}});
    // One step loads the default but is too short for the check, which shows that the content can
    // be read before it is announced.
    Launch(1);
    EXPECT_EQ(Points(), 1);
    EXPECT_THAT(TakeAnnounced(), IsEmpty());
    Step(CheckFrames);
    EXPECT_THAT(TakeAnnounced(), ElementsAre("tweakables"));
    EXPECT_THAT(TakeRequests(), ElementsAre("crc.json"));
}

TEST_F(DataSet, ABuiltInDefaultThatCannotBeDecipheredOrParsedCountsAsAbsent)
{
    m_Place = [](GameObject& object) {
        object.AddComponent<cRemoteData>("plain", JSON, "Catalog.json.dat"); // not enciphered
        object.AddComponent<cRemoteData>("tweakables", XML, "xpro01.dat");   // not XML
    };
    m_Host.PublishSets({{"tweakables.xml", Tunables(5)}});
    Launch(1);
    EXPECT_EQ(Set("plain").GetJsonString(), "");
    EXPECT_EQ(Set("plain").GetSavedCRCValue(), "");
    // An empty CRC equals no listed one, so the check that follows downloads the set.
    EXPECT_EQ(Set("tweakables").GetSavedCRCValue(), "");
    Step(CheckFrames);
    EXPECT_EQ(Points(), 5);
    EXPECT_THAT(m_Log.Errors(), IsEmpty());
}

TEST_F(DataSet, AFailedDownloadLeavesTheHeldCopyAlone)
{
    LaunchWithAnOlderCopy();
    // Put swaps the served bytes but leaves the manifest, which still lists the CRC of 6 points,
    // so the 7 points arrive with a CRC that does not match.
    m_Host.Put(m_File, Tunables(7));
    ExpectTheOlderCopy("another CRC");
    m_Host.Put(m_File, Tunables(6), TestHost::Fault::Cut);
    ExpectTheOlderCopy("a cut connection");
    EXPECT_THAT(TakeAnnounced(), ElementsAre("tweakables", "tweakables"));

    // PublishSets lists the CRC of these unfinished bytes, so the CRC matches and only parsing can
    // refuse them.
    m_Host.PublishSets({{"tweakables.xml", "<tweakables><pointsPass>8"}});
    ExpectTheOlderCopy("not XML");
    EXPECT_THAT(TakeAnnounced(), ElementsAre("tweakables")) << "as a failure, like the others";
    EXPECT_EQ(m_Log.Count("The new copy of tweakables does not parse"), 1);
    m_Host.PublishSets({{"tweakables.xml", Tunables(6)}});
    m_Settings = fmt::format(R"({{"content_hosts": ["{0}", "{0}"]}})", m_Host.Host());
    ExpectTheOlderCopy("an untrusted certificate");
    // With these settings not even the manifest arrives, so no set reaches a result to announce.
    EXPECT_THAT(TakeAnnounced(), IsEmpty());

    m_Settings = m_Host.Settings();
    // The listed CRC is that of the text without the three leading bytes, so the copy applies only
    // if they are dropped before the CRC is compared.
    m_Host.Put(m_File, "\xEF\xBB\xBF" + Tunables(6)); // the mark is no part of the text
    Launch();
    EXPECT_EQ(Points(), 6);
}

TEST_F(DataSet, ADamagedSavedCopyIsDownloadedAgain)
{
    LaunchWithAnOlderCopy();
    // A saved file is a length in groups of 7 bits, lowest first, and then the text. In turn: no
    // length at all; a length of 48 before 4 bytes; a length with 32 bits set; a length whose
    // sixth byte still announces another; a correct length of 3 before text that is not XML.
    for (const char* damaged : {"", "\x30<a/>", "\xFF\xFF\xFF\xFF\x0F<a/>", "\x80\x80\x80\x80\x80\x80", "\x03<a>"})
    {
        // A whole launch first brings back a good copy, so that each damaged form replaces a file
        // that was in order.
        Launch();
        ASSERT_TRUE(Files::Replace(Set("tweakables").GetFileName(), damaged));
        Launch(1);
        EXPECT_EQ(Points(), -1);
        Step(CheckFrames);
        EXPECT_EQ(Points(), 6);
    }
    EXPECT_EQ(m_Log.Count("Error trying to load saved downloaded file"), 5);
}

TEST_F(DataSet, ACopyThatWasNotSavedOrNotAppliedStoresNoCrc)
{
    Launch();
    // A directory with something in it stands where the file should go, so saving fails although
    // the download succeeds. The launch comes first because the set must exist to tell its file
    // name.
    std::filesystem::create_directories(Set("notes").GetFileName() / "in the way");
    cRemoteDataManager::OnRemoteDataProcessed.Subscribe(this, [](cRemoteData&, const std::string& name) {
        if (name == "tweakables")
            throw std::runtime_error("refused");
    });
    m_Host.PublishSets({{"tweakables.xml", Tunables(5)}, {"notes.json", "[1]"}});
    Check();
    EXPECT_EQ(Set("notes").GetJsonString(), "[1]");
    TakeRequests();
    Check();
    // The listing has not changed, yet both are fetched again: notes could not be saved, and a
    // subscriber threw while tweakables was being applied.
    EXPECT_THAT(TakeRequests(), ElementsAre("crc.json", "tweakables.xml", "notes.json"));
}

TEST_F(DataSet, ASetThatKeepsNoCopyIsDownloadedOnceAtEveryStart)
{
    m_Place = [](GameObject& object) {
        object.AddComponent<cRemoteData>("news", CRC, "news.dat").m_SaveDownloadedFile = false;
    };
    m_Host.PublishSets({{"news/news.crc", "plain text"}});
    for (int start = 0; start < 2; ++start)
    {
        Launch();
        Check();
        EXPECT_EQ(Set("news").GetJsonString(), "plain text");
        // Nothing is held after a start, so the file is fetched once. The second check of the same
        // run requests the manifest alone, as the CRC is still known without a saved copy.
        EXPECT_THAT(TakeRequests(), ElementsAre("crc.json", "news/news.crc", "crc.json"));
    }
}

TEST_F(DataSet, FilesHaveTheirFixedForms)
{
    const Path file = m_Folder / "file";
    ASSERT_TRUE(WritePrefixed(file, std::string(300, 'x')));
    // 300 is 2 * 128 + 44, so the first length byte is 44 with its top bit set, 0xAC, and the
    // second is 2.
    EXPECT_EQ(Files::Read(file), "\xAC\x02" + std::string(300, 'x'));
    EXPECT_EQ(ReadPrefixed(file, 300), std::string(300, 'x'));
    EXPECT_EQ(ReadPrefixed(file, 299), std::nullopt) << "beyond what a download of it may be";
    EXPECT_EQ(ReadEnciphered(file), "");

    ASSERT_TRUE(WriteEnciphered(file, "secret"));
    EXPECT_EQ(Files::Read(file)->size(), 32u);
    EXPECT_EQ(ReadEnciphered(file), "secret");
}

TEST(DataSetReaders, MissingReadsAsTheDefaultAndUnparsableAsZero)
{
    cRemoteData set;
    ASSERT_TRUE(set.SetData(R"(<r n="4" f="x"><i> 12 </i><f>12.5</f><e/><b> TRUE</b><one>1</one>
                               <s k="child">a<![CDATA[<]]><u>b</u></s></r>)"));
    const XmlNode root = set.GetNodeFromXML("r");
    // Blanks around a number are ignored, while 12.5 is no integer and reads as 0, like the empty
    // element. The default 9 comes back only where no element is found or the path is malformed.
    for (const auto& [name, value] : {std::pair("i", 12), {"f", 0}, {"e", 0}, {"absent", 9}, {"not a path[", 9}})
        EXPECT_EQ(set.GetIntFromXml(name, root, 9), value) << name;
    EXPECT_EQ(set.GetFloatFromXml("f", root, 9), 12.5f);
    EXPECT_TRUE(set.GetBoolFromXml("b", root, false));
    // "1" does not count as true, and as the element exists the default of true is not used
    // either.
    EXPECT_FALSE(set.GetBoolFromXml("one", root, true));
    // The text of nested elements and CDATA is joined in order: "a", "<" and the "b" from inside.
    EXPECT_EQ(set.GetStringFromXml("s", root, "default"), "a<b");
    EXPECT_EQ(set.GetStringFromXml("e", root, "default"), "");
    EXPECT_EQ(set.GetIntFromXmlAttribute("n", root, 9), 4);
    EXPECT_EQ(set.GetFloatFromXmlAttribute("f", root, 9), 0);
    // The attribute k sits on the child s, and only the given node is searched.
    EXPECT_EQ(set.GetStringFromXmlAttribute("k", root, "default"), "default");

    set.m_FileType = cRemoteData::eFileType::JSON;
    // The element still holds 12, but a set marked as JSON answers the XML readers with the
    // default.
    EXPECT_EQ(set.GetIntFromXml("i", root, 9), 9);
}

TEST_F(DataSet, TheReportListsEachDefaultAndNewValue)
{
    // The report is written to the folder this variable names. It is unset again below so that
    // later cases do not inherit it.
    setenv("WORKSPACE", m_Folder.Get().c_str(), true);
    // The collected values are static, so reads made by earlier cases would otherwise appear in
    // this report.
    cRemoteData::GetTweakableData(); // empties it
    cRemoteData set;
    set.SetData("<i>2</i>");
    cRemoteData::AddTweakableHeader("-----Tweakable Values-----");
    cRemoteData::AddTweakableHeader("<<Time>>");
    set.GetIntFromXml("i", {}, 1);
    set.GetFloatFromXml("i", {}, 0.1f);
    set.GetBoolFromXml("b", {}, true);
    cRemoteData::GetTweakableData();
    unsetenv("WORKSPACE");
    // The comparison is exact, down to the second blank before the float's new value. The absent b
    // shows an empty new value, not its default.
    EXPECT_EQ(Files::Read(m_Folder / "TweakableValues.txt"), "\t-----Tweakable Values-----\n\n<<Time>>\n"
                                                             "Default: 1\tNew Value: 2\t- i\n"
                                                             "Default: 0.1\tNew Value:  2\t- i\n"
                                                             "Default: True\tNew Value: \t- b\n");
}
} // namespace
