/*
 * Runs the shared picker: it asks NormalSelectHeroList for the heroes of the current context and
 * tab and lays them out in rows of cards. A tab change stores the tab and rebuilds the whole list.
 * The panel owns the stand-alone records that some contexts need, because the cards hold plain
 * pointers.
 */
#include "herocraft/picker/NormalSelectHeroPanel.h"

#include "core/DataPool.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroVo.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "herocraft/picker/NormalSelectHeroList.h"

void NormalSelectHeroPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("selectGroup", selectGroup);
    v.Field("myScroller", myScroller);
}

void NormalSelectHeroPanel::Start() {
    // The caller writes its context in the frame it opens the picker: it is read from here on.
    ShowView();
    if (SelectGroup* g = selectGroup.Get()) {
        // Set before SetIndex, so the callback is in place when the first tab is selected.
        g->callBack = CallBackFunctionWithInt(this, &NormalSelectHeroPanel::ChangeSelect);
        g->SetIndex(1);
    }
}

void NormalSelectHeroPanel::ChangeSelect(int tab) {
    Dispatch("ChangeSelect", [&] {
        nowselect = tab;
        ShowView();
    }, plat::ScriptArg(tab));
}

std::vector<HeroVo*> NormalSelectHeroPanel::GetList() {
    const UIDataModel* ui = DataPool::instance ? DataPool::instance->uiData.get() : nullptr;
    std::vector<std::shared_ptr<HeroVo>> fresh;
    std::vector<HeroVo*> list = NormalSelectHeroList::GetList(ui ? ui->nowSelectNormalHeroPanel : 0, nowselect, fresh);
    // This drops the panel's hold on the previous records. ShowView keeps its own copy meanwhile;
    // any other caller must do so while rows still point at them.
    standAlone = std::move(fresh);
    return list;
}

void NormalSelectHeroPanel::ShowView() {
    Dispatch("ShowView", [&] {
        EndlessScrollView* list = myScroller.Get();
        if (!list) return;
        // The old stand-alone records outlive the rows that showed them.
        const std::vector<std::shared_ptr<HeroVo>> old = standAlone;
        list->Remove();
        const std::vector<HeroVo*> heroes = GetList();
        for (const HeroRow& row : GrowthHeroes::Rows(heroes, kMinRows)) list->AddChild(kBarPath, row);
        list->Init();
    });
}
