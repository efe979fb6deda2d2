/*
 * Fills one row of the shop list: Create takes the row's entries, ShowCells hands them to the
 * cells and Show then picks the title. The title comes from the shop tab or from the first entry
 * alone, so a row is expected to hold goods of one kind.
 */
#include "shop/store/ShopItemBar.h"

#include "core/ResourceType.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "shop/store/ShopItemCell.h"
#include "shop/store/ShopUi.h"
#include "shop/store/ShopPanel.h"
#include "startup/config/StaticEquipPool.h"

void ShopItemBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtTitle", txtTitle);
    v.Field("cells", cells);
}

void ShopItemBar::Create(const std::any& d) {
    // The pointer form of any_cast gives null on another type instead of throwing; the emptied
    // data then makes Show hide the cells.
    const auto* rows = std::any_cast<std::vector<StaticShopVo>>(&d);
    if (!rows) {
        plat::Log::Error("ShopItemBar: a row without shop entries");
        data.clear();
    } else {
        data = *rows;
    }
    Show();
}

void ShopItemBar::ShowCells(const std::vector<plat::Ref<ShopItemCell>>& cells, const std::vector<StaticShopVo>& data) {
    // Hiding every cell first clears those a longer earlier row had used. Entries beyond the last
    // cell are not shown.
    for (const auto& c : cells)
        if (ShopItemCell* cell = c.Get()) cell->gameObject()->SetActive(false);
    for (size_t j = 0; j < data.size() && j < cells.size(); ++j)
        if (ShopItemCell* cell = cells[j].Get()) {
            cell->gameObject()->SetActive(true);
            cell->CreateData(data[j]);
        }
}

void ShopItemBar::Show() {
    ShowCells(cells, data);
    plat::UILabel* title = txtTitle.Get();
    // An empty row has no first entry to read, so its title keeps the old text.
    if (!title || data.empty()) return;
    if (ShopPanel::NowType == ShopPanel::P_JINBI) {
        title->SetText("商品");
        return;
    }
    const StaticShopVo& first = data.front();
    if (first.itemType == ResourceType::DROP_EQUIP) {
        if (const StaticEquipVo* e = ShopUi::Equip(first.itemId)) title->SetText("Lv." + std::to_string(e->zhuangdeng));
    } else if (first.itemType == ResourceType::DROP_HERO) {
        title->SetText("伙伴");
    } else {
        title->SetText("杂货");
    }
}
