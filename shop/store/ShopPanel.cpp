/*
 * Shows one currency shop at a time and sends its refresh and buy-all requests. Start fits the
 * list, registers ShowView for shop states and then asks the server for one. The answer, a tab
 * change and the state after a purchase all lead to ShowView, which redraws from DataPool. Rows
 * cuts the tab's id list into template rows. BtnClick checks the balance and opens a confirmation,
 * whose callback sends the request through ShopSpendReport. nowType picks the shop throughout, and
 * NowType is set along with it.
 */
#include "shop/store/ShopPanel.h"

#include <any>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/ResourceType.h"
#include "herocraft/talent/TianFuModel.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "shop/store/ShopDataVo.h"
#include "shop/store/ShopItemCell.h"
#include "shop/store/ShopUi.h"
#include "shop/store/ShopPacket.h"
#include "shop/store/ShopSpendReport.h"
#include "shop/store/ShopTuJianPanel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/SelectGroup.h"

int ShopPanel::NowType = ShopPanel::P_JINBI;

namespace {

// Null when there is no data pool or it holds no shop state; callers test for it and do nothing.
const ShopDataVo* Shop() { return DataPool::instance ? DataPool::instance->shopDataVo.get() : nullptr; }

const StaticShopVo* Row(int32_t id) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticShopPool ? t->staticShopPool->GetStaticDataVo(id) : nullptr;
}

// Rows of at most kCells entries, in list order.
void Chunk(const std::vector<StaticShopVo>& entries, std::vector<std::vector<StaticShopVo>>& rows) {
    // Ten entries give rows of 4, 4 and 2. The min keeps the last slice inside the list, and an
    // empty list adds no row.
    for (size_t i = 0; i < entries.size(); i += ShopPanel::kCells)
        rows.emplace_back(entries.begin() + i, entries.begin() + std::min(entries.size(), i + ShopPanel::kCells));
}

// Equipment entries cut into rows wherever the level changes; other goods are skipped and do
// not break a row. A level group longer than a row goes on in the next row.
void ByLevel(const std::vector<int32_t>& ids, size_t from, std::vector<std::vector<StaticShopVo>>& rows) {
    // Collects entries of one level until the level changes. Levels 10, 10, 10, 10, 10, 20 give
    // rows of 4, 1 and 1. Only neighbours are compared, so a level that returns later in the list
    // starts a new row.
    std::vector<StaticShopVo> group;
    int level = -1;
    for (size_t i = from; i < ids.size(); ++i) {
        const StaticShopVo* row = Row(ids[i]);
        if (!row || row->itemType != ResourceType::DROP_EQUIP) continue;
        const StaticEquipVo* equip = ShopUi::Equip(row->itemId);
        if (!equip) continue;
        if (!group.empty() && equip->zhuangdeng != level) {
            Chunk(group, rows);
            group.clear();
        }
        level = equip->zhuangdeng;
        group.push_back(*row);
    }
    // The last group has no following level to close it; without this call its rows would be lost.
    Chunk(group, rows);
}

// Looks up the ids from `from` up to but not including `to`, which may lie past the end of the
// list. An id without a row is logged and left out.
std::vector<StaticShopVo> Found(const std::vector<int32_t>& ids, size_t from, size_t to) {
    std::vector<StaticShopVo> out;
    for (size_t i = from; i < ids.size() && i < to; ++i) {
        if (const StaticShopVo* row = Row(ids[i])) out.push_back(*row);
        else plat::Log::Error("ShopPanel: no shop row " + std::to_string(ids[i]));
    }
    return out;
}

// The reason a paid refresh is reported under. Null makes ConfirmShuaxin send nothing, except for
// RMB_FLASH, which it handles before asking here.
const char* RefreshTrade(int code) {
    switch (code) {
    case ShopPacket::GOLD_FLASH: return "金币商店刷新";
    case ShopPacket::WUJIN_FLASH: return "无尽商店刷新";
    case ShopPacket::JJ_FLASH: return "竞技商店刷新";
    case ShopPacket::TZ_FLASH: return "套装商店刷新";
    case ShopPacket::YZ_FLASH: return "迷宫商店刷新";
    default: return nullptr;
    }
}

int LabelWidth(const plat::Ref<plat::UILabel>& l) { return l ? l.Get()->width() : 0; }

void SetWidth(const plat::Ref<plat::UISprite>& bg, int w) {
    if (plat::UISprite* s = bg.Get()) s->SetWidth(w);
}

} // namespace

void ShopPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("selectGroup", selectGroup);
    v.Field("btnShuaXin", btnShuaXin);
    v.Field("txtRmb", txtRmb);
    v.Field("btnYiJian", btnYiJian);
    v.Field("btnInfo", btnInfo);
    v.Field("scroller", scroller);
    v.Field("topPoint", topPoint);
    v.Field("btmPoint", btmPoint);
    v.Field("groupJinBi", groupJinBi);
    v.Field("groupWuJin", groupWuJin);
    v.Field("groupJingJi", groupJingJi);
    v.Field("groupTaoZhuang", groupTaoZhuang);
    v.Field("groupYuanZheng", groupYuanZheng);
    v.Field("txtNowJinBi", txtNowJinBi);
    v.Field("txtNowZuanShi", txtNowZuanShi);
    v.Field("txtNowXueJing", txtNowXueJing);
    v.Field("txtNowWjb", txtNowWjb);
    v.Field("txtNowjjc", txtNowjjc);
    v.Field("txtNowTaoZhuang", txtNowTaoZhuang);
    v.Field("txtNowYuanZheng", txtNowYuanZheng);
    v.Field("costBg1", costBg1);
    v.Field("costBg2", costBg2);
    v.Field("costBg3", costBg3);
}

// Fits the list's clip region between the two markers, then lets the list adapt. Markers at 300
// and -400 under parents at 0 give a height of 700 and a centre at 300 - 350 = -50.
void ShopPanel::Layout() {
    plat::GameObject* top = topPoint.Get();
    plat::GameObject* btm = btmPoint.Get();
    EndlessScrollView* list = scroller.Get();
    if (!top || !btm || !list || !list->panel) return;
    // Adds the parent's y, so that markers under different parents can be compared.
    auto height = [](plat::GameObject* marker) {
        const plat::GameObject* parent = marker->parent();
        return marker->localPosition().y + (parent ? parent->localPosition().y : 0);
    };
    const float h = height(top) - height(btm);
    plat::UIPanel* clip = list->panel.Get();
    const plat::Vec4 r = clip->baseClipRegion();
    clip->SetBaseClipRegion({r.x, r.y, r.z, h});
    clip->gameObject()->SetLocalPosition({0, top->localPosition().y - 0.5f * h, 0});
    list->Resize();
}

void ShopPanel::Start() {
    Layout();
    for (const auto& b : {btnShuaXin, btnYiJian, btnInfo})
        if (plat::GameObject* go = b.Get()) BindClick(go, "BtnClick", &ShopPanel::BtnClick);
    // Registered before the request below goes out, so that its answer finds the listener.
    listeners_.Add(ShopDataVo::kPd, RefCallback(this, &ShopPanel::ShowView));
    if (SelectGroup* g = selectGroup.Get()) g->callBack = CallBackFunctionWithInt(this, &ShopPanel::radioChangeHandler);
    // If ChangeRadio ran before Start, the tab it chose must not be reset to the gold shop.
    if (!ifCreated) {
        NowType = nowType = P_JINBI;
        if (SelectGroup* g = selectGroup.Get()) g->SetIndex(P_JINBI);
    }
    ShopPacket pkt(ShopPacket::CHECK_DATE, 0, 0);
    ShopSpendReport::Send(pkt);
}

// Stops redraws as soon as closing begins. OnDestroyed removes the listeners again, which covers a
// destruction that does not come through here.
void ShopPanel::DestroyAnimation() {
    listeners_.RemoveAll();
    BasePanel::DestroyAnimation();
}

void ShopPanel::OnDestroyed() {
    listeners_.RemoveAll();
    if (EventCenter* bus = EventCenter::instance)
        bus->CallEvent(GameEventTypeDefine::CloseMainBtns, plat::ObjRef(gameObject()));
    BasePanel::OnDestroyed();
}

void ShopPanel::OnRecord(const ShopArgs& record) {
    ChangeRadio(record.tab);
}

// Selects a tab from code. The number is stored without a range check: for one outside the P_
// values Rows returns nothing and RefreshCode gives 0.
void ShopPanel::ChangeRadio(int type) {
    NowType = nowType = type;
    if (SelectGroup* g = selectGroup.Get()) {
        g->nowSelect = type;
        g->ChangeSelect();
    }
    ifCreated = true;
}

// ifScrolled is raised for this redraw so that the list starts at the top. It is lowered again
// here because ShowView returns before its own reset when the shop state or the list is missing.
void ShopPanel::radioChangeHandler(int evt) {
    NowType = nowType = evt;
    ifScrolled = true;
    ShowView();
    ifScrolled = false;
}

// P_RMB and unknown tabs give no rows. In the three grouped shops the position in the id list
// decides the layout: the first four ids form one row, the next four another, and equipment from
// index 8 on is grouped by level. With 14 ids, the last six go through ByLevel.
std::vector<std::vector<StaticShopVo>> ShopPanel::Rows(int tab, const ShopDataVo& shop) {
    std::vector<std::vector<StaticShopVo>> rows;
    const std::vector<int32_t>* grouped = tab == P_WUJINBI ? &shop.wujinShop
                                          : tab == P_JJC   ? &shop.jjcShop
                                          : tab == P_YUANZHENG ? &shop.yzShop
                                                               : nullptr;
    if (tab == P_JINBI) {
        Chunk(Found(shop.jinbiShop, 0, shop.jinbiShop.size()), rows);
    } else if (grouped) {
        // The list is sliced before the lookup, so an id without a row shortens its own row and
        // does not pull in an entry from the next.
        Chunk(Found(*grouped, 0, 4), rows);
        Chunk(Found(*grouped, 4, 8), rows);
        ByLevel(*grouped, 8, rows);
    } else if (tab == P_TAOZHUANG) {
        ByLevel(shop.tzShop, 0, rows);
    }
    return rows;
}

// Request codes sit one above the tab numbers: tab P_JJC (4) maps to JJ_FLASH (5). The two must
// not be mixed, since 4 used as a code is WUJIN_FLASH, the refresh of another shop.
int ShopPanel::RefreshCode(int tab) {
    switch (tab) {
    case P_JINBI: return ShopPacket::GOLD_FLASH;
    case P_RMB: return ShopPacket::RMB_FLASH;
    case P_WUJINBI: return ShopPacket::WUJIN_FLASH;
    case P_JJC: return ShopPacket::JJ_FLASH;
    case P_TAOZHUANG: return ShopPacket::TZ_FLASH;
    case P_YUANZHENG: return ShopPacket::YZ_FLASH;
    default: return 0;
    }
}

// Must cover the same tabs as RefreshCode; a tab with a code but no case here would be offered at
// 0 diamonds.
int32_t ShopPanel::RefreshPrice(int tab, const ShopDataVo& shop) {
    switch (tab) {
    case P_JINBI: return shop.jinbiShuaXin;
    case P_RMB: return shop.zuanshiShuaXin;
    case P_WUJINBI: return shop.wujinShuaXin;
    case P_JJC: return shop.jjShuaXin;
    case P_TAOZHUANG: return shop.tzShuaXin;
    case P_YUANZHENG: return shop.yzShuaXin;
    default: return 0;
    }
}

// Redraws the balances, the tab's group, the refresh price and the list. The event argument is
// ignored, so the tab handler can call it directly.
void ShopPanel::ShowView(const EventParam&) {
    const ShopDataVo* shop = Shop();
    const DataPool* pool = DataPool::instance;
    if (!shop || !pool) return;
    const RoleVo& role = pool->roleVo;
    ScreenKit::Text(txtNowjjc, std::to_string(role.rongyu));
    ScreenKit::Text(txtNowTaoZhuang, std::to_string(role.tzSuiPian));
    ScreenKit::Text(txtNowYuanZheng, std::to_string(role.yuanzhengBi));
    ScreenKit::Text(txtNowZuanShi, std::to_string(role.rmb));
    ScreenKit::Text(txtNowJinBi, std::to_string(role.gold));
    ScreenKit::Text(txtNowXueJing, std::to_string(role.xuejing));
    // Measured after the new texts are set. A label 60 wide gets a background of 94.
    SetWidth(costBg1, LabelWidth(txtNowZuanShi) + 34);
    SetWidth(costBg3, LabelWidth(txtNowXueJing) + 34);
    // Everything is hidden first, so each case below shows just its own group. The catalogue
    // button works the other way round: shown here, hidden by the gold tab.
    for (const auto& g : {groupJinBi, groupWuJin, groupJingJi, groupTaoZhuang, groupYuanZheng}) ScreenKit::Show(g, false);
    ScreenKit::Show(btnInfo, true);

    // The label that sizes costBg2. It stays null for a tab without its own balance group, and the
    // background then keeps its width.
    const plat::Ref<plat::UILabel>* balance = nullptr;
    switch (nowType) {
    case P_JINBI:
        ScreenKit::Show(groupJinBi, true);
        ScreenKit::Show(btnInfo, false);
        balance = &txtNowJinBi;
        break;
    case P_WUJINBI:
        ScreenKit::Show(groupWuJin, true);
        ScreenKit::Text(txtNowWjb, std::to_string(role.wujingbi));
        balance = &txtNowWjb;
        break;
    case P_JJC:
        ScreenKit::Show(groupJingJi, true);
        balance = &txtNowjjc;
        break;
    case P_TAOZHUANG:
        ScreenKit::Show(groupTaoZhuang, true);
        balance = &txtNowTaoZhuang;
        break;
    case P_YUANZHENG:
        ScreenKit::Show(groupYuanZheng, true);
        balance = &txtNowYuanZheng;
        break;
    default: break;
    }
    if (RefreshCode(nowType) != 0) ScreenKit::Text(txtRmb, std::to_string(RefreshPrice(nowType, *shop)));
    if (balance) SetWidth(costBg2, LabelWidth(*balance) + 34);

    EndlessScrollView* list = scroller.Get();
    if (!list) return;
    // A new shop state after a purchase keeps the player's place; a tab change starts at the top.
    const plat::Vec2 offset = list->panel ? list->panel->clipOffset() : plat::Vec2{};
    // The offset was read before the old rows are removed and is put back after Init, once the new
    // rows are in.
    list->Remove();
    for (auto& row : Rows(nowType, *shop)) list->AddChild(kBarPath, std::move(row));
    list->Init();
    if (!ifScrolled) list->MoveToOffset(offset);
    // The flag starts out true, so the first full draw does not restore an offset; clearing it
    // lets later shop states keep the place.
    ifScrolled = false;
}

void ShopPanel::BtnClick(plat::GameObject* obj) {
    if (!obj) return;
    const ShopDataVo* shop = Shop();
    const DataPool* pool = DataPool::instance;
    UIManager* ui = UIManager::instance;
    if (!shop || !pool || !ui) return;
    // All three buttons share this handler and are told apart by object name, so renaming one in
    // the layout disconnects it.
    const std::string& n = obj->name();
    if (n == "btnShuaXin") {
        const int code = RefreshCode(nowType);
        if (code == 0) return;
        const int32_t price = RefreshPrice(nowType, *shop);
        if (pool->roleVo.rmb < price) {
            ScreenKit::Tip("钻石不足");
            return;
        }
        // The code travels with the confirmation and comes back as ConfirmShuaxin's argument.
        ui->CreateConfirmPanel("是否花费" + std::to_string(price) + "钻石刷新", RefCallback(this, &ShopPanel::ConfirmShuaxin),
                               code);
    } else if (n == "btnYiJian") {
        // Units still on sale in the gold shop: rows with 1, 0 and 2 remaining give 3. Sold-out
        // rows add neither units nor cost, and the total is 64-bit so that adding up many prices
        // does not overflow.
        int count = 0;
        int64_t total = 0;
        for (int32_t id : shop->jinbiShop) {
            const StaticShopVo* row = Row(id);
            if (!row) continue;
            const int r = ShopItemCell::Remaining(*row);
            if (r <= 0) continue;
            count += r;
            // The prices the cells show, so the test matches the screen.
            total += ShopItemCell::StandardPrice(*row).cost;
        }
        if (count < 1) ScreenKit::Tip("购买次数不足");
        else if (total > pool->roleVo.gold) ScreenKit::Tip("金币不足");
        else ui->CreateConfirmPanel("是否一键购买金币商城的所有物品", RefCallback(this, &ShopPanel::ConfirmYiJian));
    } else if (n == "btnInfo") {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::ShopTuJianPanel);
        if (ShopTuJianPanel* p = go ? go->GetComponent<ShopTuJianPanel>() : nullptr) p->Create(nowType);
    }
}

// The pointer form of any_cast gives null instead of throwing when the argument is not exactly an
// int, and nothing is sent then.
void ShopPanel::ConfirmShuaxin(const EventParam& obj1) {
    const int* code = std::any_cast<int>(&obj1);
    const ShopDataVo* shop = Shop();
    if (!code || !shop) return;
    ShopPacket pkt(*code, 0, 0);
    // Queued without spends, so its answer reports nothing.
    if (*code == ShopPacket::RMB_FLASH) {
        ShopSpendReport::Send(pkt);
    } else if (const char* trade = RefreshTrade(*code)) {
        ShopSpendReport::Send(pkt, trade, {{ResourceType::DROP_RMB, RefreshPrice(nowType, *shop)}});
    }
}

void ShopPanel::ConfirmYiJian(const EventParam&) {
    const ShopDataVo* shop = Shop();
    if (!shop) return;
    // Each row's request is answered on its own, so each is its own report.
    for (int32_t id : shop->jinbiShop) {
        // Remaining is asked again, because the stock may have changed while the confirmation was
        // open.
        const StaticShopVo* row = Row(id);
        if (!row || ShopItemCell::Remaining(*row) <= 0) continue;
        ShopPacket pkt(ShopPacket::BUY, row->recordId, row->maxNum);
        ShopSpendReport::Send(pkt, "商店购买", ShopItemCell::Charged(*row, ShopItemCell::StandardPrice(*row)));
    }
}
