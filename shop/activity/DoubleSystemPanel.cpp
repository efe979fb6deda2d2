/*
 * Builds the row of open double-reward windows once, the first time the panel is shown. Each open
 * type gets a cell from the template, and the cells' containers are then centred together.
 */
#include "shop/activity/DoubleSystemPanel.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/Widget.h"
#include "shop/activity/DoubleSystem.h"
#include "shop/activity/DoubleTitleCell.h"
#include "ui/panels/PanelLoader.h"
#include "ui/widgets/UITool.h"

void DoubleSystemPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnGo", btnGo);
    v.Field("container", container);
}

void DoubleSystemPanel::Show() {
    BasePanel::Show();
    // A repeated Show would otherwise add the same cells again. The price is that a window opening
    // or closing later does not change the list of this panel instance.
    if (drawn_) return;
    drawn_ = true;
    PATCH_HOOK("DoubleSystemPanel.Show", this);
    if (plat::GameObject* b = btnGo.Get()) BindClick(b, "BtnGo", &DoubleSystemPanel::BtnGo);
    plat::Widget* box = container.Get();
    if (!box) return;
    std::vector<plat::Widget*> cells;
    for (int type : kListed) {
        if (!DoubleSystem::IsOpen(type)) continue;
        plat::GameObject* go = PanelLoader::Instantiate(kCellPath, box->gameObject());
        DoubleTitleCell* cell = go ? go->GetComponent<DoubleTitleCell>() : nullptr;
        if (!cell) continue;
        go->SetName("DoubleTitleCell" + std::to_string(type)); // one path per window for drives and tests
        cell->Create(type);
        if (plat::Widget* w = cell->container.Get()) cells.push_back(w);
    }
    // Centring comes last because Create sets each container's width from its title.
    UITool::SetWidgetCenter(box, cells, true, 0);
}

void DoubleSystemPanel::BtnGo(plat::GameObject*) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ChangeMainMenu, 1);
}
