/*
 * Redraws a row of item cells from the refining record in HubReads. Start binds the taps,
 * registers ShowView for two bus events and draws once, so the row is filled before the first
 * event arrives. Each redraw begins from an empty row, and the listeners last until OnDestroyed.
 */
#include "hub/LianZhiIconTip.h"

#include <string>

#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "platform/runtime/Runtime.h"
#include "hub/HubReads.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticItemPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

void LianZhiIconTip::Fields(plat::FieldVisitor& v) {
    plat::Component::Fields(v);
    v.Field("cells", cells);
    v.Field("icons", icons);
    v.Field("txtNums", txtNums);
    v.Field("trans", trans);
}

namespace {

const StaticItemVo* Item(int32_t id) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticItemPool ? t->staticItemPool->GetStaticDataVo(id) : nullptr;
}

} // namespace

void LianZhiIconTip::Start() {
    for (const auto& c : cells)
        if (plat::GameObject* go = c.Get())
            BindTap(this, go, "BtnClick", &LianZhiIconTip::BtnClick);
    listeners_.Add(GameEventTypeDefine::UpdateLianZhiTip, RefCallback(this, &LianZhiIconTip::ShowView));
    listeners_.Add(Opcodes::RESPONSE_LIANZHI, RefCallback(this, &LianZhiIconTip::ShowView));
    ShowView();
}

void LianZhiIconTip::OnDestroyed() { listeners_.RemoveAll(); }

void LianZhiIconTip::ShowView(const EventParam&) {
    for (const auto& c : cells) ScreenKit::Show(c, false);
    // Every redraw instantiates new effects under these holders, so the old ones go first or they
    // would pile up.
    for (const auto& t : trans)
        if (plat::GameObject* holder = t.Get())
            for (const auto& child : holder->children()) holder->runtime()->Destroy(child.get());
    // The local shared_ptr keeps the record alive while slot points into its cells. Without a
    // record the row stays hidden.
    const std::shared_ptr<HubReads::LianZhi> refining = HubReads::Get().lianzhi;
    if (!refining) return;
    // Slots are taken in id order and packed to the front: if only ids 2 and 4 are ready, they
    // fill cells 0 and 1. So next advances only after a slot has been drawn, and the same index
    // serves all four lists.
    size_t next = 0;
    for (int32_t id = 1; id <= 4 && next < cells.size(); ++id) {
        const HubReads::LianZhiSlot* slot = nullptr;
        for (const auto& c : refining->cells)
            if (c.id == id) {
                slot = &c;
                break;
            }
        if (!slot || slot->itemId <= 0 || !slot->tip) continue;
        ScreenKit::Show(cells[next], true);
        const StaticItemVo* row = Item(slot->itemId);
        const std::string icon = row ? row->icon : std::string();
        if (next < icons.size())
            if (plat::UISprite* s = icons[next].Get()) {
                s->SetSpriteName(icon);
                s->MakePixelPerfect();
            }
        // With an empty icon name the path would be just the folder, so no effect is loaded.
        if (next < trans.size() && !icon.empty())
            if (plat::GameObject* holder = trans[next].Get())
                if (plat::GameObject* eft = PanelLoader::Instantiate("Effects/yaoji/" + icon, holder)) {
                    eft->SetLocalPosition({0, 0, 0});
                    eft->SetLocalScale({1, 1, 1});
                }
        if (next < txtNums.size())
            if (plat::UILabel* l = txtNums[next].Get()) l->SetText("x" + std::to_string(slot->num));
        ++next;
    }
}

void LianZhiIconTip::BtnClick(plat::GameObject*) {
    ScreenKit::Open(PANEL_ID::LianZhiPanel);
}
