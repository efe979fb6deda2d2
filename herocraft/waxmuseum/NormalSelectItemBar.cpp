/*
 * Shows one row of the item picker and reports which entry was tapped. Create stores the row's
 * entries and Show draws them, pairing icon k with entry k. A tap is traced back to its icon, its
 * entry is published through the shared UI data and an event, and then the picker is closed.
 */
#include "herocraft/waxmuseum/NormalSelectItemBar.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/UIDataModel.h"
#include "herocraft/waxmuseum/LaXiangExchangePanel.h"
#include "hub/bag/PackageVo.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/BindTap.h"

void NormalSelectItemBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("items", items);
}

void NormalSelectItemBar::Start() {
    EndlessScrollerBar::Start();
    // The icons' own taps would open the item's details; here a tap picks the entry.
    for (const auto& icon : items)
        if (DropItem* d = icon.Get())
            BindTap(this, d->gameObject(), "BtnClick", &NormalSelectItemBar::BtnClick);
}

void NormalSelectItemBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The pointer form of any_cast gives null for data of another type instead of throwing; the
    // row is then drawn empty.
    const Row* row = std::any_cast<Row>(&data);
    packageVos = row ? *row : Row{};
    Show();
}

void NormalSelectItemBar::Show() {
    for (size_t k = 0; k < items.size(); ++k) {
        DropItem* icon = items[k].Get();
        if (!icon) continue;
        // Icons and entries may differ in number, so a place beyond the entries counts as empty.
        const std::shared_ptr<PackageVo> e = k < packageVos.size() ? packageVos[k] : nullptr;
        // Item 501 with 3 held becomes "5|501|3", while an empty place passes an empty string. The
        // count label is set after Create, and shows only for a filled place when the select type
        // is not 1.
        icon->Create(e ? "5|" + std::to_string(e->recordId) + "|" + std::to_string(e->num) : std::string(), 0);
        if (plat::UILabel* n = icon->txtNum.Get()) n->gameObject()->SetActive(e && LaXiangExchangePanel::nowSelectType != 1);
    }
}

void NormalSelectItemBar::BtnClick(plat::GameObject* goObj) {
    EndlessScrollerBar::BtnClick(goObj);
    for (size_t k = 0; k < items.size(); ++k) {
        DropItem* icon = items[k].Get();
        if (!icon || icon->gameObject() != goObj || icon->drop.empty()) continue;
        const std::shared_ptr<PackageVo> e = k < packageVos.size() ? packageVos[k] : nullptr;
        if (!e) return;
        // The entry lives in this row until the picker goes; the receiver copies it at once.
        UIDataModel* shared = DataPool::instance ? DataPool::instance->uiData.get() : nullptr;
        // A raw pointer is enough here because the local e keeps the entry alive during the event.
        // It is set before the event, which carries no data itself, and reset afterwards so that
        // no later reader finds an old choice.
        if (shared) shared->nowSelectItemVo = e.get();
        if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::NormalSelectItem, EventParam{});
        if (shared) shared->nowSelectItemVo = nullptr;
        if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::NormalSelectItemPanel);
        return;
    }
}
