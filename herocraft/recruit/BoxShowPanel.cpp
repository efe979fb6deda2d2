/*
 * Stacks one BoxShowBar per grade downwards, from 5 to 1, and sizes the column to fit them.
 */
#include "herocraft/recruit/BoxShowPanel.h"

#include "herocraft/recruit/BoxShowBar.h"
#include "platform/widgets/Widget.h"
#include "ui/panels/PanelLoader.h"

void BoxShowPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("container", container);
}

void BoxShowPanel::Start() {
    plat::Widget* column = container.Get();
    if (!column) return;
    int s = 0;
    for (int color = 5; color >= 1; --color) {
        plat::GameObject* go = PanelLoader::Instantiate(kBarTemplate, column->gameObject());
        auto* bar = go ? go->GetComponent<BoxShowBar>() : nullptr;
        if (!bar) continue;
        go->SetLocalScale({1, 1, 1});
        bar->Create(color);
        // Placed after Create, which settles the bar's height. Bars 300 and 200 high sit at 0 and
        // -300, and the column becomes 500.
        go->SetLocalPosition({0, -float(s), 0});
        s += bar->widThis ? bar->widThis->height() : 0;
    }
    column->SetHeight(s);
}
