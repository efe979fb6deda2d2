/*
 * Turns a pull price, the discount flag and shilianchou into diamond amounts, keeping decimals for
 * ten pulls and whole numbers for hundred pulls.
 */
#include "herocraft/recruit/ZhaoMuPrice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

std::string ZhaoMuPrice::Number(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

double ZhaoMuPrice::TenCost(int32_t price, int32_t shilianchou, bool discount) {
    return (discount ? 0.9 : 1.0) * double(price) - double(shilianchou);
}

std::string ZhaoMuPrice::TenText(int32_t price, int32_t shilianchou, bool discount) {
    if (!discount) return std::to_string(price - shilianchou);
    return Number(double(price) * 0.9 - double(shilianchou));
}

// With price 2805, shilianchou 100, the discount and 3 tickets, unit is floor(2524.5) = 2524, 7
// pulls are paid and price is 7 x 2424 = 16968. A negative ticket count is taken as 0, and tickets
// beyond 10 are left unused.
ZhaoMuPrice::Hundred ZhaoMuPrice::HundredPrice(int32_t price, int32_t shilianchou, bool discount, int32_t tickets) {
    Hundred h;
    h.unit = discount ? int32_t(std::floor(float(price) * 0.9f)) : price;
    const int32_t paid = std::max(0, 10 - std::max(0, tickets));
    h.costItemNum = 10 - paid;
    h.price = paid * (h.unit - shilianchou);
    return h;
}

std::string ZhaoMuPrice::HundredQuestion(const Hundred& h) {
    std::string text = "您正在进行100次招募，\n将消耗" + std::to_string(h.price) + "钻石";
    if (h.costItemNum > 0) text += "与" + std::to_string(h.costItemNum) + "张十连抽券";
    return text + "，是否确认";
}
