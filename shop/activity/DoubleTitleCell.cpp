/*
 * Shows one window's title and, on a tap, opens the tip panel and hands it this cell's type.
 * DoubleSystemPanel calls Create and then uses the container's width to lay out the row.
 */
#include "shop/activity/DoubleTitleCell.h"

#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "shop/activity/DoubleSystem.h"
#include "shop/activity/DoubleTipPanel.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

void DoubleTitleCell::Fields(plat::FieldVisitor& v) {
    v.Field("txtTitle", txtTitle);
    v.Field("tsInfo", tsInfo);
    v.Field("container", container);
}

void DoubleTitleCell::Start() {
    // The list centres the cells by moving their titles, so the title is what takes the tap.
    plat::GameObject* target = container ? container->gameObject() : gameObject();
    BindTap(this, target, "Click", &DoubleTitleCell::Click);
}

void DoubleTitleCell::Create(int t) {
    // The tap reads this stored value later; until Create has run it is -1. An out-of-range type
    // keeps the template's text.
    type = t;
    plat::UILabel* label = txtTitle.Get();
    if (label && t >= 0 && t <= 8) label->SetText(DoubleSystem::Title(t));
    // The width follows the printed text, so it must be set after the title.
    if (label && container) container->SetWidth(int(label->printedSize().x));
}

void DoubleTitleCell::Click(plat::GameObject*) {
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::DoubleTipPanel);
    if (DoubleTipPanel* tip = go ? go->GetComponent<DoubleTipPanel>() : nullptr) tip->Create(type);
}
