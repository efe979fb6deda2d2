/*
 * Unpacks message 1052 through two tables that pair a JSON key with a member, so a further list or
 * price is one more row there. A value that cannot be read is logged and the rest of the message
 * is still taken. Lists are emptied before reading, whereas an unreadable price keeps its last
 * value. The purchase tally is built last because it is counted from the freshly read hadBuys, and
 * HadBuyNum answers from that tally.
 */
#include "shop/store/ShopDataVo.h"

#include <nlohmann/json.hpp>

#include <string>

#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

namespace {

void Fail(const std::string& what) { plat::Log::Error("ShopDataVo: pd 1052 " + what); }

// Appends to `out` without clearing it, so the caller must empty the list first.
void ReadList(const nlohmann::json& msg, const char* key, std::vector<int32_t>& out, bool optional) {
    const nlohmann::json* list = plat::GetArray(msg, key);
    if (!list) {
        if (!optional) Fail(std::string("without a list \"") + key + "\"; the list is empty");
        return;
    }
    for (const auto& v : *list) {
        int32_t id = 0;
        if (plat::AsInt32(v, id)) out.push_back(id);
        else Fail(std::string("skips a non-integer entry of \"") + key + "\"");
    }
}

void ReadPrice(const nlohmann::json& msg, const char* key, int32_t& out, bool optional) {
    // An absent optional price passes silently; one that is present but not an integer is still
    // logged below.
    if (optional && !plat::GetMember(msg, key)) return;
    if (!plat::GetInt32(msg, key, out)) Fail(std::string("without an integer \"") + key + "\"; kept " + std::to_string(out));
}

} // namespace

void ShopDataVo::Update(const nlohmann::json& msg) {
    struct ListKey {
        const char* key;
        std::vector<int32_t> ShopDataVo::*list;
        bool optional;
    };
    // The keys are the message's own spelling and differ from some members: "wujingShop" fills
    // wujinShop and "cqzcShop" fills zhanChangShop.
    static constexpr ListKey kLists[] = {
        {"hadBuys", &ShopDataVo::hadBuys, false},         {"jinbiShop", &ShopDataVo::jinbiShop, false},
        {"zuanshiShop", &ShopDataVo::zuanshiShop, false}, {"wujingShop", &ShopDataVo::wujinShop, false},
        {"jjcShop", &ShopDataVo::jjcShop, false},         {"tzShop", &ShopDataVo::tzShop, false},
        {"yzShop", &ShopDataVo::yzShop, false},           {"zyShop", &ShopDataVo::zyShop, true},
        {"zyYouXianShop", &ShopDataVo::zyYouXianShop, true}, {"cqzcShop", &ShopDataVo::zhanChangShop, true},
    };
    struct PriceKey {
        const char* key;
        int32_t ShopDataVo::*price;
        bool optional;
    };
    static constexpr PriceKey kPrices[] = {
        {"jinbiShuaXin", &ShopDataVo::jinbiShuaXin, false}, {"zuanshiShuaXin", &ShopDataVo::zuanshiShuaXin, false},
        {"wujingShuaXin", &ShopDataVo::wujinShuaXin, false}, {"jjShuaXin", &ShopDataVo::jjShuaXin, false},
        {"tzShuaXin", &ShopDataVo::tzShuaXin, false},       {"yzShuaXin", &ShopDataVo::yzShuaXin, false},
        {"zyShuaXin", &ShopDataVo::zyShuaXin, true},
    };
    for (const ListKey& k : kLists) {
        (this->*k.list).clear();
        ReadList(msg, k.key, this->*k.list, k.optional);
    }
    for (const PriceKey& k : kPrices) ReadPrice(msg, k.key, this->*k.price, k.optional);
    if (!plat::GetInt64(msg, "flashTime", flashTime)) Fail("without an integer \"flashTime\"; kept");
    bought_.clear();
    // hadBuys repeats a row id for each unit bought: [5, 5, 7] gives 2 for row 5 and 1 for row 7.
    for (int32_t id : hadBuys) ++bought_[id];
}

int ShopDataVo::HadBuyNum(int id) const {
    const auto it = bought_.find(id);
    return it == bought_.end() ? 0 : it->second;
}
