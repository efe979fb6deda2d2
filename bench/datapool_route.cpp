// Drains a burst of 10,000 server messages through the player-data root: parse, model update,
// bus event. The mix is a login burst repeated: session note, role record, hero list, bag, task
// list, results, a battle record, city names and one message no model stores. Heroes, bag and
// battle record have no model in core/, so stand-in routes read every field of them into
// records, as their models will. 60 listeners on the bus, six on each message number.
// Compared with parsing the same texts alone with the same JSON reader, in the same run.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/MsgReader.h"
#include "platform/json/JsonGet.h"
#include "platform/json/JsonParse.h"
#include "platform/runtime/Log.h"
#include "core/FeatureRegistry.h"

namespace {

// The equips are decoded into integers, while skills stays one undivided text, so splitting it at
// its separators is not part of the measured time.
struct Hero {
    int32_t id = 0, templateId = 0, level = 0, star = 0, exp = 0, zhanli = 0, pinjie = 0, pifu = 0;
    std::vector<int32_t> equips;
    std::string skills;
};
struct Item {
    int32_t id = 0, templateId = 0, num = 0, type = 0;
};
struct Action {
    int32_t from = 0, to = 0, skill = 0, hurt = 0, hp = 0;
};

// Each route replaces its list whole and never appends, so after any number of rounds the lists
// hold just the last message's records. Their sizes appear in the closing check line.
std::vector<Hero> heroes;
std::vector<Item> items;
std::vector<Action> actions;

// A braced list becomes a JSON object only if every element is a pair starting with a string, so
// the six equips stay an array while the outer braces make an object. The skills text for i = 3 is
// "103|2#113|1".
std::string HeroList() {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < 40; ++i)
        list.push_back({{"id", 100000 + i}, {"templateId", 1001 + i}, {"level", 60 + i % 20}, {"star", i % 6},
                        {"exp", 12345 + i}, {"zhanli", 250000 + i * 731}, {"pinjie", i % 9}, {"pifu", 0},
                        {"equips", {200001 + i, 200101 + i, 200201 + i, 0, 0, 200501 + i}},
                        {"skills", "10" + std::to_string(i) + "|2#11" + std::to_string(i) + "|1"}});
    return nlohmann::json{{"pd", 1025}, {"a", list}}.dump();
}

// Three times as many entries as the hero list but with four numbers each, so this message is
// mostly small objects. The num of the last item is 1 + 119 * 7 = 834.
std::string Bag() {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < 120; ++i)
        list.push_back({{"id", 300000 + i}, {"templateId", 5000 + i}, {"num", 1 + i * 7}, {"type", 2}});
    return nlohmann::json{{"pd", 1003}, {"a", list}}.dump();
}

// Fifteen rounds of twelve actions leave 180 records after routing. The acting side uses positions
// 0 to 5 and the targets 6 to 11: action 7 goes from 1 to 7. The hp value falls by 5000 a round
// and ends at 20000, so it stays positive.
std::string BattleRecord() {
    nlohmann::json rounds = nlohmann::json::array();
    for (int r = 0; r < 15; ++r) {
        nlohmann::json acts = nlohmann::json::array();
        for (int a = 0; a < 12; ++a)
            acts.push_back({{"f", a % 6}, {"t", 6 + a % 6}, {"s", 1000 + a}, {"h", 12000 + r * 100 + a}, {"hp", 90000 - r * 5000}});
        rounds.push_back({{"r", r + 1}, {"a", acts}});
    }
    return nlohmann::json{{"pd", 1011}, {"battleType", 1}, {"operate", 1}, {"win", true}, {"rounds", rounds},
                          {"reward", "1|0|5000#5|5003|2#14|0|300"}}
        .dump();
}

std::string Role() {
    // Adjacent raw literals are joined into one text, so each piece has to keep its trailing comma
    // inside the literal.
    return R"({"pd":1001,"a":101,"b":"r77","c":"勇者","e":50,"f":300,"g":123456789,"h":68,"i":5,"platUserName":"plat",)"
           R"("j":3,"k":2,"m":90,"o":4,"p":0,"jjJifen":1200,"jjcTime":5,"buyJjcTimes":0,"rongyu":7,"youqingdian":0,)"
           R"("ronglian":11,"jiban":18,"xuejing":19,"totalRmb":0,"wujingbi":26,"tzSuiPian":0,"shenqiSuiPian":0,)"
           R"("yuanzhengBi":0,"q":1700000000000,"r":1,"t":1690000000000,"sfz":null,"sfzName":null,"year":null})";
}

std::string Tasks() {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < 20; ++i) list.push_back({{"taskId", 7000 + i}, {"times", i}});
    return nlohmann::json{{"pd", 1032}, {"task", list}}.dump();
}

// Turns a failed read into an exception that leaves the route at once. As every route fills a
// local list and moves it into place last, a failure halfway keeps the previous list intact.
void Require(bool ok) {
    if (!ok) throw MessageError("stand-in read failed");
}

// The three routes share one pattern: find the array, read each entry into a fresh record, then
// move the finished list over the old one. A missing array or a field that cannot be read ends the
// route through Require.
void RegisterStandIns(DataPool& pool) {
    pool.SetRoute(1025, [](DataPool&, const nlohmann::json& m) {
        const nlohmann::json* list = plat::GetArray(m, "a");
        Require(list);
        std::vector<Hero> fresh;
        fresh.reserve(list->size());
        for (const nlohmann::json& h : *list) {
            Hero vo;
            // The chain stops at the first field that fails, so one Require covers the whole
            // record.
            Require(plat::GetInt32(h, "id", vo.id) && plat::GetInt32(h, "templateId", vo.templateId) &&
                    plat::GetInt32(h, "level", vo.level) && plat::GetInt32(h, "star", vo.star) &&
                    plat::GetInt32(h, "exp", vo.exp) && plat::GetInt32(h, "zhanli", vo.zhanli) &&
                    plat::GetInt32(h, "pinjie", vo.pinjie) && plat::GetInt32(h, "pifu", vo.pifu) &&
                    plat::GetString(h, "skills", vo.skills));
            // A hero without an equips array is accepted and keeps an empty list, but an entry in
            // the array that is not a 32-bit integer fails the whole message.
            if (const nlohmann::json* eq = plat::GetArray(h, "equips"))
                for (const nlohmann::json& e : *eq) {
                    int32_t v = 0;
                    Require(plat::AsInt32(e, v));
                    vo.equips.push_back(v);
                }
            fresh.push_back(std::move(vo));
        }
        heroes = std::move(fresh);
    });
    pool.SetRoute(1003, [](DataPool&, const nlohmann::json& m) {
        const nlohmann::json* list = plat::GetArray(m, "a");
        Require(list);
        std::vector<Item> fresh;
        fresh.reserve(list->size());
        for (const nlohmann::json& it : *list) {
            Item vo;
            Require(plat::GetInt32(it, "id", vo.id) && plat::GetInt32(it, "templateId", vo.templateId) &&
                    plat::GetInt32(it, "num", vo.num) && plat::GetInt32(it, "type", vo.type));
            fresh.push_back(vo);
        }
        items = std::move(fresh);
    });
    pool.SetRoute(1011, [](DataPool&, const nlohmann::json& m) {
        const nlohmann::json* rounds = plat::GetArray(m, "rounds");
        Require(rounds);
        // Nothing is reserved here, unlike in the two routes above, because the number of actions
        // is known only once all rounds have been walked. A round without an action array is
        // passed over.
        std::vector<Action> fresh;
        for (const nlohmann::json& r : *rounds)
            if (const nlohmann::json* acts = plat::GetArray(r, "a"))
                for (const nlohmann::json& a : *acts) {
                    Action vo;
                    Require(plat::GetInt32(a, "f", vo.from) && plat::GetInt32(a, "t", vo.to) &&
                            plat::GetInt32(a, "s", vo.skill) && plat::GetInt32(a, "h", vo.hurt) &&
                            plat::GetInt32(a, "hp", vo.hp));
                    fresh.push_back(vo);
                }
        actions = std::move(fresh);
    });
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

} // namespace

int main() {
    plat::Log::SetSink([](bool, std::string_view) {}); // the burst's one "no account address" line
    // Declared ahead of the pool, so the bus exists while the pool is constructed and is destroyed
    // after it.
    EventCenter bus;
    // The registration acts in the DataPool phase only and ignores the others. It asks
    // FeatureDataPool() for its target instead of capturing pool, because the lambda is itself
    // part of that variable's initializer.
    DataPool pool({{"stand-ins", [](FeaturePhase phase) {
                         if (phase == FeaturePhase::DataPool) RegisterStandIns(FeatureDataPool());
                     }}});

    // The positions matter: the size report below reads entries 1, 2, 3 and 6 as role, heroes, bag
    // and battle. Inserting a message earlier in the list would mislabel those figures.
    const std::vector<std::string> cycle{
        R"({"pd":1006,"a":1700000000123,"b":"0123456789abcdef0123456789abcdef"})",
        Role(),
        HeroList(),
        Bag(),
        Tasks(),
        R"({"pd":1004,"a":1,"b":0,"c":"1|0|5000#5|5003|2#14|0|300","d":23})",
        BattleRecord(),
        R"({"pd":1104,"name1":"长安","name2":"洛阳"})",
        R"({"pd":1004,"a":9,"b":3,"c":"","d":32})",
        R"({"pd":1009,"a":[1,2,3]})",
    };
    constexpr int kMessages = 10000;
    std::vector<std::string> burst;
    size_t bytes = 0;
    // The ten texts go round 1,000 times. Each message is its own string copy, and bytes adds up
    // their sizes for the MB/s figures.
    for (int i = 0; i < kMessages; ++i) {
        burst.push_back(cycle[size_t(i) % cycle.size()]);
        bytes += burst.back().size();
    }

    long heard = 0;
    // Ten numbers shared by 60 listeners give six on each. 1114 occurs in no text of the cycle,
    // and 1004 occurs in two.
    std::vector<int> pds{1006, 1001, 1025, 1003, 1032, 1004, 1011, 1104, 1009, 1114};
    for (int i = 0; i < 60; ++i) {
        const int pd = pds[size_t(i) % pds.size()];
        // The key pairs the address of heard with i, so all sixty keys differ, even among the six
        // listeners on one number.
        bus.AddListener(pd, CallBackFunctionWithObject::Keyed(&heard, uintptr_t(i), [&heard](const EventParam& p) {
                            const auto* msg = std::any_cast<const nlohmann::json*>(p);
                            int32_t v = 0;
                            // Adds the lowest bit of the number, so heard grows on odd ones only:
                            // 1025 adds 1 and 1006 adds 0. It shows that listeners ran and read
                            // the message, but it is not a count of all events.
                            if (plat::GetInt32(*msg, "pd", v)) heard += v & 1;
                        }));
    }

    constexpr int kRounds = 15;
    std::vector<double> parseTimes, routeTimes;
    size_t parsedNodes = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Both halves of a round work through the same burst, one right after the other, so a slow
        // spell of the machine tends to affect both.
        auto t0 = std::chrono::steady_clock::now();
        for (const std::string& text : burst) {
            auto tree = plat::JsonParse(text);
            // Using the tree's size gives the parse a visible result. A null tree adds nothing,
            // and size() counts top-level members only, not nested values.
            parsedNodes += tree ? tree->size() : 0;
        }
        auto t1 = std::chrono::steady_clock::now();
        // The whole burst is queued before the single Update, and the queueing falls inside the
        // route time.
        for (const std::string& text : burst) pool.AddServerData(text);
        pool.Update();
        auto t2 = std::chrono::steady_clock::now();
        parseTimes.push_back(Seconds(t1 - t0));
        routeTimes.push_back(Seconds(t2 - t1));
    }
    // With 15 rounds, index 7 is the true middle, with seven values on each side. The two lists
    // are sorted separately, so the medians may come from different rounds.
    std::sort(parseTimes.begin(), parseTimes.end());
    std::sort(routeTimes.begin(), routeTimes.end());
    const double parse = parseTimes[kRounds / 2], route = routeTimes[kRounds / 2];
    std::printf("burst: %d messages, %.2f MB (heroes %zu B, bag %zu B, battle %zu B, role %zu B)\n", kMessages,
                double(bytes) / 1e6, cycle[2].size(), cycle[3].size(), cycle[6].size(), cycle[1].size());
    std::printf("parse only:        %8.2f ms  %10.0f msg/s  %7.1f MB/s\n", parse * 1e3, kMessages / parse,
                double(bytes) / 1e6 / parse);
    std::printf("drain+route+event: %8.2f ms  %10.0f msg/s  %7.1f MB/s\n", route * 1e3, kMessages / route,
                double(bytes) / 1e6 / route);
    // A parse of 100 ms against a route of 125 ms prints 25%. The target is only printed: missing
    // it does not change the exit code, which depends on the two counters below.
    std::printf("routing adds %.1f%% over the parse alone (median of %d rounds; target <= 30%%)\n",
                (route / parse - 1.0) * 100.0, kRounds);
    std::printf("(check: %ld events heard, %zu heroes, %zu items, %zu actions, %zu nodes)\n", heard, heroes.size(),
                items.size(), actions.size(), parsedNodes);
    return heard > 0 && parsedNodes > 0 ? 0 : 1; // a burst that reached no listener measured nothing
}
