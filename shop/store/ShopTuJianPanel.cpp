/*
 * Fills a scrolling catalogue with the equipment rows of one shop, grouped by suit and limited to
 * a level range. There are two ways in: Create works out the range and title from the shop type
 * and the role's level, while CreateChange takes a range and a callback from its caller. Both
 * store their choices in the panel's fields and end in ShowDataGroup, which rebuilds the list from
 * Groups and hands each row a copy of the callback.
 */
#include "shop/store/ShopTuJianPanel.h"

#include <algorithm>

#include "core/DataPool.h"
#include "core/ResourceType.h"
#include "platform/widgets/UILabel.h"
#include "shop/store/ShopUi.h"
#include "shop/store/ShopPanel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticShopPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/PanelArgs.h"
#include "ui/widgets/ScreenKit.h"

void ShopTuJianPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scroller", scroller);
    v.Field("txtTitle", txtTitle);
}

void ShopTuJianPanel::Create(int t) {
    type = t;
    // Dropping the callback and its parameter keeps a picker left by an earlier CreateChange from
    // reaching the rows of this listing.
    func = {};
    param = {};
    Show();
}

void ShopTuJianPanel::OnRecord(const ShopTuJianArgs& record) {
    // The callback outlives the record: the catalogue keeps it keyed on its own copy.
    auto fn = std::make_shared<std::function<void(int32_t)>>(record.chosen);
    // The lambda shares ownership of fn, so the address used as key stays valid as long as the
    // callback lives. An event that holds no int, or an empty chosen function, is ignored.
    CreateChange(record.min, record.max, CallBackFunctionWithObject::Keyed(fn.get(), 0, [fn](const EventParam& p) {
                     if (const int* id = std::any_cast<int>(&p); id && *fn) (*fn)(*id);
                 }));
}

void ShopTuJianPanel::CreateChange(int min, int max, CallBackFunctionWithObject f, EventParam p) {
    minLevel = min;
    maxLevel = max;
    func = std::move(f);
    param = std::move(p);
    // Groups reads the rows of this shop type. Show is not called here because it would overwrite
    // the caller's range and the title.
    type = ShopPanel::P_TAOZHUANG;
    ScreenKit::Text(txtTitle, "装备兑换");
    ShowDataGroup();
}

void ShopTuJianPanel::Show() {
    const int level = DataPool::instance ? DataPool::instance->roleVo.level : 0;
    minLevel = 0;
    if (type == ShopPanel::P_TAOZHUANG) {
        // Level 29 lists pieces up to 50, level 30 up to 60. The other shops below give 30 and 40
        // for the same levels.
        maxLevel = level < 30 ? 50 : level + 30;
        ScreenKit::Text(txtTitle, "套装商店图鉴");
    } else {
        maxLevel = level < 30 ? 30 : level + 10;
        if (type == ShopPanel::P_JJC) ScreenKit::Text(txtTitle, "竞技商店图鉴");
        else if (type == ShopPanel::P_WUJINBI) ScreenKit::Text(txtTitle, "无尽商店图鉴");
        else if (type == ShopPanel::P_YUANZHENG) ScreenKit::Text(txtTitle, "迷宫商店图鉴");
    }
    ShowDataGroup();
}

// Orders by zhuangdeng from high to low, then by taozhuangId and warePos from low to high;
// negative means s1 comes first.
int ShopTuJianPanel::SortEquip(const StaticEquipVo& s1, const StaticEquipVo& s2) {
    if (s1.zhuangdeng != s2.zhuangdeng) return s1.zhuangdeng > s2.zhuangdeng ? -1 : 1;
    if (s1.taozhuangId != s2.taozhuangId) return s1.taozhuangId < s2.taozhuangId ? -1 : 1;
    if (s1.warePos != s2.warePos) return s1.warePos < s2.warePos ? -1 : 1;
    return 0;
}

std::vector<std::vector<int32_t>> ShopTuJianPanel::Groups(int shopType, int minLevel, int maxLevel) {
    const StaticDataPool* t = StaticDataPool::instance;
    std::vector<const StaticEquipVo*> pieces;
    if (t && t->staticShopPool)
        for (const StaticShopVo* row : t->staticShopPool->GetStaticDataVoByType(shopType)) {
            if (row->itemType != ResourceType::DROP_EQUIP) continue;
            const StaticEquipVo* e = ShopUi::Equip(row->itemId);
            // Both bounds are inclusive, and an item id without an equipment row is dropped.
            if (e && e->zhuangdeng >= minLevel && e->zhuangdeng <= maxLevel) pieces.push_back(e);
        }
    // Stable: pieces that compare equal keep the file's order.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const StaticEquipVo* a, const StaticEquipVo* b) { return SortEquip(*a, *b) < 0; });
    std::vector<std::vector<int32_t>> groups;
    std::vector<int32_t> suits;
    for (const StaticEquipVo* e : pieces) {
        // A suit's group is found by its position in suits, so the two vectors must grow together.
        // Sorted pieces A (level 50, suit 7), B (50, suit 9) and C (40, suit 7) give {A, C} and
        // {B}: a suit spread over several levels still gets one row.
        const auto it = std::find(suits.begin(), suits.end(), e->taozhuangId);
        if (it == suits.end()) {
            suits.push_back(e->taozhuangId);
            groups.push_back({e->id});
        } else {
            groups[size_t(it - suits.begin())].push_back(e->id);
        }
    }
    return groups;
}

void ShopTuJianPanel::ShowDataGroup() {
    EndlessScrollView* list = scroller.Get();
    if (!list) return;
    // The old rows go first, or a second call would append to them; Init follows once the new rows
    // are in.
    list->Remove();
    for (auto& ids : Groups(type, minLevel, maxLevel)) list->AddChild(kBarPath, ShopTuJianBarData{std::move(ids), func, param, scroller});
    list->Init();
}
