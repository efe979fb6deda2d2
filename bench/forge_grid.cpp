// The forge page at a full bag: the smelting grid's order of 1000 pieces, then a redraw after a
// smelt took 250 of them (the removal applied to the grid's list and the rows of five rebuilt),
// compared with sorting the same pieces by index alone. Then one pd 1072 of eight waiting
// pieces redrawn on the eight cards (each card's waiting piece and its appraisable set lines)
// against a full set table, compared with parsing that message alone. Same run, medians.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/EventCenter.h"
#include "equip/forge/ForgeHooks.h"
#include "equip/forge/JianDingRules.h"
#include "equip/forge/RongLianEquip.h"
#include "equip/model/EquipJianDingModel.h"
#include "platform/json/JsonParse.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/text/EquipVo.h"

namespace {

constexpr int kRows = 3000;
constexpr int kPieces = 1000;
constexpr int kRemovals = 250;
constexpr int kRounds = 15;

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main() {
    plat::Log::SetSink([](bool, std::string_view) {});
    EventCenter bus;
    StaticDataPool tables([](const std::string&) { return std::nullopt; });
    tables.staticEquipPool = std::make_unique<StaticEquipPool>();
    // Every third row a set piece, levels 1 to 100, so each position has hundreds of set rows.
    for (int i = 0; i < kRows; ++i) {
        StaticEquipVo& r = tables.staticEquipPool->datapool.emplace_back();
        r.id = r.templateId = 100000 + i;
        r.name = "piece" + std::to_string(i);
        r.wareType = 1 + i % 9;
        r.warePos = r.wareType == 9 ? 7 : r.wareType;
        r.color = 1 + i % 7;
        r.taozhuangId = i % 3 == 0 ? 1 + i % 40 : 0;
        r.zhuangdeng = 1 + i % 100;
    }
    ForgeHooks::hooks.mainRoleLevel = [] { return std::optional<int>(50); };

    std::mt19937 rng(11);
    std::vector<std::shared_ptr<EquipVo>> bag;
    for (int i = 0; i < kPieces; ++i) {
        auto vo = std::make_shared<EquipVo>();
        vo->index = 500000 + i;
        vo->equipTemlateId = 100000 + int(rng() % kRows);
        vo->suo = i % 7 == 0;
        vo->newEquip = i % 5 == 0;
        bag.push_back(vo);
    }
    std::vector<std::vector<std::shared_ptr<EquipVo>>> smelt(3);
    std::vector<int> order(kPieces);
    for (int i = 0; i < kPieces; ++i) order[size_t(i)] = i;
    std::shuffle(order.begin(), order.end(), rng);
    for (int i = 0; i < kRemovals; ++i) {
        auto gone = std::make_shared<EquipVo>(*bag[size_t(order[size_t(i)])]); // the message's own record
        smelt[1].push_back(gone);
    }

    std::vector<double> byIndex, grid;
    size_t check = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::shared_ptr<EquipVo>> a = bag, b = bag;
        std::shuffle(a.begin(), a.end(), rng);
        b = a;
        auto t0 = std::chrono::steady_clock::now();
        std::stable_sort(a.begin(), a.end(), [](const auto& x, const auto& y) { return x->index < y->index; });
        auto t1 = std::chrono::steady_clock::now();
        RongLianEquip::Sort(b);
        RongLianEquip::ApplyChange(b, smelt);
        const auto rows = RongLianEquip::BuildRows(b);
        auto t2 = std::chrono::steady_clock::now();
        check += a.size() + rows.size();
        byIndex.push_back(Seconds(t1 - t0));
        grid.push_back(Seconds(t2 - t1));
    }

    nlohmann::json msg = {{"pd", 1072}, {"equips", nlohmann::json::array()}};
    for (int w = 1; w <= 8; ++w)
        msg["equips"].push_back({{"a", 9000 + w}, {"b", 100000 + w - 1}, {"c", 1}, {"d", 2}, {"e", 0},
                                 {"atts", {{{"l", 6}, {"v", 100.0}}}}});
    const std::string text = msg.dump();
    std::vector<double> parse, redraw;
    for (int round = 0; round < kRounds; ++round) {
        auto t0 = std::chrono::steady_clock::now();
        auto tree = plat::JsonParse(text);
        auto t1 = std::chrono::steady_clock::now();
        EquipJianDingModel model;
        auto again = plat::JsonParse(text);
        if (again) model.Update(*again);
        for (int pos = 1; pos <= 8; ++pos) {
            check += model.GetEquip(pos) != nullptr;
            check += JianDingRules::SetLines(pos).size();
        }
        auto t2 = std::chrono::steady_clock::now();
        check += tree ? tree->size() : 0;
        parse.push_back(Seconds(t1 - t0));
        redraw.push_back(Seconds(t2 - t1));
    }

    const double s = Median(byIndex), g = Median(grid), p = Median(parse), r = Median(redraw);
    std::printf("smelting grid: %d pieces, %d removed, table of %d rows\n", kPieces, kRemovals, kRows);
    std::printf("sort by index alone:              %8.3f ms\n", s * 1e3);
    std::printf("grid order + removal + rows:      %8.3f ms  (%.1fx the index sort)\n", g * 1e3, g / s);
    std::printf("pd 1072 of 8 pieces, %d set rows in the table\n", kRows / 3);
    std::printf("parse alone:                      %8.3f ms\n", p * 1e3);
    std::printf("parse + model + 8 cards' sets:    %8.3f ms  (%.1fx the parse)\n", r * 1e3, r / p);
    std::printf("(median of %d rounds; check %zu)\n", kRounds, check);
    return check > 0 ? 0 : 1;
}
