/*
 * Runs the local HTTPS services inside the test and fetches from them by the host names that the
 * game itself uses. The services live as long as their object, so a test keeps one in scope while
 * it fetches, and starts another to see what a restart makes of the certificate on disk. The
 * packed folder, the pictures beside it and the paths that must lead nowhere are all asked for in
 * the same way.
 */
#include "platform/localservices/LocalServices.h"
#include "engine/web/WebRequest.h"
#include "support/TestHost.h"

namespace
{
class LocalServicesTest : public EngineTest
{
protected:
    WebRequest Fetch(const std::string& host, const std::string& path = TestHost::Sets + "crc.json?rnd=12345678")
    {
        const WebRequest request = WebRequest::Get("https://" + host + path);
        Step();
        return request;
    }

    // The services end on return, so a second call is a fresh start from the files that the first
    // one left. The fetch shows that the certificate is accepted before its file is read.
    std::string StartAndReadCertificate()
    {
        const LocalServices services;
        EXPECT_EQ(Fetch(Hosts::Content()[0]).Error(), "");
        return Files::Read(CertificateFile()).value_or("");
    }

    static Path CertificateFile() { return Paths::Data() / "services" / "certificate.pem"; }
};

TEST_F(LocalServicesTest, BothContentHostsServeThePackedFolderAndNothingAboveIt)
{
    const LocalServices services;
    const auto manifest = Files::Read(Paths::Resource("content_host" + TestHost::Sets + "crc.json"));
    ASSERT_EQ(Hosts::Content().size(), 2u);
    for (const std::string& host : Hosts::Content())
    {
        EXPECT_EQ(Fetch(host).Body(), manifest);
        // The escapes spell "../", which climbs out of the folder only once the path is decoded.
        EXPECT_EQ(Fetch(host, "/%2e%2e%2fsettings.json").Status(), 404);
        // relative_path() drops the root and the second slash brings it back, so the path is still
        // absolute after its first slash is cut off. Joined to a folder by std::filesystem, an
        // absolute path would replace that folder.
        for (const char* slash : {"/", "%2f"})
            EXPECT_EQ(Fetch(host, std::string("/") + slash + CertificateFile().relative_path().string()).Status(), 404)
                << slash;
    }
}

TEST_F(LocalServicesTest, APictureIsServedWholeAfterThePackedFolderHasNoFileOfItsName)
{
    const LocalServices services;
    std::string picture(1'000'003, '\0'); // several of the pieces in which a file is sent, and one cut short
    // The pattern repeats every 251 bytes, an odd length, so a block of a power of two that is
    // lost or doubled shifts all that follows.
    for (std::size_t at = 0; at < picture.size(); ++at)
        picture[at] = char(at * 7 % 251);
    ASSERT_TRUE(Files::Replace(Paths::Data() / "services" / LocalServices::PictureFolder / "friend.png", picture));

    const WebRequest request = Fetch(Hosts::Content()[1], "/friend.png");
    EXPECT_EQ(request.Header("content-type"), "image/png");
    // Compared inside EXPECT_TRUE so that a failure prints the size and not a million bytes.
    EXPECT_TRUE(request.Body() == picture) << request.Body().size() << " bytes came";
}

TEST_F(LocalServicesTest, TheKeyIsPrivateKeptAndMadeAgainWhenDamaged)
{
    using std::filesystem::perms;
    const std::string first = StartAndReadCertificate();
    EXPECT_EQ(std::filesystem::status(CertificateFile()).permissions(), perms::owner_read | perms::owner_write);
    EXPECT_EQ(StartAndReadCertificate(), first);

    ASSERT_TRUE(Files::Replace(CertificateFile(), first.substr(0, first.size() - 60)));
    // The cut took the end of the file, so its start differs only if the certificate was made
    // anew.
    EXPECT_NE(StartAndReadCertificate().substr(0, 400), first.substr(0, 400));
}

TEST_F(LocalServicesTest, NothingStartsWhenTheSettingsNameEveryHost)
{
    Restart(R"({"content_hosts": ["a.example", "b.example"], "login_host": "c.example", "data_host": "d.example"})");
    std::make_unique<LocalServices>().reset();
    EXPECT_FALSE(Files::Exists(CertificateFile()));
    EXPECT_EQ(Hosts::Content(), (std::vector<std::string>{"a.example", "b.example"}));
}
} // namespace
