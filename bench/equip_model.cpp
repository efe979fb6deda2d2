// The bag's model work at login size: a pd 1007 of 1000 pieces, then 250 removals of one piece
// each, against a full equipment table of 3000 rows, then the 1000 pieces sorted by combat power
// with their table rows looked up. Compared with parsing the same JSON texts alone, same run.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/EventCenter.h"
#include "equip/model/EquipModel.h"
#include "platform/json/JsonParse.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/text/AITool.h"

namespace {

constexpr int kRows = 3000;
constexpr int kPieces = 1000;
constexpr int kRemovals = 250;

// The index makes field a unique, and it also picks four neighbouring attribute ids, wrapping at
// the end of the list: index 6 takes 36, 37, 35 and 9. Values run from 0 to 499.9 in tenths.
nlohmann::json Piece(int index, int templateId, std::mt19937& rng) {
    nlohmann::json atts = nlohmann::json::array();
    const int ids[] = {35, 9, 11, 6, 2, 12, 36, 37};
    for (int k = 0; k < 4; ++k) atts.push_back({{"l", ids[(index + k) % 8]}, {"v", double(rng() % 5000) / 10.0}});
    return {{"suo", index % 7 == 0}, {"a", 500000 + index}, {"b", templateId}, {"c", 10}, {"d", 20},
            {"e", int(rng() % 30)}, {"f", 0}, {"g", 0}, {"h", 0}, {"k", index % 11 == 0}, {"atts", atts}};
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

} // namespace

int main() {
    plat::Log::SetSink([](bool, std::string_view) {});
    EventCenter bus;
    // The source answers nullopt for every name, so the equipment table exists only because it is
    // filled by hand below.
    StaticDataPool tables([](const std::string&) { return std::nullopt; });
    tables.staticEquipPool = std::make_unique<StaticEquipPool>();
    for (int i = 0; i < kRows; ++i) {
        StaticEquipVo& r = tables.staticEquipPool->datapool.emplace_back();
        r.id = r.templateId = 100000 + i;
        r.wareType = 1 + i % 9;
        // Types 1 to 8 use their own number as position, while type 9 shares position 7 with type
        // 7.
        r.warePos = r.wareType == 9 ? 7 : r.wareType;
        r.color = 1 + i % 7;
    }

    std::mt19937 rng(7);
    nlohmann::json login = {{"pd", 1007}, {"a", 1}, {"b", nlohmann::json::array()}};
    std::vector<nlohmann::json> pieces;
    for (int i = 0; i < kPieces; ++i) {
        // The draw stays within 100000 to 102999, the ids of the rows above, so each piece has a
        // table row to look up.
        pieces.push_back(Piece(i, 100000 + int(rng() % kRows), rng));
        login["b"].push_back(pieces.back());
    }
    std::vector<std::string> texts{login.dump()};
    std::vector<int> order(kPieces);
    for (int i = 0; i < kPieces; ++i) order[size_t(i)] = i;
    std::shuffle(order.begin(), order.end(), rng);
    // The first 250 entries of a shuffled permutation are distinct, so no piece is removed twice.
    // The login text must stay at the front of the list, since the removals need its pieces in the
    // model.
    for (int i = 0; i < kRemovals; ++i)
        texts.push_back(nlohmann::json{{"pd", 1007}, {"a", 2}, {"b", {pieces[size_t(order[size_t(i)])]}}}.dump());
    size_t bytes = 0;
    for (const auto& t : texts) bytes += t.size();

    constexpr int kRounds = 15;
    std::vector<double> parseTimes, modelTimes;
    size_t nodes = 0, kept = 0;
    for (int round = 0; round < kRounds; ++round) {
        auto t0 = std::chrono::steady_clock::now();
        for (const std::string& text : texts) {
            auto tree = plat::JsonParse(text);
            nodes += tree ? tree->size() : 0;
        }
        auto t1 = std::chrono::steady_clock::now();
        EquipModel model;
        EquipList all;
        // This span parses the same texts again on purpose: subtracting the first span then leaves
        // the model updates, the list copy and the sort.
        for (const std::string& text : texts) {
            auto tree = plat::JsonParse(text);
            if (tree) model.Update(*tree);
            // Filled once, while still empty, so the removals that follow don't shrink the list to
            // be sorted.
            if (all.empty()) all = model.items; // the 1000 pieces of the login message
        }
        std::stable_sort(all.begin(), all.end(),
                         [](const auto& a, const auto& b) { return AITool::SortEquipByZhanLi(*a, *b) < 0; });
        auto t2 = std::chrono::steady_clock::now();
        kept += all.size() + model.items.size();
        parseTimes.push_back(Seconds(t1 - t0));
        modelTimes.push_back(Seconds(t2 - t1));
    }
    std::sort(parseTimes.begin(), parseTimes.end());
    std::sort(modelTimes.begin(), modelTimes.end());
    // With 15 rounds the sorted middle is entry 7. Each median is taken on its own, so the two may
    // come from different rounds.
    const double parse = parseTimes[kRounds / 2], model = modelTimes[kRounds / 2];
    std::printf("bag: 1 message of %d pieces + %d removals, %.2f MB, table of %d rows\n", kPieces, kRemovals,
                double(bytes) / 1e6, kRows);
    std::printf("parse only:            %8.3f ms\n", parse * 1e3);
    std::printf("parse + model + sort:  %8.3f ms\n", model * 1e3);
    // A parse of 10 ms and a model span of 14 ms print 40%. The target is only printed; the exit
    // code ignores it.
    std::printf("model work adds %.1f%% over the parse alone (median of %d rounds; target <= 50%%)\n",
                (model - parse) / parse * 100, kRounds);
    std::printf("(check: %zu nodes, %zu pieces kept)\n", nodes, kept);
    // Fails only when nothing was parsed or kept, which would make the times meaningless.
    return nodes > 0 && kept > 0 ? 0 : 1;
}
