/*
 * Shows up to two levels of a tier in a list cell and sends the fight for the one tapped. Create
 * unpacks the int list into the tier and level fields, Show colours the slots by the model's
 * level, and ClickBtn checks the model again before handing over to the panel's SendFight.
 */
#include "herocraft/waxmuseum/LaXiangFuBenDifficultBar.h"

#include <vector>

#include "hero/skill/SkillUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/waxmuseum/LaXiangFuBenPanel.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "herocraft/waxmuseum/LaXiangTables.h"
#include "herocraft/waxmuseum/LaXiangUi.h"

void LaXiangFuBenDifficultBar::Fields(plat::FieldVisitor& v) {
    SelfScrollBar::Fields(v);
    v.Field("txtNandu0", txtNandu0);
    v.Field("txtNandu1", txtNandu1);
    v.Field("bar0", bar0);
    v.Field("bar1", bar1);
}

void LaXiangFuBenDifficultBar::Start() {
    SelfScrollBar::Start();
    for (plat::UITexture* bar : {bar0.Get(), bar1.Get()})
        if (bar) {
            plat::GameObject* go = bar->gameObject();
            BindTap(this, go, "ClickBtn", &LaXiangFuBenDifficultBar::ClickBtn);
        }
    // Show gives this colour back to both labels when their level is open, so it is kept apart
    // from the tint.
    if (plat::UILabel* l = txtNandu0.Get()) originColor = l->color();
}

void LaXiangFuBenDifficultBar::Create(const EventParam& obj) {
    SelfScrollBar::Create(obj);
    const auto* data = std::any_cast<std::vector<int>>(&obj);
    if (!data) return;
    // Everything is hidden first, so a shorter list leaves no slot showing from an earlier call.
    // {2, 3, 4} shows levels 3 and 4 of tier 2; {2, 5} shows level 5 in the first slot.
    ScreenKit::Show(txtNandu0, false);
    ScreenKit::Show(txtNandu1, false);
    ScreenKit::Show(bar0, false);
    ScreenKit::Show(bar1, false);
    if (data->empty()) return;
    fubenType = (*data)[0];
    if (data->size() >= 2) {
        nandu0 = (*data)[1];
        ScreenKit::Show(txtNandu0, true);
        ScreenKit::Show(bar0, true);
    }
    if (data->size() >= 3) {
        nandu1 = (*data)[2];
        ScreenKit::Show(txtNandu1, true);
        ScreenKit::Show(bar1, true);
    }
    Show();
}

void LaXiangFuBenDifficultBar::Show() {
    ScreenKit::Text(txtNandu0, "难度" + std::to_string(nandu0));
    ScreenKit::Text(txtNandu1, "难度" + std::to_string(nandu1));
    const LaXiangModel* m = LaXiangTables::Model();
    // Without a model the level counts as 0, so levels from 1 up are drawn locked.
    const int level = m ? m->level : 0;
    const std::pair<int, std::pair<plat::Ref<plat::UITexture>*, plat::Ref<plat::UILabel>*>> parts[] = {
        {nandu0, {&bar0, &txtNandu0}}, {nandu1, {&bar1, &txtNandu1}}};
    for (const auto& [n, refs] : parts) {
        const bool locked = level < n;
        LaXiangUi::Tint(*refs.first, locked ? LaXiangUi::kBlack : LaXiangUi::kWhite);
        LaXiangUi::Tint(*refs.second, locked ? LaXiangUi::kBlack : originColor);
    }
}

void LaXiangFuBenDifficultBar::ClickBtn(plat::GameObject* go) {
    const LaXiangModel* m = LaXiangTables::Model();
    if (!go || !m) return;
    int n = 0;
    // The slot is recognised by its object's name, so renaming the bars in the scene would make
    // taps do nothing.
    if (go->name() == "bar0") n = nandu0;
    else if (go->name() == "bar1") n = nandu1;
    else return;
    // With difficulty 2 and level 3, a tap on level 4 is refused in tier 2 but accepted in tier 1.
    if (fubenType >= m->difficulty && m->level < n) {
        ScreenKit::Tip("副本未开放");
        return;
    }
    if (m->canAttackTime < 1) {
        ScreenKit::Tip("挑战次数已用完");
        return;
    }
    LaXiangFuBenPanel::SendFight(fubenType, n);
}
