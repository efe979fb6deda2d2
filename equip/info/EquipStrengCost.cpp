/*
 * Prices the strengthening of a piece by walking the price table upward from its current level.
 * ToLimit gives the levels to request and their charge, while LimitPreview gives the price to
 * display, and the two can differ for the same gold. The red dots look only at the next level and
 * at its undiscounted price.
 */
#include "equip/info/EquipStrengCost.h"

#include "equip/info/EquipPanelUi.h"
#include "startup/config/StaticEquipStrengPool.h"
#include "ui/text/AITool.h"
#include "ui/text/EquipVo.h"

bool EquipStrengCost::NextPrice(const EquipVo& vo, int64_t& price) {
    const StaticStrengPriceVo* row = EquipPanelUi::Price(vo.strengLevel + 1);
    // The price is written even on failure, as 0, so callers never read an unset value.
    price = row ? row->needGold : 0;
    return row != nullptr;
}

std::string EquipStrengCost::OnePriceText(const EquipVo& vo, bool discount) {
    int64_t price = 0;
    if (!NextPrice(vo, price)) return "0";
    return AITool::ZipNumber(Discounted(price, discount));
}

// At or above the role level the loop does not run and the result is 0 levels for 0 gold.
EquipStrengCost::Limit EquipStrengCost::ToLimit(const EquipVo& vo, int roleLevel, int64_t gold, bool discount) {
    Limit out;
    const int n = roleLevel - vo.strengLevel;
    int64_t total = 0;
    for (int k = 1; k <= n; ++k) {
        if (const StaticStrengPriceVo* row = EquipPanelUi::Price(vo.strengLevel + k)) total += row->needGold;
        // The discount is taken on the running sum, not per level: prices 15 and 15 charge 27,
        // where rounding each would give 26.
        const int64_t charged = Discounted(total, discount);
        if (charged > gold) break;
        out.levels = k;
        out.charged = charged;
    }
    return out;
}

int64_t EquipStrengCost::LimitPreview(const EquipVo& vo, int roleLevel, int64_t gold, bool discount) {
    const int n = roleLevel - vo.strengLevel;
    int64_t total = 0;
    for (int k = 1; k <= n; ++k) {
        const StaticStrengPriceVo* row = EquipPanelUi::Price(vo.strengLevel + k);
        if (!row) continue;
        total += row->needGold;
        // With gold 250 and three levels at 100 each, the walk stops at 300 and shows 270 with the
        // discount, while ToLimit asks for 2 levels at 180.
        if (total > gold) break;
    }
    return Discounted(total, discount);
}

bool EquipStrengCost::PanelDot(const EquipVo& vo, int roleLevel, int64_t gold) {
    int64_t price = 0;
    // NextPrice must stand before the gold test, because it fills in the price.
    return !vo.strengSuo && NextPrice(vo, price) && gold >= price && vo.strengLevel < roleLevel;
}

bool EquipStrengCost::BodyDot(const EquipVo& vo, int roleLevel, int64_t gold) {
    int64_t price = 0;
    // With gold exactly equal to the price this stays dark while PanelDot lights.
    return !vo.strengSuo && NextPrice(vo, price) && gold > price && vo.strengLevel < roleLevel;
}
