#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "SandboxClient.h"
#include "core/Opcodes.h"

// Drops of the game connection at random moments of one play: while the first loading screen
// waits for the start data, in the main scene a while after it, and between a request and its
// answer (the login or the enter-world request of a re-login). After each: the reconnect
// question, OK, the re-login, and the main scene again with that login's role and bag.
// SOAK_DROPS sets the number of drops (5 by default; ./x soak asks for 100) and SOAK_SEED the plan.
namespace {

using nlohmann::json;

// The sign-in road of tests/drives/common up to the loading screen: what follows it depends on the
// drop the plan makes.
const std::string kToSignIn =
    "use boot\n"
    "use login-form\n"
    "type UIRoot/Center/LoginPanel/Window/roleName player1\n"
    "type UIRoot/Center/LoginPanel/Window/passWord pass1234\n"
    "click UIRoot/Center/LoginPanel/Window/groupAgreement/checkAgreement\n"
    "click UIRoot/Center/LoginPanel/Window/BtnLogin\n"
    "waitfor UIRoot/Center/LoginPanel2/Window/BtnLogin 20\n"
    "wait 1\n"
    "click UIRoot/Center/LoginPanel2/Window/BtnLogin\n"
    "waitfor UIRoot/Center/LoadingPanel 20\n";

// Each connection's login names the role after the connection, so the main screen shows which
// login it holds.
std::string RoleName(int conn) { return "沙盒勇者" + std::to_string(conn); }

std::string InMainScene(int conn) { return "waittext UIRoot/Center/MainPanel/top/txtName 30 " + RoleName(conn) + "\n"; }

// Each connection's start data also counts the bag's first item (the gold bag, item 20001) by the
// connection, so the bag shows which login's bag it holds: after a re-login the open bag must show
// the new bag, not the one before it nor the two added up.
int BagCount(int conn) { return 100 + conn; }

const std::string kBagCell = "UIRoot/Center/PackagePanel/Window/groupItem/itemScroller/Anchor/0:\\sPackageBar/cell1";

std::string BagShown(int conn) {
    return "open 7\nwaittext " + kBagCell + "/txtNum 30 " + std::to_string(BagCount(conn)) + "\nexpect " + kBagCell +
           "/txtName 金币袋\n";
}

// The enter-world answer of connection `conn`: the start data with its bag count, then pd 1139.
json EnterWithBag(json enter, int conn) {
    json steps = json::array();
    for (const json& step : enter["do"]) {
        if (step.contains("send") && step["send"].value("pd", 0) == 1139) {
            const json entry = {{"a", 1}, {"b", 20001}, {"c", BagCount(conn)}};
            steps.push_back({{"send", {{"pd", Opcodes::RESPONSE_PACKAGE}, {"a", json::array({entry})}}}});
        }
        steps.push_back(step);
    }
    enter["do"] = steps;
    return enter;
}

const std::string kQuestionThenOk = "waitfor UIRoot/Center/ConfirmPanel/Window/btnOK 30\n"
                                    "expect UIRoot/Center/ConfirmPanel/Window/txtDesc 网络连接断开,是否重新连接？\n"
                                    "wait 1\n"
                                    "click UIRoot/Center/ConfirmPanel/Window/btnOK\n"
                                    "waitgone UIRoot/Center/ConfirmPanel 10\n";

// How one connection ends.
enum class End { Loading, Main, BeforeLogin, BeforeEnter, Stays };

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

struct Plan {
    std::vector<End> ends; // one per connection; the last one stays
    json rules = json::array();
    std::string drive;
};

// The script rules and the drive file for `drops` drops. Each connection takes the next rule of
// its login and of its enter-world request, so the rules are the plan in connection order.
Plan MakePlan(int drops, unsigned seed) {
    std::mt19937 rng(seed);
    const json world = json::parse(SandboxClient::WorldScriptWith("[]"));
    json login, enter;
    for (const json& rule : world["rules"]) {
        if (rule.value("on", json()) == 0 && login.is_null()) login = rule;
        if (rule.value("on", json()) == 2 && enter.is_null()) enter = rule;
    }
    login["times"] = 1;
    enter["times"] = 1;
    const json drop = {{"drop", true}};
    // A drop at once can land in the frame that closes the last question, so that the next
    // question opens before any frame shows the old one gone; a short pause keeps them apart.
    const json pause = {{"wait", 0.3}};
    std::uniform_real_distribution<double> moment(0.1, 3.0);

    Plan plan;
    plan.drive = kToSignIn;
    for (int c = 0; c <= drops; ++c) {
        End end = End::Stays;
        if (c < drops) {
            const int roll = std::uniform_int_distribution<int>(0, 3)(rng);
            if (c == 0) end = roll < 2 ? End::Loading : End::Main;
            else end = roll < 2 ? End::Main : roll == 2 ? End::BeforeLogin : End::BeforeEnter;
        }
        plan.ends.push_back(end);
        const json enterNow = EnterWithBag(enter, c + 1);
        json named = login;
        for (json& step : named["do"])
            if (step.contains("send") && step["send"].value("pd", 0) == 1001) step["send"]["c"] = RoleName(c + 1);
        plan.rules.push_back(end == End::BeforeLogin ? json{{"on", 0}, {"times", 1}, {"do", {pause, drop}}} : named);
        if (end == End::BeforeLogin) {
        } else if (end == End::BeforeEnter) {
            plan.rules.push_back({{"on", 2}, {"times", 1}, {"do", {pause, drop}}});
        } else if (end == End::Loading) {
            // The start data without its end (pd 1139): the loading screen is still waiting.
            json steps = json::array();
            for (const json& step : enterNow["do"])
                if (!(step.contains("send") && step["send"].value("pd", 0) == 1139)) steps.push_back(step);
            steps.push_back({{"wait", moment(rng)}});
            steps.push_back(drop);
            plan.rules.push_back({{"on", 2}, {"times", 1}, {"do", steps}});
        } else if (end == End::Main) {
            json steps = enterNow["do"];
            steps.push_back({{"wait", moment(rng)}});
            steps.push_back(drop);
            plan.rules.push_back({{"on", 2}, {"times", 1}, {"do", steps}});
        } else {
            plan.rules.push_back(enterNow);
        }
        // The bag stays open from the first main scene on; the question opens above it.
        if (end == End::Main || end == End::Stays) plan.drive += InMainScene(c + 1) + BagShown(c + 1);
        if (end != End::Stays) plan.drive += kQuestionThenOk;
    }
    plan.drive += "wait 2\nwaitgone UIRoot/Center/ConfirmPanel 1\nquit\n";
    return plan;
}

} // namespace

TEST(SoakTest, DroppedConnectionsEndInTheMainSceneWithEveryRequestSentOnce) {
    const int drops = EnvInt("SOAK_DROPS", 5);
    const unsigned seed = static_cast<unsigned>(EnvInt("SOAK_SEED", 49));
    SCOPED_TRACE("SOAK_DROPS=" + std::to_string(drops) + " SOAK_SEED=" + std::to_string(seed));
    Plan plan = MakePlan(drops, seed);
    std::string ends; // L loading screen, M main scene, B before the login's answer, E before the enter-world's
    for (End e : plan.ends) ends += "LMBE."[static_cast<int>(e)];
    SCOPED_TRACE("connections end " + ends);

    SandboxClient::Options options;
    options.gameScript = SandboxClient::WorldScriptWith(plan.rules.dump());
    ASSERT_FALSE(options.gameScript.empty());
    options.timeout = std::chrono::seconds(60 + 20 * drops);
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    const ProcessResult r = road.Run(plan.drive);
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();

    // One connection per drop and one more: each question was asked once and answered once.
    std::vector<json> requests = road.GameRequests();
    int last = 0;
    for (const json& line : requests) last = std::max(last, line.value("conn", 0));
    EXPECT_EQ(last, drops + 1);

    std::set<long long> pins;
    int previousMax = 0;
    for (int c = 1; c <= last; ++c) {
        SCOPED_TRACE("connection " + std::to_string(c));
        bool loggedIn = false, entered = false;
        int connMax = 0;
        for (const json& line : requests) {
            if (line.value("conn", 0) != c || !line.contains("request")) continue;
            const json& req = line["request"];
            const int pktId = req.value("pktId", -99);
            if (pktId == 0) {
                loggedIn = true;
                // The counter goes on across connections: a re-login never reuses a number.
                EXPECT_GT(req.value("pIn", 0), previousMax);
            }
            if (pktId == 2) entered = true;
            if (req.contains("pIn") && pktId != -1) {
                EXPECT_TRUE(pins.insert(req["pIn"].get<long long>()).second) << "pIn sent twice: " << req.dump();
                connMax = std::max(connMax, req["pIn"].get<int>());
            }
        }
        previousMax = std::max(previousMax, connMax);
        EXPECT_TRUE(loggedIn);
        const End end = plan.ends[std::min<size_t>(c - 1, plan.ends.size() - 1)];
        EXPECT_EQ(entered, end != End::BeforeLogin);
    }
    // The drive compared the role and the bag in every main scene it reached.
    int compared = 0;
    for (size_t c = 0; c < plan.ends.size(); ++c) {
        if (plan.ends[c] != End::Main && plan.ends[c] != End::Stays) continue;
        ++compared;
        std::printf("soak: connection %zu: role %s, bag's gold bags %d, as sent\n", c + 1, RoleName(int(c) + 1).c_str(),
                    BagCount(int(c) + 1));
    }
    std::printf("soak: the bag compared after every login that reached the main scene (%d of %zu connections)\n",
                compared, plan.ends.size());
}
