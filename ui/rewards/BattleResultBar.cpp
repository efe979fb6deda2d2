/*
 * Fills a fixed set of icons from reward texts and centres the used ones. Create can be called
 * again, as it first hides the icons and then shows those it needs from the left.
 */
#include "ui/rewards/BattleResultBar.h"

#include "platform/runtime/Log.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/PanelLoader.h"

void BattleResultBar::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("items", items);
    v.Field("grid", grid);
    v.Field("width", width);
}

void BattleResultBar::Create(const std::vector<std::string>& strs, bool showEft) {
    for (auto& ref : items)
        if (DropItem* item = ref.Get()) item->gameObject()->SetActive(false);
    size_t shown = 0;
    for (const auto& s : strs) {
        // Empty texts take no icon, so they leave no gap in the row.
        if (s.empty()) continue;
        if (shown >= items.size()) {
            plat::Log::Error("BattleResultBar: more rewards than icons; \"" + s + "\" not shown");
            continue;
        }
        DropItem* item = items[shown].Get();
        if (!item) continue;
        item->Create(s, false);
        item->gameObject()->SetActive(true);
        item->gameObject()->SetLocalPosition({float(shown) * width, 0, 0});
        // DropItem::Create hides this group, so it has to be switched on after that call.
        if (plat::GameObject* eft = item->groupEft.Get()) eft->SetActive(true);
        if (showEft) {
            if (plat::GameObject* spark = PanelLoader::Instantiate("Effects/MeiRiRenWu/MeiRiRenWu1", item->gameObject()))
                spark->SetLocalPosition({50, -50, 0});
        }
        // This check just logs an unknown hero id; the icon stays in the row.
        if (item->itemType == 8) {
            const StaticDataPool* t = StaticDataPool::instance;
            if (!t || !t->staticHeroPool || !t->staticHeroPool->GetStaticDataVo(item->itemId))
                plat::Log::Error(std::to_string(item->itemId) + "不存在");
        }
        ++shown;
    }
    if (plat::GameObject* g = grid.Get()) {
        // Centred: the row's middle sits on the bar's origin.
        g->SetLocalPosition({-float(shown > 0 ? shown - 1 : 0) * width / 2.f, g->localPosition().y, 0});
    }
}
