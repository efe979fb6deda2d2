/*
 * Lays out the server's stock list: the first ids fill the featured cells and the rest go into the
 * scroll list in threes. Start draws once from the data at hand, then shop and battlefield
 * messages each trigger a full redraw through ShowView. Nothing is changed locally, so the coins
 * and counts shown follow the shared models.
 */
#include "pvp/battlefield/shop/ZhanChangShopPanel.h"

#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/battlefield/shop/ZhanChangShopBar.h"
#include "pvp/battlefield/shop/ZhanChangShopCell.h"
#include "shop/store/ShopDataVo.h"
#include "startup/config/StaticShopPool.h"
#include "ui/lists/EndlessScrollView.h"

namespace {
// An id without a config row is logged and returned as null; callers pass the null on, and its
// place stays hidden.
const StaticShopVo* Row(int id) {
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticShopVo* row = t && t->staticShopPool ? t->staticShopPool->GetStaticDataVo(id) : nullptr;
    if (!row) plat::Log::Error("ZhanChangShopPanel: offer " + std::to_string(id) + " has no row in Config/shop");
    return row;
}
} // namespace

void ZhanChangShopPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtchuanQiBi", txtchuanQiBi);
    v.Field("tuiJianCells", tuiJianCells);
    v.Field("scrollView", scrollView);
    v.Field("ifScrolled", ifScrolled);
}

void ZhanChangShopPanel::Start() {
    BasePanel::Start();
    listeners_.Add(ShopDataVo::kPd, RefCallback(this, &ZhanChangShopPanel::ShowView));
    listeners_.Add(ZhanChangModel::kPd, RefCallback(this, &ZhanChangShopPanel::ShowView));
    ShowView();
}

void ZhanChangShopPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void ZhanChangShopPanel::ShowView(const EventParam&) {
    const ZhanChangModel* m = ZhanChangTraits::GetModel();
    ScreenKit::Text(txtchuanQiBi, std::to_string(m ? m->chuanqibi : 0));
    const ShopDataVo* shop = DataPool::instance ? DataPool::instance->shopDataVo.get() : nullptr;
    const std::vector<int32_t> stock = shop ? shop->zhanChangShop : std::vector<int32_t>{};
    for (size_t i = 0; i < tuiJianCells.size(); ++i) {
        ZhanChangShopCell* cell = tuiJianCells[i].Get();
        if (!cell) continue;
        const StaticShopVo* row = i < stock.size() ? Row(stock[i]) : nullptr;
        ScreenKit::Show(tuiJianCells[i], row != nullptr);
        cell->CreateData(row);
    }
    // The min keeps the start iterator within the list when the stock is shorter than the featured
    // cells. With 8 ids and 3 cells, 5 ids remain, which the loop below groups as 3 and 2.
    tempLst.assign(stock.begin() + std::min(stock.size(), tuiJianCells.size()), stock.end());
    std::vector<std::any> rows;
    for (size_t i = 0; i < tempLst.size(); i += 3) {
        ZhanChangShopBar::Row group;
        for (size_t k = i; k < i + 3 && k < tempLst.size(); ++k) group.push_back(Row(tempLst[k]));
        rows.emplace_back(std::move(group));
    }
    EndlessScrollView* list = scrollView.Get();
    if (!list) return;
    // The flag selects a plain rebuild with no offset restored; otherwise Refill keeps the scroll
    // position, so a message arriving while the player browses does not move the list.
    if (ifScrolled) {
        list->Remove();
        for (std::any& r : rows) list->AddChild(kBar, std::move(r));
        list->Init();
    } else {
        ZhanChangUi::Refill(list, kBar, std::move(rows));
    }
}
