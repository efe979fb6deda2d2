/*
 * Starts the sandbox's game server and checks what its JSON script makes it send, over WebSocket
 * and over a TCP port with length-prefixed frames. A rule names in "on" the pktId it answers, or
 * "connect", and lists in "do" the steps to run, such as send, wait, close, drop or stop.
 * StartSandbox gives most tests a server of their own, with the default script when none is
 * passed. Helpers then collect frames in order and compare their pd numbers. Requests are also
 * recorded, and several tests wait for a number of records before they look at them.
 */
#include "TestSocket.h"
#include "TestWsClient.h"
#include "sandbox/Placeholders.h"
#include "sandbox/Sandbox.h"
#include "sandbox/TcpFrames.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <nlohmann/json.hpp>

namespace sandboxtest {
namespace {

using nlohmann::json;

// Both requests carry a fixed key instead of the one the server hands out in its first answer, and
// the default script answers them all the same.
const std::string kLogin = R"({"pktId":0,"keyTime":1,"key":"ABCDEF","pIn":1,"userName":"tester"})";
const std::string kEnterWorld = R"({"pktId":2,"keyTime":1,"key":"ABCDEF","pIn":2})";

// Uses EXPECT because ASSERT needs a function that returns void. After a failed start the sandbox
// is still returned, and the test stops at its first Connect.
std::unique_ptr<sandbox::Sandbox> StartSandbox(const std::string& script = {}) {
    sandbox::SandboxConfig config;
    config.root = CLIENT_SOURCE_DIR "/sandbox/content";
    config.gameScript = script;
    auto sb = std::make_unique<sandbox::Sandbox>(config);
    std::string error;
    EXPECT_TRUE(sb->Start(&error)) << error;
    return sb;
}

// Gives -999 for a text that is not JSON, is not an object or has no pd, so such a frame shows up
// in a list of numbers instead of ending the test. With exceptions turned off, parse returns a
// discarded value, for which is_object is false. A pd that is not a number would still throw.
int Pd(const std::string& text) {
    auto j = json::parse(text, nullptr, false);
    return j.is_object() && j.contains("pd") ? j["pd"].get<int>() : -999;
}

// The login answers of the default script, checked for order and content.
void ExpectLoginAnswers(const std::vector<std::string>& frames, std::int64_t notBefore) {
    // Has to be fatal because frames 0 to 2 are indexed below. It leaves this helper only, and the
    // calling test goes on.
    ASSERT_EQ(frames.size(), 3u);
    auto time = json::parse(frames[0]);
    EXPECT_EQ(time["pd"], 1006);
    ASSERT_TRUE(time["a"].is_number_integer());
    EXPECT_GE(time["a"].get<std::int64_t>(), notBefore);
    ASSERT_TRUE(time["b"].is_string());
    // The key handed to the connection. The script test expects the same length from "$key".
    EXPECT_EQ(time["b"].get<std::string>().size(), 29u);
    auto login = json::parse(frames[1]);
    EXPECT_EQ(login["pd"], 1000);
    EXPECT_EQ(login["a"], true);
    auto role = json::parse(frames[2]);
    EXPECT_EQ(role["pd"], 1001);
    EXPECT_TRUE(role["b"].is_string());
    EXPECT_TRUE(role["c"].is_string());
}

// Stops at the first read that gives no message, be it a close, an error or a timeout, and returns
// what it has. Callers therefore check the size before they index.
std::vector<std::string> ReadWs(TestWsClient& ws, std::size_t count) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < count; ++i) {
        auto f = ws.Read();
        if (!f.ok) break;
        out.push_back(f.text);
    }
    return out;
}

std::vector<std::string> ReadTcp(TestSocket& s, std::size_t count) {
    std::vector<std::string> out;
    std::string text;
    // The count is tested before the read, so once enough frames are there no further one is taken
    // from the socket.
    for (std::size_t i = 0; i < count && s.ReadServerFrame(text); ++i) out.push_back(text);
    return out;
}

// The pd of every message up to and including the end of the start-up data (at most 100).
std::vector<int> PdsUntilStartEnd(const std::function<std::optional<std::string>()>& next) {
    std::vector<int> pds;
    // The limit ends the loop when the end marker 1139 never comes. A frame that Pd cannot read is
    // kept as -999 and does not stop the collection.
    while (pds.size() < 100) {
        auto text = next();
        if (!text) break;
        pds.push_back(Pd(*text));
        if (pds.back() == 1139) break;
    }
    return pds;
}

// The sample world's start-up data: its own messages first, the end marker last.
void ExpectStartData(const std::vector<int>& pds) {
    ASSERT_FALSE(pds.empty());
    // This also catches a stream that ended early or ran into the limit of 100, because the marker
    // would then not be the last entry.
    EXPECT_EQ(pds.back(), 1139);
    EXPECT_NE(std::find(pds.begin(), pds.end(), 1032), pds.end()); // from world/game/start/
}

TEST(GameServerTest, WebSocketLoginGetsTheScriptedMessagesInOrderAndIsRecorded) {
    auto sb = StartSandbox();
    // Taken before connecting, so the time in the first answer and the time of the first record
    // can be no earlier.
    const auto before = sandbox::NowMs();
    TestWsClient ws;
    ASSERT_TRUE(ws.Connect(sb->GamePort()));
    ASSERT_TRUE(ws.Send(kLogin));
    auto frames = ReadWs(ws, 3);
    ExpectLoginAnswers(frames, before);
    ASSERT_TRUE(ws.Send(kEnterWorld));
    // Turns a read without a message into nullopt, which ends the collection, so the same helper
    // serves both kinds of connection.
    ExpectStartData(PdsUntilStartEnd([&]() -> std::optional<std::string> {
        auto f = ws.Read();
        return f.ok ? std::optional(f.text) : std::nullopt;
    }));

    // Waits until both requests are recorded, for at most 2 s, and does not assume that a record
    // exists as soon as its answer has arrived.
    ASSERT_TRUE(sb->WaitForGameRequests(2, 2s));
    auto lines = sb->GameRequests();
    ASSERT_EQ(lines.size(), 2u);
    auto first = json::parse(lines[0]);
    // Compares parsed values, so spacing and the order of keys do not matter.
    EXPECT_EQ(first["request"], json::parse(kLogin));
    EXPECT_EQ(first["via"], "ws");
    EXPECT_GE(first["time"].get<std::int64_t>(), before);
    EXPECT_EQ(first["key"], json::parse(frames[0])["b"]); // the key this connection was given
    EXPECT_EQ(json::parse(lines[1])["request"]["pktId"], 2);
}

TEST(GameServerTest, TcpPortDeliversTheSameScriptInLengthPrefixedFrames) {
    auto sb = StartSandbox();
    const auto before = sandbox::NowMs();
    TestSocket s;
    ASSERT_TRUE(s.Connect(sb->TcpPort()));
    ASSERT_TRUE(s.Write(TestSocket::ClientFrame(kLogin)));
    ExpectLoginAnswers(ReadTcp(s, 3), before);
    // An empty slot before a frame is skipped, and a frame may arrive in pieces.
    const std::string enter = TestSocket::Int32(-1) + TestSocket::ClientFrame(kEnterWorld);
    // The first piece holds the four bytes of the -1 slot and two bytes of the frame that follows,
    // so the server has to wait for more in the middle of a frame.
    ASSERT_TRUE(s.Write(enter.substr(0, 6)));
    ASSERT_TRUE(s.Write(enter.substr(6)));
    ExpectStartData(PdsUntilStartEnd([&]() -> std::optional<std::string> {
        std::string text;
        return s.ReadServerFrame(text) ? std::optional(text) : std::nullopt;
    }));
    ASSERT_TRUE(sb->WaitForGameRequests(2, 2s));
    EXPECT_EQ(json::parse(sb->GameRequests()[0])["via"], "tcp");
}

TEST(GameServerTest, ScriptedCloseAndDropAreSeenAsClosedAndAsError) {
    // Both rules send a message before they end the connection, and it must still arrive. Over
    // WebSocket a close carries its code, while a drop is an error without a close. Over TCP there
    // is no code to see: a close reads as a normal end of the stream and a drop as an error.
    auto sb = StartSandbox(R"({"rules": [
        {"on": 5, "do": [{"send": {"pd": 1}}, {"close": 4000}]},
        {"on": 6, "do": [{"send": {"pd": 2}}, {"drop": true}]}]})");
    TestWsClient closing;
    ASSERT_TRUE(closing.Connect(sb->GamePort()));
    ASSERT_TRUE(closing.Send(R"({"pktId":5})"));
    EXPECT_EQ(Pd(closing.Read().text), 1);
    auto closed = closing.Read();
    EXPECT_TRUE(closed.closed);
    EXPECT_EQ(closed.closeCode, 4000);

    TestWsClient dropping;
    ASSERT_TRUE(dropping.Connect(sb->GamePort()));
    ASSERT_TRUE(dropping.Send(R"({"pktId":6})"));
    EXPECT_EQ(Pd(dropping.Read().text), 2);
    auto dropped = dropping.Read();
    EXPECT_TRUE(dropped.error);
    EXPECT_FALSE(dropped.closed);

    TestSocket tcpClosing;
    ASSERT_TRUE(tcpClosing.Connect(sb->TcpPort()));
    ASSERT_TRUE(tcpClosing.Write(TestSocket::ClientFrame(R"({"pktId":5})")));
    // Takes the message sent before the close, so what ReadToEnd meets afterwards is the end of
    // the connection.
    EXPECT_EQ(ReadTcp(tcpClosing, 1).size(), 1u);
    tcpClosing.ReadToEnd();
    EXPECT_EQ(tcpClosing.Ended(), TestSocket::End::Eof);

    TestSocket tcpDropping;
    ASSERT_TRUE(tcpDropping.Connect(sb->TcpPort()));
    ASSERT_TRUE(tcpDropping.Write(TestSocket::ClientFrame(R"({"pktId":6})")));
    EXPECT_EQ(ReadTcp(tcpDropping, 1).size(), 1u);
    tcpDropping.ReadToEnd();
    EXPECT_EQ(tcpDropping.Ended(), TestSocket::End::Error);
}

// Random drops: a request is met by a drop in place of its answer, a connection by a drop at a
// moment after it opens, and the count bounds them all (the next connection is answered).
TEST(GameServerTest, RandomDropsComeBeforeAnswersOrAfterTheOpeningUntilTheirCountIsUsed) {
    auto sb = StartSandbox();
    sandbox::GameDrops drops;
    drops.count = 1;
    // At 1 there is no chance involved: the first request is dropped, which uses up the count, and
    // the second connection gets all three answers.
    drops.onRequest = 1;
    sb->SetGameDrops(drops);
    TestWsClient first;
    ASSERT_TRUE(first.Connect(sb->GamePort()));
    ASSERT_TRUE(first.Send(kLogin));
    EXPECT_TRUE(first.Read().error);
    TestWsClient second;
    ASSERT_TRUE(second.Connect(sb->GamePort()));
    ASSERT_TRUE(second.Send(kLogin));
    EXPECT_EQ(ReadWs(second, 3).size(), 3u);

    drops = {};
    // Setting the drops again starts a fresh count, although the first one is used up.
    drops.count = 1;
    // Equal bounds leave nothing random: the drop comes 50 ms after the connection opens. This
    // client sends nothing, so no request can have caused it.
    drops.minSeconds = drops.maxSeconds = 0.05;
    sb->SetGameDrops(drops);
    TestSocket timed;
    ASSERT_TRUE(timed.Connect(sb->TcpPort()));
    timed.ReadToEnd();
    EXPECT_EQ(timed.Ended(), TestSocket::End::Error);

    // Drops get records of their own: two logins and two drops make four.
    ASSERT_TRUE(sb->WaitForGameRequests(4, 2s));
    std::vector<std::string> reasons;
    for (const auto& line : sb->GameRequests())
        if (auto j = json::parse(line); j.contains("drop")) reasons.push_back(j["drop"]);
    EXPECT_EQ(reasons, (std::vector<std::string>{"before its answer", "timed"}));
}

TEST(GameServerTest, ScriptRulesMatchFieldsWaitCountAndStop) {
    // Rules are tried in order, so the "vip" rule has to stand before the general one for pktId 1,
    // which takes the requests it does not match. Each $inc name has its own counter: "plain"
    // reaches 2 while "pushes" is still at 1.
    auto sb = StartSandbox(R"({"rules": [
        {"on": "connect", "do": [{"wait": 0.1}, {"send": {"pd": 10, "n": "$inc:pushes"}}]},
        {"on": 1, "match": {"userName": "vip"}, "do": [{"send": {"pd": 11, "key": "$key", "text": "at $now"}}]},
        {"on": 1, "do": [{"send": {"pd": 12, "n": "$inc:plain"}}]},
        {"on": 3, "do": [{"stop": true}]},
        {"on": 4, "do": [{"sendText": "not json at all"}]}]})");
    TestWsClient ws;
    ASSERT_TRUE(ws.Connect(sb->GamePort()));
    // All four requests are sent before anything is read. The answers keep the order of the
    // requests, and the push made on connecting comes last because its wait of 0.1 s does not hold
    // them up: pd 11, 12, 12, the plain text, then 10.
    ASSERT_TRUE(ws.Send(R"({"pktId":1,"userName":"vip"})"));
    ASSERT_TRUE(ws.Send(R"({"pktId":1,"userName":"other"})"));
    ASSERT_TRUE(ws.Send(R"({"pktId":1})"));
    ASSERT_TRUE(ws.Send(R"({"pktId":4})"));
    auto frames = ReadWs(ws, 5);
    ASSERT_EQ(frames.size(), 5u);
    auto vip = json::parse(frames[0]); // answered at once, before the delayed push
    EXPECT_EQ(vip["pd"], 11);
    EXPECT_EQ(vip["key"].get<std::string>().size(), 29u);
    // A placeholder in the middle of a text is filled in as well.
    EXPECT_EQ(vip["text"].get<std::string>().find("$now"), std::string::npos);
    EXPECT_EQ(json::parse(frames[1])["n"], 1);
    EXPECT_EQ(json::parse(frames[2])["n"], 2);
    EXPECT_EQ(frames[3], "not json at all");
    auto push = json::parse(frames[4]);
    EXPECT_EQ(push["pd"], 10);
    EXPECT_EQ(push["n"], 1);

    ASSERT_TRUE(ws.Send(R"({"pktId":3})"));
    // Before the stop this request would have been answered with pd 12.
    ASSERT_TRUE(ws.Send(R"({"pktId":1})"));
    EXPECT_TRUE(ws.Read(300ms).timedOut); // stopped answering
    // Four requests before the stop, the one that stops and the one after it make six.
    ASSERT_TRUE(sb->WaitForGameRequests(6, 2s)); // but still recording
}

// "$start" is the sandbox's start and stays there: two answers 50 ms apart name the same start,
// not later than the first answer's "$now", while "$now" moves on.
TEST(GameServerTest, StartPlaceholderStaysAtTheSandboxsStart) {
    auto sb = StartSandbox(R"({"rules": [{"on": 1, "do": [
        {"send": {"pd": 1, "start": "$start", "before": "$start-1000", "after": "$start+1000", "now": "$now"}},
        {"wait": 0.05},
        {"send": {"pd": 2, "start": "$start", "now": "$now"}}]}]})");
    TestWsClient ws;
    ASSERT_TRUE(ws.Connect(sb->GamePort()));
    ASSERT_TRUE(ws.Send(R"({"pktId":1})"));
    // Both answers come from one request, with the wait of 50 ms between them.
    auto frames = ReadWs(ws, 2);
    ASSERT_EQ(frames.size(), 2u);
    const json first = json::parse(frames[0]), second = json::parse(frames[1]);
    ASSERT_TRUE(first["start"].is_number_integer()) << frames[0];
    const std::int64_t start = first["start"];
    // An offset after the placeholder is worked out, and the result is a number: a start of 5000
    // gives 4000 here and 6000 below.
    EXPECT_EQ(first["before"], start - 1000);
    EXPECT_EQ(first["after"], start + 1000);
    EXPECT_LE(start, first["now"].get<std::int64_t>());
    EXPECT_EQ(second["start"], start);
    // Asks for 40 ms although the script waits 50, which leaves some slack for the timer and the
    // clock.
    EXPECT_GE(second["now"].get<std::int64_t>() - first["now"].get<std::int64_t>(), 40);
}

// A brand-new player's role carries its id as its name; naming it answers with the chosen name.
TEST(GameServerTest, NewPlayerLogsInWithAnUnnamedRoleAndNamesIt) {
    // Built by hand because StartSandbox has no parameter for the player.
    sandbox::SandboxConfig config;
    config.root = CLIENT_SOURCE_DIR "/sandbox/content";
    config.player = "new";
    sandbox::Sandbox sb(config);
    std::string error;
    ASSERT_TRUE(sb.Start(&error)) << error;
    TestWsClient ws;
    ASSERT_TRUE(ws.Connect(sb.GamePort()));
    ASSERT_TRUE(ws.Send(kLogin));
    auto frames = ReadWs(ws, 3);
    ASSERT_EQ(frames.size(), 3u);
    auto login = json::parse(frames[1]);
    auto role = json::parse(frames[2]);
    EXPECT_EQ(login["pd"], 1000);
    EXPECT_EQ(login["a"], true);
    EXPECT_EQ(role["pd"], 1001);
    EXPECT_EQ(role["c"], role["b"]);
    // The login answer has to agree with the role, and both show the id in place of a name.
    EXPECT_EQ(login["roleName"], role["b"]);

    ASSERT_TRUE(ws.Send(R"({"pktId":1,"keyTime":1,"key":"ABCDEF","pIn":2,"userName":"小明","templateId":80000001})"));
    auto named = json::parse(ws.Read().text);
    EXPECT_EQ(named["pd"], 1002);
    EXPECT_EQ(named["ok"], true);
    // The name and the templateId are those of the request, so the answer follows what the player
    // sent.
    EXPECT_EQ(named["roleName"], "小明");
    EXPECT_EQ(named["templateId"], 80000001);
}

// "times" limits a rule to its first answers in all connections; later requests fall through.
TEST(GameServerTest, LimitedRuleAnswersItsFirstRequestsOnlyAndReqCopiesRequestFields) {
    // The first connection's first request uses up the limited rule, so its second falls through
    // to pd 2, as do both requests of the second connection: 1, 2, 2, 2. "$req:pIn" keeps its type
    // and comes back as the number 7, and a field the request lacks becomes null.
    auto sb = StartSandbox(R"({"rules": [
        {"on": 2, "times": 1, "do": [{"send": {"pd": 1, "echo": "$req:pIn", "none": "$req:missing"}}]},
        {"on": 2, "do": [{"send": {"pd": 2}}]}]})");
    std::vector<int> pds;
    for (int conn = 0; conn < 2; ++conn) {
        TestWsClient ws;
        ASSERT_TRUE(ws.Connect(sb->GamePort()));
        ASSERT_TRUE(ws.Send(R"({"pktId":2,"pIn":7})"));
        auto first = json::parse(ws.Read().text);
        // Only the first connection gets the answer with the copied fields, because the second
        // rule sends none.
        if (conn == 0) {
            EXPECT_EQ(first["echo"], 7);
            EXPECT_TRUE(first["none"].is_null());
        }
        pds.push_back(first["pd"].get<int>());
        ASSERT_TRUE(ws.Send(R"({"pktId":2})"));
        pds.push_back(Pd(ws.Read().text));
    }
    EXPECT_EQ(pds, (std::vector<int>{1, 2, 2, 2}));
}

// "sendOnce" sends its message the first time the step runs in any connection only, as a server
// delivers a private message waiting for the player once; the rest of the rule runs every time.
TEST(GameServerTest, SendOnceStepSendsItsMessageAtItsFirstRunOnly) {
    auto sb = StartSandbox(R"({"rules": [{"on": 2, "do": [{"sendOnce": {"pd": 1}}, {"send": {"pd": 2}}]}]})");
    std::vector<int> pds;
    for (int conn = 0; conn < 2; ++conn) {
        TestWsClient ws;
        ASSERT_TRUE(ws.Connect(sb->GamePort()));
        ASSERT_TRUE(ws.Send(R"({"pktId":2})"));
        // The extra read is for the first connection only, which gets pd 1 and then 2. On the
        // second it would take the 2 and leave nothing for the read below.
        if (conn == 0) pds.push_back(Pd(ws.Read().text));
        pds.push_back(Pd(ws.Read().text));
    }
    EXPECT_EQ(pds, (std::vector<int>{1, 2, 2}));
}

TEST(GameServerTest, MalformedRequestsAreLoggedAndTheServerKeepsServing) {
    // Has to exist before the sandbox starts, so that it sees the lines of the whole run.
    testsupport::LogCapture log;
    auto sb = StartSandbox();
    TestWsClient ws;
    ASSERT_TRUE(ws.Connect(sb->GamePort()));
    ASSERT_TRUE(ws.Send("{not json"));
    ASSERT_TRUE(ws.Send(R"({"noPktId":true})"));
    // A well-formed request without a rule: it is logged as having no answer, and the connection
    // stays open.
    ASSERT_TRUE(ws.Send(R"({"pktId":999})"));
    ASSERT_TRUE(ws.Send(kLogin)); // the same connection still answers
    EXPECT_EQ(ReadWs(ws, 3).size(), 3u);

    TestWsClient big;
    ASSERT_TRUE(big.Connect(sb->GamePort()));
    big.Send(std::string(sandbox::kMaxRequestBytes + 1, 'x')); // may fail once the server hangs up
    auto refused = big.Read();
    EXPECT_TRUE(refused.closed || refused.error);

    TestSocket badPrefix;
    ASSERT_TRUE(badPrefix.Connect(sb->TcpPort()));
    // A frame holds an inner length of four bytes before its text, so an outer length of 2 cannot
    // be right and the server ends the connection.
    ASSERT_TRUE(badPrefix.Write(TestSocket::Int32(2) + "xx"));
    badPrefix.ReadToEnd();
    EXPECT_NE(badPrefix.Ended(), TestSocket::End::Open);

    TestSocket hugePrefix;
    ASSERT_TRUE(hugePrefix.Connect(sb->TcpPort()));
    // No byte follows the prefix, so the server has to refuse the length itself and not wait for
    // the data.
    ASSERT_TRUE(hugePrefix.Write(TestSocket::Int32(0x7fffffff)));
    hugePrefix.ReadToEnd();
    EXPECT_NE(hugePrefix.Ended(), TestSocket::End::Open);

    TestSocket mismatched; // inner length disagrees with the frame: that frame is skipped
    ASSERT_TRUE(mismatched.Connect(sb->TcpPort()));
    // The outer length of 9 covers the four bytes of the inner length and the five of "abcde", but
    // the inner one says 3. The outer length still tells where the next frame begins, so the login
    // behind it is answered on the same connection.
    ASSERT_TRUE(mismatched.Write(TestSocket::Int32(9) + TestSocket::Int32(3) + "abcde" + TestSocket::ClientFrame(kLogin)));
    EXPECT_EQ(ReadTcp(mismatched, 3).size(), 3u);

    // A new connection shows that the refused ones above did not affect the server as a whole.
    TestWsClient after;
    ASSERT_TRUE(after.Connect(sb->GamePort()));
    ASSERT_TRUE(after.Send(kLogin));
    EXPECT_EQ(ReadWs(after, 3).size(), 3u);

    int errors = 0;
    for (const auto& line : sb->GameRequests())
        if (json::parse(line).contains("error")) ++errors;
    // Counted over all records, so this number has to change when a bad input is added above or
    // when another kind of request is recorded with an error.
    EXPECT_EQ(errors, 6);
    EXPECT_TRUE(log.Contains("not a JSON object"));
    EXPECT_TRUE(log.Contains("oversized frame"));
    EXPECT_TRUE(log.Contains("bad length prefix"));
    EXPECT_TRUE(log.Contains("no scripted answer for pktId 999"));
}

TEST(GameServerTest, BadScriptIsRefusedWithItsReason) {
    // Each script is refused, and the reason is a piece of text the message must contain, not the
    // whole message. The cases show the limits: a step holds one key, "wait" cannot be negative,
    // "times" cannot be 0, and neither "match" nor "times" goes with "connect".
    struct Case {
        const char* script;
        const char* reason;
    } cases[] = {
        {"{", "not JSON"},
        {R"({"rule": []})", "\"rules\""},
        {R"({"rules": [{"do": []}]})", "rule 0: a rule needs \"on\""},
        {R"({"rules": [{"on": "open", "do": []}]})", "\"on\""},
        {R"({"rules": [{"on": "connect", "match": {"a": 1}, "do": []}]})", "\"match\""},
        {R"({"rules": [{"on": 1}]})", "\"do\""},
        {R"({"rules": [{"on": 1, "do": [{"explode": 1}]}]})", "unknown step"},
        {R"({"rules": [{"on": 1, "do": [{"send": {}, "wait": 1}]}]})", "one key"},
        {R"({"rules": [{"on": 1, "do": [{"send": [1]}]}]})", "message object"},
        {R"({"rules": [{"on": 1, "do": [{"wait": -1}]}]})", "\"wait\""},
        {R"({"rules": [{"on": 1, "do": [{"close": 99}]}]})", "close code"},
        {R"({"rules": [{"on": 1, "times": 0, "do": []}]})", "\"times\""},
        {R"({"rules": [{"on": "connect", "times": 1, "do": []}]})", "\"times\""},
    };
    sandbox::SandboxConfig config;
    config.root = CLIENT_SOURCE_DIR "/sandbox/content";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        config.gameScript = c.script;
        // A new sandbox for each script, so a failed start cannot influence the next case.
        sandbox::Sandbox sb(config);
        std::string error;
        EXPECT_FALSE(sb.Start(&error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // After a refused script the port reads 0, the sign that the game server was not opened.
        EXPECT_EQ(sb.GamePort(), 0);
    }
}

} // namespace
} // namespace sandboxtest
