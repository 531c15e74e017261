/*
 * Runs WebRequest against a TestHost, mostly under a replay, in which a request sent in one frame
 * is finished by the next Step. Tests give the host its answers with Put, send requests through
 * the engine that the fixture restarted with the host's settings, and then check bodies, statuses,
 * error texts or connection counts. The last test builds an engine with other options, where
 * requests run side by side, so it has to poll until they are done.
 */
#include "engine/web/WebRequest.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

#include <thread>

namespace
{
class WebRequestTest : public EngineTest
{
protected:
    WebRequestTest()
    {
        // The host is a member, so it already exists here and its settings can be handed to the
        // engine.
        Restart(m_Host.Settings());
        m_Host.Put("/hello", "Hello");
    }

    // Carries a request over the one frame that finishes it. Pass it a request that was just sent:
    // after a Step in between, the first expectation would fail.
    WebRequest Finished(WebRequest request)
    {
        EXPECT_FALSE(request.IsDone());
        Step();
        EXPECT_TRUE(request.IsDone()) << "a replay finishes every request before the next frame";
        return request;
    }

    TestHost m_Host;
};

TEST_F(WebRequestTest, CarriesBodiesAndHeadersBothWays)
{
    // The body is 2,000,004 bytes long with a zero byte before its last three, so a body that was
    // cut at a terminator or held in a small buffer would not come back equal.
    const std::string body = std::string(2'000'000, 'x') + '\0' + "end";
    const WebRequest request = Finished(WebRequest::Send("PUT", m_Host.Url("/echo"), body, {{"X-Echo", "again"}}));
    EXPECT_TRUE(request.Succeeded()) << request.Error();
    EXPECT_EQ(request.Status(), 200);
    // Compared as a bool, so that a failure does not print two megabytes.
    EXPECT_TRUE(request.Body() == body);
    EXPECT_EQ(request.Header("x-ECHO"), "again");
    EXPECT_EQ(request.Header("X-Absent"), "");
}

TEST_F(WebRequestTest, AnythingButAWholeTrustedAnswerFails)
{
    // This host serves the same path and body as the fixture's, but the engine was not started
    // with its settings, so the request fails on the certificate alone.
    TestHost stranger;
    stranger.Put("/hello", "Hello");
    m_Host.Put("/cut", "Hel", TestHost::Fault::Cut);
    m_Host.Put("/endless", std::string(1 << 20, 'x'), TestHost::Fault::Endless);

    const struct
    {
        std::string url, error;
        WebHeaders headers;
    } cases[] = {{m_Host.Url("/missing"), "404"},
                 {m_Host.Url("/cut"), "partial"},
                 {m_Host.Url("/endless"), "too large"},
                 {stranger.Url("/hello"), "certificate"},
                 {"http://" + m_Host.Host() + "/hello", "protocol"},
                 {"file://" + m_Host.AuthorityFile().string(), "protocol"},
                 {m_Host.Url("/hello"), "line break", {{"X-Echo", "a\r\nX-Smuggled: b"}}}};
    for (const auto& c : cases)
    {
        const WebRequest request = Finished(WebRequest::Get(c.url, c.headers));
        EXPECT_FALSE(request.Succeeded()) << c.url;
        EXPECT_THAT(request.Error(), testing::HasSubstr(c.error)) << c.url;
    }
    EXPECT_EQ(Finished(WebRequest::Get(m_Host.Url("/hello"))).Body(), "Hello");
}

TEST_F(WebRequestTest, ABodyLongerThanItsUseNeedsEndsTheRequestAsTooLarge)
{
    constexpr std::size_t limit = 1000;
    m_Host.Put("/fits", std::string(limit, 'x'));
    m_Host.Put("/declared", std::string(limit + 1, 'x'));
    // One run of 600 bytes is within the limit of 1000, so the refusal has to come from counting
    // what arrives after it, not from a length known beforehand.
    m_Host.Put("/undeclared", std::string(600, 'x'), TestHost::Fault::Endless); // chunked, with no length
    const struct
    {
        std::string path;
        bool succeeds, tooLarge;
    } cases[] = {
        {"/fits", true, false}, {"/declared", false, true}, {"/undeclared", false, true}, {"/missing", false, false}};
    for (const auto& c : cases)
    {
        const WebRequest request = Finished(WebRequest::Get(m_Host.Url(c.path), {}, limit));
        EXPECT_EQ(request.Succeeded(), c.succeeds) << c.path << ": " << request.Error();
        EXPECT_EQ(request.WasTooLarge(), c.tooLarge) << c.path;
        // A missing page is neither a success nor too large, so its body is left unchecked.
        if (c.succeeds || c.tooLarge)
        {
            EXPECT_EQ(request.Body().size(), c.succeeds ? limit : 0) << c.path << ": nothing of a long body is kept";
        }
    }
}

TEST_F(WebRequestTest, AReplayKeepsTheOrderOfRequestsAndSurvivesDroppedOnes)
{
    std::vector<WebRequest> kept;
    for (const std::string name : {"a", "b", "c", "d"})
    {
        // The returned request is dropped at the end of this statement, so each kept request has a
        // dropped one before it.
        WebRequest::Get(m_Host.Url("/dropped"));
        kept.push_back(WebRequest::Get(m_Host.Url("/kept/" + name)));
    }
    Step();
    EXPECT_THAT(m_Host.TakeRequests("/kept/"), testing::ElementsAre("a", "b", "c", "d"));
}
TEST_F(WebRequestTest, ManyRequestsToAHostTakeTheConnectionThatItKeptUntilAPause)
{
    for (int request = 0; request < 20; ++request)
        EXPECT_TRUE(Finished(WebRequest::Get(m_Host.Url("/hello"))).Succeeded());
    EXPECT_EQ(m_Host.Connections(), 1u) << "a replay sends them one by one";

    m_Engine->SetPaused(true);
    m_Engine->SetPaused(false);
    EXPECT_TRUE(Finished(WebRequest::Get(m_Host.Url("/hello"))).Succeeded());
    EXPECT_EQ(m_Host.Connections(), 2u) << "a paused phone may never come back, so its connections were closed";
}

// Outside a replay, requests run side by side, over no more connections than a browser would open.
TEST_F(WebRequestTest, AnAnswerThatTricklesInHoldsUpNoneOfTheOthersToItsHost)
{
    using namespace std::chrono_literals;
    // The old engine goes first: make_unique finishes before the assignment, so without this reset
    // two engines would exist at once.
    m_Engine.reset();
    m_Engine = std::make_unique<Engine>(
        EngineOptions{.dataFolder = m_Folder / "data", .settingsFile = m_Folder / "settings.json"});
    m_Host.Put("/slow", "slow", TestHost::Fault::Trickle);

    const WebRequest slow = WebRequest::Get(m_Host.Url("/slow"));
    std::vector<WebRequest> others;
    for (int request = 0; request < 40; ++request)
        others.push_back(WebRequest::Get(m_Host.Url("/hello")));
    const auto allDone = [&] { return std::ranges::all_of(others, &WebRequest::IsDone); };
    // The deadline turns a request that never ends into a failed expectation below instead of a
    // test that hangs.
    for (const auto giveUp = std::chrono::steady_clock::now() + 60s;
         !allDone() && std::chrono::steady_clock::now() < giveUp;)
    {
        m_Engine->Step(FrameTime);
        std::this_thread::sleep_for(1ms);
    }

    EXPECT_TRUE(std::ranges::all_of(others, &WebRequest::Succeeded));
    EXPECT_FALSE(slow.IsDone());
    // The slow answer occupies one connection while the others finish, so there must be at least
    // two.
    EXPECT_THAT(m_Host.Connections(), testing::AllOf(testing::Ge(2u), testing::Le(WebRequest::MostConnectionsPerHost)));
}
} // namespace
