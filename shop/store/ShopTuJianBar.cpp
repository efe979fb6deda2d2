/*
 * Fills one catalogue row with a suit's name and a cell for each piece. Create copies the row
 * data, falling back to empty data for any other type, and Show rebuilds the cells from it. The
 * callback, its parameter and the scroller are handed on to each cell.
 */
#include "shop/store/ShopTuJianBar.h"

#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "shop/store/ShopUi.h"
#include "shop/store/ShopTuJianCell.h"
#include "ui/lists/EndlessScrollView.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticEquipTaoZhuangPool.h"
#include "ui/panels/PanelLoader.h"

void ShopTuJianBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("title", title);
    v.Field("group", group);
}

void ShopTuJianBar::Create(const std::any& d) {
    if (const auto* row = std::any_cast<ShopTuJianBarData>(&d)) data = *row;
    else data = {};
    Show();
}

void ShopTuJianBar::Show() {
    if (data.equipIds.empty()) return;
    const StaticDataPool* t = StaticDataPool::instance;
    // The first piece stands for the whole row: its suit gives the title.
    const StaticEquipVo* first = ShopUi::Equip(data.equipIds.front());
    const StaticEquipTaoZhuangVo* suit =
        first && t && t->staticEquipTaoZhuangPool ? t->staticEquipTaoZhuangPool->GetStaticDataVo(first->taozhuangId) : nullptr;
    if (plat::UILabel* l = title.Get(); l && suit) l->SetText(suit->taozhuangName);
    plat::GameObject* parent = group.Get();
    if (!parent) return;
    ShopUi::DestroyChildren(parent);
    const size_t n = data.equipIds.size();
    // The template fits three or four pieces centred; other counts start at the left edge.
    float x = n == 3 ? 110.0f : n == 4 ? 55.0f : 0.0f;
    for (int32_t id : data.equipIds) {
        plat::GameObject* go = PanelLoader::Instantiate(kCellPath, parent);
        ShopTuJianCell* cell = go ? go->GetComponent<ShopTuJianCell>() : nullptr;
        if (!cell) {
            plat::Log::Error("ShopTuJianBar: the piece template " + std::string(kCellPath) + " did not load");
            return;
        }
        go->SetLocalPosition({x, 0, 0});
        go->SetLocalScale({1, 1, 1});
        // The cell reads the id back from between the bars, so it must stay the second field.
        cell->Create("6|" + std::to_string(id) + "|1", data.func, data.param, data.scroller.Get());
        x += 110.0f;
    }
}
