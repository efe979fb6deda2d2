// The currency table and the price rules of ShopItemCell.
#include "shop/store/ShopItemCell.h"

#include <algorithm>

#include "core/DataPool.h"
#include "herocraft/talent/TianFuModel.h"
#include "shop/payment/PayModel.h"
#include "shop/store/ShopDataVo.h"
#include "shop/store/ShopHooks.h"
#include "shop/store/ShopUi.h"
#include "shop/store/ShopPanel.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/text/AITool.h"

namespace {

// A product of the game's single-precision arithmetic, floored; one beyond int32 (a large table
// price times its count) holds at the end instead of converting out of range.
int32_t Floor(int64_t units, float f) { return AITool::changeNoDecimal(float(units) * f); }

// Takes a pointer to member so that one null check serves every talent field; without a pool or
// talent model the bonus is 0.
int32_t Bonus(int32_t TianFuModel::*field) {
    const TianFuModel* m = DataPool::instance ? DataPool::instance->tianfuModel.get() : nullptr;
    return m ? m->*field : 0;
}

} // namespace

// The type numbers here, in GetResourceEnough and in GetResourceTxt must stay in step. A type
// added just here would never be refused, and one added just to GetResourceEnough would count as a
// balance of 0.
int64_t ShopItemCell::Balance(int type) {
    const DataPool* p = DataPool::instance;
    if (!p) return 0;
    const RoleVo& r = p->roleVo;
    switch (type) {
    case 1: return r.gold;
    case 3: return r.rmb;
    case 4: return r.rongyu;
    case 19: return r.xuejing;
    case 26: return r.wujingbi;
    case 29: return r.tzSuiPian;
    case 34: return r.yuanzhengBi;
    case 40: return r.zhengying;
    case 50: return ShopHooks::ChuanQiBi();
    default: return 0;
    }
}

bool ShopItemCell::GetResourceEnough(int type, int64_t cost) {
    switch (type) {
    case 1: case 3: case 4: case 19: case 26: case 29: case 34: case 40: case 50: return Balance(type) >= cost;
    // Types outside the table pass, which lets type 0, an unused price slot, through the balance
    // test.
    default: return true;
    }
}

std::string ShopItemCell::GetResourceTxt(int type) {
    switch (type) {
    case 1: return "金币";
    case 3: return "钻石";
    case 4: return "竞技币";
    case 19: return "血精石";
    case 26: return "无尽币";
    case 29: return "套装碎片";
    case 34: return "迷宫币";
    case 40: return "阵营币";
    case 50: return "传奇币";
    default: return "";
    }
}

// Subtracts a flat talent bonus from a finished total, once per purchase and not per unit. Type 0
// costs nothing whatever amount came in, and types without a talent keep their price. A price of
// 49 with a bonus of 5 becomes 44; with a bonus of 60 it becomes 0.
int ShopItemCell::GetTianFuCost(int type, int cost) {
    int32_t bonus = 0;
    switch (type) {
    case 0: return 0;
    case 1: bonus = Bonus(&TianFuModel::jinbishop_price); break;
    case 4: bonus = Bonus(&TianFuModel::jjcshop_price); break;
    case 26: bonus = Bonus(&TianFuModel::wujinshop_price); break;
    case 29: bonus = Bonus(&TianFuModel::tzshop_tzsuipian_price); break;
    default: return cost;
    }
    // A cut larger than the price would make the screen show and send a negative price; a
    // negative cut on a price at the end of int32 would wrap.
    return int(std::clamp<int64_t>(int64_t(cost) - bonus, 0, INT32_MAX));
}

// Without a pool or payment model the full price applies.
float ShopItemCell::Discount() {
    const PayModel* pay = DataPool::instance ? DataPool::instance->payModel.get() : nullptr;
    return pay && pay->Shop9Zhe() ? 0.9f : 1.0f;
}

int ShopItemCell::Remaining(const StaticShopVo& row) {
    const ShopDataVo* shop = DataPool::instance ? DataPool::instance->shopDataVo.get() : nullptr;
    // Until shop data exists nothing counts as bought, so the full maxNum is left.
    return row.maxNum - (shop ? shop->HadBuyNum(row.recordId) : 0);
}

bool ShopItemCell::SingleCurrency(const StaticShopVo& row) {
    // Depends on the tab now open as well as on the row, so the same row can give another answer
    // elsewhere.
    if (row.itemType != 6 || ShopPanel::NowType != ShopPanel::P_TAOZHUANG) return false;
    const StaticEquipVo* equip = ShopUi::Equip(row.itemId);
    const int level = DataPool::instance ? DataPool::instance->roleVo.level : 0;
    // The level itself qualifies: at level 60, equipment of level 60 sells for one currency and
    // level 61 does not.
    return equip && level >= equip->zhuangdeng;
}

ShopPrice ShopItemCell::StandardPrice(const StaticShopVo& row) {
    ShopPrice p;
    const float f = Discount();
    p.single = SingleCurrency(row);
    // Held in 64 bits so that multiplying by maxNum below cannot wrap at int32.
    const int64_t u = p.single ? row.costValue3 : row.costValue;
    // The total is discounted and floored once, then the talent cut applies: 11 for each of 5
    // units at 0.9 is 49.5, so 49. Rounding per unit would give 45.
    p.cost = GetTianFuCost(row.costType, Floor(u * row.maxNum, f));
    if (!p.single) p.cost0 = GetTianFuCost(row.costType2, Floor(int64_t(row.costValue2) * row.maxNum, f));
    // Replaces the total above with one unit's price, without count or talent cut. The comparison
    // with 1.0f is exact because Discount returns one of two constants.
    if (row.shopId == 7) p.cost = f == 1.0f ? row.costValue : Floor(row.costValue, 0.9f);
    return p;
}

int32_t ShopItemCell::AmountPrice(const StaticShopVo& row, int n) {
    return GetTianFuCost(row.costType, Floor(int64_t(n) * row.costValue, Discount()));
}

// The first currency is tested first, so when both are short the tip names that one.
std::string ShopItemCell::Refusal(const StaticShopVo& row, const ShopPrice& price) {
    if (!GetResourceEnough(row.costType, price.cost)) return GetResourceTxt(row.costType) + "不足";
    if (!price.single && !GetResourceEnough(row.costType2, price.cost0)) return GetResourceTxt(row.costType2) + "不足";
    return "";
}

std::string ShopItemCell::ConfirmText(const StaticShopVo& row, const ShopPrice& price) {
    std::string text = "是否花费" + std::to_string(price.cost) + GetResourceTxt(row.costType);
    const std::string second = price.single ? "" : GetResourceTxt(row.costType2);
    // Type 0 has no name, so its price is left out. Costs of 90 in type 1 and 20 in type 29 read
    // "90金币、20套装碎片".
    if (!second.empty()) text += "、" + std::to_string(price.cost0) + second;
    return text + "购买该物品";
}

ShopSpendReport::Spends ShopItemCell::Charged(const StaticShopVo& row, const ShopPrice& price) {
    ShopSpendReport::Spends spends;
    // Type 0 marks an unused slot and is left out of the report.
    if (row.costType != 0) spends.emplace_back(row.costType, price.cost);
    if (!price.single && row.costType2 != 0) spends.emplace_back(row.costType2, price.cost0);
    return spends;
}
