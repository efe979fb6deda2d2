/*
 * Runs server messages through the data pool and checks the model changes, the events raised and
 * the requests sent in return. Injected text is queued until Frame drains it; a readable message
 * first runs its route, which updates the models, and then raises the event for its pd number.
 * Listeners and hooks append to lists, so order can be compared as well as content. Features join
 * through hooks, factories, added routes and start requests, and toy versions of them are used
 * here. Init resets the session state but leaves the routes in place.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/BasePacket.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/FeatureRegistry.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "support/ClientGame.h"
#include "platform/script/PatchHooks.h"
#include "platform/script/ScriptEnv.h"
#include "core/TaskModel.h"
#include "pvp/arena/model/JjcPacket.h"
#include "pvp/arena/model/XueZhanBiWuPacket.h"
#include "pvp/campwar/model/ZhenYingBiWuPacket.h"
#include "pvp/arena/model/XueZhanEmailPacket.h"
#include "pvp/arena/model/XueZhanQuanMingPacket.h"
#include "support/LogCapture.h"

using testsupport::ClientGame;

namespace {

class DataPoolTest : public ::testing::Test, public ClientGame {
protected:
    DataPoolTest() {
        Connect();
        session().AcceptOpen();
        Frame(); // the login request went out
        // Dropping the login request lets tests compare the request list from its start.
        session().ClearRequests();
    }
    // The level name is static and would otherwise carry over into the next test.
    ~DataPoolTest() override { GameMain::CurLoadLevelName.clear(); }

    DataPool& pool() { return *game().dataPool; }

    // Records each raise of `pd` with what `probe` reads at that moment.
    void Listen(int pd, std::function<std::string(const nlohmann::json&)> probe) {
        game().evt->AddListener(pd, CallBackFunctionWithObject::Keyed(this, uintptr_t(pd), [this, pd, probe](const EventParam& p) {
                                    // The event carries a pointer to const JSON, and any_cast must
                                    // name exactly that type or it throws.
                                    const auto* msg = std::any_cast<const nlohmann::json*>(p);
                                    seen.push_back(std::to_string(pd) + ":" + probe(*msg));
                                }));
    }

    std::vector<std::string> seen;
};

TEST_F(DataPoolTest, DrainRoutesInOrderEachFollowedByItsEventAndSkipsWhatCannotBeRead) {
    // Each event sees its own model state, so the update ran before the raise.
    Listen(Opcodes::RESPONSE_SUCCESS_PACKAGE, [this](const nlohmann::json&) { return std::to_string(pool().tipData.successType) + pool().tipData.param2; });
    Listen(Opcodes::RESPONSE_CITYSET, [this](const nlohmann::json&) { return pool().roleVo.cityName1; });
    Listen(Opcodes::RESPONSE_JINGYING, [](const nlohmann::json& m) { return m.dump(); });
    bool appended = false;
    Listen(Opcodes::RESPONSE_PACKET_INDEX, [&](const nlohmann::json&) {
        // A message added during the drain has to wait for the next frame, so it is missing from
        // the first list and appears in the second.
        if (!appended) pool().AddServerData(R"({"pd":1009})"); // arrives while the frame routes
        appended = true;
        return std::to_string(pool().nowGetPacketIndex);
    });

    testsupport::LogCapture log;
    // Three of these nine are routed and five are logged as errors. The empty string produces
    // neither an event nor an error.
    for (const char* m : {
             R"({"pd":1004,"a":1,"b":2,"c":"3|1|100","d":7})",
             "{\"pd\":1004,\n garbage",                       // not JSON
             R"({"a":1})",                                     // no pd
             R"({"pd":2147483648})",                           // pd too wide
             R"({"pd":1004,"a":2147483648,"b":0,"c":"","d":0})", // field too wide: tipData kept
             R"({"pd":1104,"name1":"north","name2":"south"})",
             "",
             R"({"pd":1104,"name1":"x"})",                     // a key missing: names kept
             R"({"pd":1114,"a":41})",
         })
        session().Inject(m);
    Frame();
    // The first entry joins successType 1 and param2 "3|1|100" with nothing between them, hence
    // "13|1|100".
    EXPECT_EQ(seen, (std::vector<std::string>{"1004:13|1|100", "1104:north", "1114:41"}));
    // The later 1104 message has name1 but no name2. The old pair survives, so a route must read
    // all its fields before it stores any.
    EXPECT_EQ(pool().roleVo.cityName2, "south");
    ASSERT_EQ(log.Errors().size(), 5u);
    // The line break in the message is logged as a space, which together with the space already
    // there makes two.
    EXPECT_NE(log.Errors()[0].find("{\"pd\":1004,  garbage"), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[1].find("{\"a\":1}"), std::string::npos);
    EXPECT_NE(log.Errors()[3].find("pd 1004 skipped: field \"a\""), std::string::npos) << log.Errors()[3];
    EXPECT_NE(log.Errors()[4].find("pd 1104 skipped: field \"name2\" missing"), std::string::npos) << log.Errors()[4];

    seen.clear();
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{R"(1009:{"pd":1009})"}));

    // An unreadable time message is logged without its text: it carries the signing key.
    log.Clear();
    // The text breaks off inside the string, so it can't be parsed, and the space before 1006
    // would defeat a search for the exact text "pd":1006.
    session().Inject(R"({"pd": 1006,"a":1,"b":"secretkey)");
    Frame();
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0].find("secretkey"), std::string::npos) << log.Errors()[0];
}

TEST_F(DataPoolTest, CreateRoleReplyRenamesOnlyWhenOk) {
    Listen(Opcodes::RESPONSE_CREATE_ROLE, [this](const nlohmann::json&) { return pool().roleVo.roleName; });
    session().Inject(R"({"pd":1002,"ok":false,"roleName":"no","templateId":3})");
    session().Inject(R"({"pd":1002,"ok":true,"roleName":"Ana","templateId":9})");
    Frame();
    // A refused creation still raises its event; only the name and template stay as they were.
    EXPECT_EQ(seen, (std::vector<std::string>{"1002:", "1002:Ana"}));
    EXPECT_EQ(pool().roleVo.templateId, 9);
}

TEST_F(DataPoolTest, LoginReplyLoadsTheMainSceneElseEntersTheWorldAtOnce) {
    std::vector<std::string> calls;
    pool().hooks.loadSceen = [&](const std::string& scene) { calls.push_back("load " + scene); };
    pool().hooks.initPivateChat = [&] { calls.push_back("chat"); };

    session().Inject(R"({"pd":1000,"a":false,"roleName":"x"})");
    Frame();
    EXPECT_FALSE(pool().callLogin);
    EXPECT_EQ(pool().roleName, "");
    // The private chat hook runs in all three cases, even after a refused login.
    EXPECT_EQ(calls, (std::vector<std::string>{"chat"}));

    calls.clear();
    // From another scene, a good login only asks for MainScene to be loaded and sends nothing yet.
    GameMain::CurLoadLevelName = "StartScene";
    session().Inject(R"({"pd":1000,"a":true,"roleName":"Ana"})");
    Frame();
    EXPECT_TRUE(pool().callLogin);
    EXPECT_EQ(pool().roleName, "Ana");
    EXPECT_EQ(calls, (std::vector<std::string>{"load MainScene", "chat"}));
    EXPECT_TRUE(session().PktIds().empty());
    EXPECT_FALSE(game().reOnline);

    calls.clear();
    // With the main scene already current there is nothing to load, so request 2 goes out at once
    // and reOnline is set.
    GameMain::CurLoadLevelName = "MainScene";
    session().Inject(R"({"pd":1000,"a":true,"roleName":"Ana"})");
    Frame();
    EXPECT_EQ(session().PktIds(), (std::vector<int>{2}));
    EXPECT_TRUE(game().reOnline);
    EXPECT_EQ(calls, (std::vector<std::string>{"chat"}));
}

TEST_F(DataPoolTest, StartRequestsFollowProgressAndReincarnation) {
    game().serverVo.serverId = 12;
    std::vector<std::string> steps;
    auto step = [&](const char* name) { return [&steps, name] { steps.push_back(name); }; };
    pool().hooks.redPointInit = step("redPoint");
    pool().hooks.heroFirstGetStart = step("heroFirst");
    pool().hooks.adReportLogin = step("ad");
    pool().hooks.tapReportLogin = step("tap");
    int progress = 0, reborn = 0;
    // Both hooks read local variables by reference, so the loop below can change the player's
    // progress without installing them again.
    pool().hooks.guajiLevel = [&] { return progress; };
    pool().hooks.zhuanshen = [&] { return reborn; };
    // The arena's request, which its feature puts in the start order.
    pool().AddStartRequest({.place = 30, .send = [this] {
        JjcPacket pkt(JjcPacket::JJC_DATA);
        game().Send(pkt);
    }});
    // Recording how many requests exist when the event is raised is what later proves that it came
    // last.
    Listen(Opcodes::RESPONSE_STARTPACKET_END, [&](const nlohmann::json&) { return std::to_string(session().PktIds().size()); });

    // pktId, operate (0 when the request has none). The battlefield's own requests are its
    // feature's to send (tests/pvp).
    using Wire = std::vector<std::pair<int, int>>;
    const Wire head{{260, 1}, {10, 1}, {7, 4}};
    const Wire xueZhan{{272, 4}, {271, 3}, {282, 3}};
    // The blood arena adds its mailbox and bracket requests behind its progress gate.
    pool().AddStartRequest({.place = 40, .gate = [](const StartProgress& p) { return p.Past(400); }, .send = [this] {
        XueZhanEmailPacket mails;
        mails.operate = XueZhanEmailPacket::GETALLDATA;
        XueZhanBiWuPacket own;
        own.operate = XueZhanBiWuPacket::GETALLDATA;
        XueZhanQuanMingPacket all;
        all.operate = XueZhanQuanMingPacket::GETALLDATA;
        game().Send(mails);
        game().Send(own);
        game().Send(all);
    }});
    // The camp war adds its data and bouts, whatever the progress.
    pool().AddStartRequest({.place = 50, .send = [this] {
        for (int operate : {ZhenYingBiWuPacket::GETZHENYINGDATA, ZhenYingBiWuPacket::GETALLDATA}) {
            ZhenYingBiWuPacket camp(operate);
            game().Send(camp);
        }
    }});
    const Wire camp{{293, 5}, {293, 3}};
    // The plane war adds its own requests behind its gate.
    pool().AddStartRequest({.place = 60, .gate = [](const StartProgress& p) { return p.Past(600); }, .send = [this] {
        BasePacket state;
        state.pktId = 303;
        game().Send(state);
    }});
    const Wire weiMian{{303, 0}};
    // So does the mini-game with its role data, last.
    pool().AddStartRequest({.place = 80, .send = [this] {
        BasePacket role;
        role.pktId = 2016;
        game().Send(role);
    }});
    const Wire tail{{2016, 0}};
    auto join = [](std::initializer_list<Wire> parts) {
        Wire all;
        for (const Wire& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    struct Case {
        int progress, reborn;
        Wire want;
    };
    // The cases sit on the edges of the gates. Those at 1600 and 1601 expect the same list, so
    // crossing that value must not change anything.
    const std::vector<Case> cases{
        {400, 0, join({head, camp, tail})},
        {401, 0, join({head, xueZhan, camp, tail})},
        {601, 0, join({head, xueZhan, camp, weiMian, tail})},
        {1600, 0, join({head, xueZhan, camp, weiMian, tail})},
        {1601, 0, join({head, xueZhan, camp, weiMian, tail})},
        {1, 1, join({head, xueZhan, camp, weiMian, tail})},
    };
    for (const Case& c : cases) {
        progress = c.progress;
        reborn = c.reborn;
        // The cases share one connection and one pool, so the recorded lists must be emptied
        // before each message.
        session().ClearRequests();
        steps.clear();
        seen.clear();
        session().Inject(R"({"pd":1139})");
        Frame();
        Wire got;
        for (const nlohmann::json& r : session().RequestJson()) {
            const int id = r.at("pktId").get<int>();
            got.emplace_back(id, r.value("operate", 0));
        }
        EXPECT_EQ(got, c.want) << "progress " << c.progress << " reborn " << c.reborn;
        EXPECT_EQ(steps, (std::vector<std::string>{"redPoint", "heroFirst", "ad", "tap"}));
        // The event comes after every request went out.
        EXPECT_EQ(seen, (std::vector<std::string>{"1139:" + std::to_string(c.want.size())}));
    }
    // Field order on the wire, as the server reads it.
    const auto& last = session().Requests();
    // These are the requests of the last case, which opens all gates: index 2 is the arena's pktId
    // 7 and index 4 is pktId 271, sent after the mailbox request.
    EXPECT_NE(last[2].find(R"("roleId":"","operate":4)"), std::string::npos) << last[2];
    EXPECT_NE(last[4].find(R"("operate":3,"index":0,"rank":0,"rmb":0,"roleId":"")"), std::string::npos) << last[4];
}

TEST_F(DataPoolTest, StartRequestsGoOutByPlaceWhateverOrderTheyWereAddedIn) {
    // Returns a sender that builds its packet only when called, so the packet is made during the
    // start sequence and not at registration.
    auto request = [this](int pktId) {
        return [this, pktId] {
            BasePacket pkt;
            pkt.pktId = pktId;
            game().Send(pkt);
        };
    };
    // One goes ahead of the core's own two (260 at 10, 10 at 20); 3 and 4 share a place and keep
    // the order they were added in.
    pool().AddStartRequest({.place = 15, .send = request(3)});
    pool().AddStartRequest({.place = 5, .send = request(1)});
    pool().AddStartRequest({.place = 15, .send = request(4)});
    const auto seventhLevelTwiceReborn = [](const StartProgress& p) { return p.guajiLevel == 7 && p.zhuanshen == 2; };
    pool().AddStartRequest({.place = 99, .gate = seventhLevelTwiceReborn, .send = request(5)});
    {
        testsupport::LogCapture log;
        // The entry has a place but no send function, so adding it must log an error and leave
        // nothing to call later.
        pool().AddStartRequest({.place = 50});
        EXPECT_TRUE(log.Contains("Start request at place 50 has nothing to send")) << "and it is left out";
    }
    pool().hooks.guajiLevel = [] { return 7; };
    pool().hooks.zhuanshen = [] { return 2; };
    session().Inject(R"({"pd":1139})");
    Frame();
    // Sorted by place: 1 at 5, 260 at 10, 3 and 4 at 15, 10 at 20, and 5 at 99. Keeping 3 ahead of
    // 4 needs an ordering that is stable for equal places.
    EXPECT_EQ(session().PktIds(), (std::vector<int>{1, 260, 3, 4, 10, 5}));
}

TEST_F(DataPoolTest, ResetKeepsCounterAndRoutesAndDropsSessionState) {
    session().Inject(R"({"pd":1006,"a":5000,"b":"sessionkey"})");
    session().Inject(R"({"pd":1104,"name1":"n","name2":"s"})");
    Frame();
    EXPECT_EQ(pool().key, "sessionkey");
    const int counter = pool().pktIndex;
    // This goes straight into the pool's queue, and no frame runs before Init, so the reset finds
    // it still waiting.
    pool().AddServerData(R"({"pd":1104,"name1":"late","name2":"late"})");
    pool().Init();
    EXPECT_EQ(pool().key, pool().defaultKey);
    EXPECT_EQ(pool().roleVo.cityName1, "");
    EXPECT_EQ(pool().pktIndex, counter);
    Frame(); // the message queued before the reset is gone
    EXPECT_EQ(pool().roleVo.cityName1, "");
    // The same message type is routed again after the reset, which shows that Init didn't lose the
    // routes.
    session().Inject(R"({"pd":1104,"name1":"again","name2":"s"})");
    Frame();
    EXPECT_EQ(pool().roleVo.cityName1, "again");
}

// Toy features: what they do in a pool's DataPool phase is recorded here.
std::vector<std::string> toyCalls;
std::map<std::string, int> toyMade;

// Features are registered as plain function pointers and can't capture anything, so results go
// into the globals above. Other phases must return early, because the pool is fetched only for the
// DataPool phase.
void ToyRoutes(FeaturePhase phase) {
    if (phase != FeaturePhase::DataPool) return;
    DataPool& p = FeatureDataPool();
    p.hooks.redPointDestroy = [] { toyCalls.push_back("destroy"); };
    // The pool already has its own route for 1104. This one is added behind it and so sees the
    // city name already updated.
    p.AddRoute(1104, [](DataPool& pool, const nlohmann::json&) { toyCalls.push_back("after " + pool.roleVo.cityName1); });
}

void ToyModels(FeaturePhase phase) {
    if (phase != FeaturePhase::DataPool) return;
    DataPool& p = FeatureDataPool();
    // The comma operator counts the call first, then returns a default-constructed handle, so no
    // real model is needed.
    p.factories.packageModel = [] { return ++toyMade["package"], OwnedService<PackageModel>(); };
    p.factories.objectPool = [] { return ++toyMade["objectPool"], OwnedService<ObjectPool>(); };
    p.factories.chatDaTiModel = [] { return ++toyMade["chatDaTi"], OwnedService<ChatDaTiModel>(); };
    p.factories.skillZhuanJingModel = [] { return ++toyMade["skillZhuanJing"], OwnedService<SkillZhuanJingModel>(); };
    p.factories.jiziModel = [] { return ++toyMade["jizi"], OwnedService<JiZiModel>(); };
    // Records stand in by address only: the battle model's type lives in its feature.
    p.hooks.makeBattleModel = [](const nlohmann::json& m) {
        // The shared_ptr owns the int but points to it as a BattleModel. Such a pointer may be
        // compared but never dereferenced; releasing it frees the int.
        auto tag = std::make_shared<int>(m.at("n").get<int>());
        return std::shared_ptr<BattleModel>(tag, reinterpret_cast<BattleModel*>(tag.get()));
    };
}

TEST(DataPoolRegistration, FeatureRoutesAndHooksAreInPlaceBeforeTheFirstReset) {
    toyCalls.clear();
    {
        DataPool pool({{"toy", &ToyRoutes}});
        // Building the pool runs a reset, which calls this hook once. The feature therefore has to
        // be registered before that first reset.
        EXPECT_EQ(toyCalls, (std::vector<std::string>{"destroy"}));
        pool.UpdateModels(R"({"pd":1104,"name1":"a","name2":"b"})");
        EXPECT_EQ(toyCalls.back(), "after a");
    }
}

TEST(DataPoolRegistration, ResetRemakesTheModelsButTheLastingOnesAndEmptiesTheBattleQueue) {
    toyMade.clear();
    {
        DataPool pool({{"toy", &ToyModels}});
        const std::map<std::string, int> once{
            {"package", 1}, {"objectPool", 1}, {"chatDaTi", 1}, {"skillZhuanJing", 1}, {"jizi", 1}};
        EXPECT_EQ(toyMade, once);

        pool.UpdateModels(R"({"pd":1011,"n":1})");
        pool.UpdateModels(R"({"pd":1011,"n":2})");
        ASSERT_EQ(pool.battleModels.size(), 2u);
        const BattleModel* first = pool.battleModels[0].get();
        const BattleModel* second = pool.battleModels[1].get();
        // Passing false looks at the front of the queue and leaves it there, while true takes it
        // out, so the next true returns the second model and then null.
        EXPECT_EQ(pool.GetBattleModel(false).get(), first);
        EXPECT_EQ(pool.GetBattleModel(false).get(), first);
        EXPECT_EQ(pool.GetBattleModel(true).get(), first);
        EXPECT_EQ(pool.GetBattleModel(true).get(), second);
        EXPECT_EQ(pool.GetBattleModel(true), nullptr);

        pool.UpdateModels(R"({"pd":1011,"n":3})");
        pool.Init();
        EXPECT_EQ(pool.GetBattleModel(false), nullptr);
        std::map<std::string, int> twice = once;
        // Only these two are made again by a reset. The other three keep their count of one
        // because they last as long as the pool.
        twice["package"] = twice["objectPool"] = 2;
        EXPECT_EQ(toyMade, twice);
    }
}

} // namespace

TEST_F(DataPoolTest, AScriptPatchTakesOverARouteAndTheEventStillFollows) {
    auto& env = plat::ScriptEnv::Shared();
    auto& hooks = plat::PatchHooks::Shared();
    // The global starts at -1 so that a patch which never ran can't be mistaken for one that saw
    // an empty task list.
    ASSERT_TRUE(env.Run("patchedTasks = -1\n"
                        "PatchHook('DataPool.Route1032', function(msg) patchedTasks = #msg.task end)",
                        "patch")
                    .ok);
    Listen(Opcodes::RESPONSE_MAINTASK, [this](const nlohmann::json&) { return std::to_string(pool().taskModel->cells.size()); });
    const char* msg = R"({"pd":1032,"task":[{"taskId":5,"times":2}]})";
    session().Inject(msg);
    Frame();
    // Removing the shared hook restores the C++ route, and the same message then adds one cell to
    // the task model.
    hooks.Clear("DataPool.Route1032");
    EXPECT_EQ(seen, (std::vector<std::string>{"1032:0"})); // the model's own operation did not run
    const plat::ScriptValue got = env.GetField(env.Globals(), "patchedTasks");
    ASSERT_TRUE(std::holds_alternative<double>(got));
    EXPECT_EQ(std::get<double>(got), 1);

    session().Inject(msg);
    Frame();
    EXPECT_EQ(seen.back(), "1032:1");
}

TEST_F(DataPoolTest, AListenerThatThrowsCostsNoOtherMessage) {
    game().evt->AddListener(1104, CallBackFunctionWithObject::Keyed(this, 1, [](const EventParam& p) {
                                const auto* msg = std::any_cast<const nlohmann::json*>(p);
                                (void)msg->at("missing"); // throws
                            }));
    Listen(Opcodes::RESPONSE_PACKET_INDEX, [](const nlohmann::json& m) { return m.dump(); });
    testsupport::LogCapture log;
    session().Inject(R"({"pd":1104,"name1":"a","name2":"b"})");
    session().Inject(R"({"pd":1114,"a":3})");
    Frame();
    // This JSON type keeps its keys sorted, so "a" is printed before "pd" although the message had
    // them the other way round.
    EXPECT_EQ(seen, (std::vector<std::string>{R"(1114:{"a":3,"pd":1114})"}));
    EXPECT_TRUE(log.Contains("pd 1104: a listener failed"));
}
