/*
 * Shows four roster heroes in a list row and lets a fallen one be picked for revival. Create
 * copies the row's indexes and callback, fills the cells and draws the marks, and a tap reaches
 * the callback through HeroClick. The choice lives in YuanZhengRevivePanel::selectIndex, so the
 * row keeps none of its own.
 */
#include "expedition/maze/YuanZhengReviveHeroBar.h"

#include "expedition/maze/YuanZhengHeroCell.h"
#include "expedition/maze/YuanZhengRevivePanel.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/Widget.h"

void YuanZhengReviveHeroBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("hero0", hero0);
    v.Field("hero1", hero1);
    v.Field("hero2", hero2);
    v.Field("hero3", hero3);
    v.Field("gou1", gou1);
    v.Field("gou2", gou2);
    v.Field("gou3", gou3);
    v.Field("gou4", gou4);
}

void YuanZhengReviveHeroBar::Start() {
    EndlessScrollerBar::Start();
    plat::Ref<YuanZhengHeroCell>* cells[] = {&hero0, &hero1, &hero2, &hero3};
    for (int k = 0; k < 4; ++k)
        if (YuanZhengHeroCell* c = cells[k]->Get()) {
            TapArea(c->gameObject());
            BindTap(this, c->gameObject(), "HeroClick", [k](YuanZhengReviveHeroBar& b, plat::GameObject* go) {
                b.BtnClick(go);
                b.HeroClick(k);
            });
        }
}

// The hero cell is shared with screens where it only shows, so it brings no tap area: here a
// fallen hero is picked by a tap on it, and a drag on it still scrolls the list.
void YuanZhengReviveHeroBar::TapArea(plat::GameObject* cell) {
    // A cell that already has a collider is left as it is, so a second call adds nothing.
    if (cell->GetComponent<plat::BoxCollider>()) return;
    const plat::Widget* frame = cell->GetComponent<plat::Widget>();
    cell->AddComponent<plat::BoxCollider>()->size = {float(frame ? frame->width() : 100), float(frame ? frame->height() : 100), 0};
    if (!cell->GetComponent<plat::UIDragScrollView>()) cell->AddComponent<plat::UIDragScrollView>();
}

void YuanZhengReviveHeroBar::Create(const std::any& any) {
    EndlessScrollerBar::Create(any);
    const auto* row = std::any_cast<Row>(&any);
    // Data of another type gives four zeros and no callback: an empty row that ignores taps.
    data = row ? *row : Row{};
    plat::Ref<YuanZhengHeroCell>* cells[] = {&hero0, &hero1, &hero2, &hero3};
    for (int k = 0; k < 4; ++k)
        if (YuanZhengHeroCell* c = cells[k]->Get()) c->Create(data.indexes[size_t(k)], false, false);
    Show();
}

void YuanZhengReviveHeroBar::Show() {
    plat::Ref<plat::GameObject>* marks[] = {&gou1, &gou2, &gou3, &gou4};
    for (int k = 0; k < 4; ++k) {
        const int32_t index = data.indexes[size_t(k)];
        // Without the test for 0, empty cells would be marked whenever selectIndex is 0.
        ScreenKit::Show(*marks[k], index != 0 && index == YuanZhengRevivePanel::selectIndex);
    }
}

void YuanZhengReviveHeroBar::HeroClick(int k) {
    const int32_t index = data.indexes[size_t(k)];
    if (index == 0 || !data.func || YuanZhengRevivePanel::Reviving) return;
    plat::Ref<YuanZhengHeroCell>* cells[] = {&hero0, &hero1, &hero2, &hero3};
    const YuanZhengHeroCell* c = cells[k]->Get();
    // The hp is the one the cell holds since it was last filled, so the row must be created again
    // to notice a change.
    if (c && c->hp != 0) return ScreenKit::Tip("只能复活阵亡的伙伴");
    // The callback goes first because Show reads selectIndex, which this row does not set. Show
    // redraws this row alone; a mark in another row changes when that row is redrawn.
    data.func(index);
    Show();
}
