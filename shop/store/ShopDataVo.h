#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

// Every shop's stock, the units bought since the last refresh and the refresh prices (pd 1052).
// The camp-war and battlefield screens read their lists from here too.
class ShopDataVo {
public:
    static constexpr int kPd = 1052;

    // Replaces the whole state: a list whose key is absent ends empty; an optional camp-war
    // refresh price that is absent keeps its old value. Bad entries are logged and skipped.
    void Update(const nlohmann::json& msg);
    // Units of a row bought since the last refresh.
    int HadBuyNum(int id) const;

    std::vector<int32_t> hadBuys;
    std::vector<int32_t> jinbiShop;
    std::vector<int32_t> zuanshiShop;
    std::vector<int32_t> wujinShop;
    std::vector<int32_t> jjcShop;
    std::vector<int32_t> tzShop;
    std::vector<int32_t> yzShop;
    std::vector<int32_t> zyShop;
    std::vector<int32_t> zyYouXianShop;
    std::vector<int32_t> zhanChangShop;
    int32_t jinbiShuaXin = 0;
    int32_t zuanshiShuaXin = 0;
    int32_t wujinShuaXin = 0;
    int32_t jjShuaXin = 0;
    int32_t tzShuaXin = 0;
    int32_t yzShuaXin = 0;
    int32_t zyShuaXin = 0;
    int64_t flashTime = 0;

private:
    // Counted once per message: every cell of a screen asks.
    std::unordered_map<int32_t, int32_t> bought_;
};
