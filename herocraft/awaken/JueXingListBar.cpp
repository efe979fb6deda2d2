/*
 * Fills one strip entry from a table row and keeps a Spine figure under tsHeroView. Create sets
 * the row, name and marker, then calls AddSpineHeroView, which reads the row just stored. The
 * figure outlives a single Create, so a redraw with the same skin does not build it again.
 */
#include "herocraft/awaken/JueXingListBar.h"

#include "core/Tools.h"
#include "hero/model/HeroVo.h"
#include "hero/view/SpineHeroView.h"
#include "herocraft/awaken/JueXingUi.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticPiFuPool.h"

void JueXingListBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtName", txtName);
    v.Field("renwuzhong", renwuzhong);
    v.Field("yijuexing", yijuexing);
    v.Field("weijuexing", weijuexing);
    v.Field("weihuode", weihuode);
    v.Field("tsHeroView", tsHeroView);
}

void JueXingListBar::Create(const std::any& data) {
    // The cast needs the exact type const StaticJueXingVo*, as the list panel passes it. Any other
    // content gives null and the entry is left without a row.
    const auto* row = std::any_cast<const StaticJueXingVo*>(&data);
    staticJueXingVo = row ? *row : nullptr;
    if (!staticJueXingVo) return;
    ScreenKit::Text(txtName, staticJueXingVo->name);
    heroVo = JueXingUi::ChooseCopy(staticJueXingVo->heroId);
    const JueXingUi::Marker m = JueXingUi::MarkerOf(staticJueXingVo->heroId, heroVo != nullptr);
    ScreenKit::Show(yijuexing, m == JueXingUi::Marker::YiJueXing);
    ScreenKit::Show(renwuzhong, m == JueXingUi::Marker::RenWuZhong);
    ScreenKit::Show(weijuexing, m == JueXingUi::Marker::WeiJueXing);
    ScreenKit::Show(weihuode, m == JueXingUi::Marker::WeiHuoDe);
    AddSpineHeroView();
}

void JueXingListBar::AddSpineHeroView() {
    const StaticDataPool* t = StaticDataPool::instance;
    // The skin is looked up by skin and hero together, and a missing pool, row or skin means no
    // figure.
    const StaticPiFuVo* skin = t && t->staticPiFuPool && staticJueXingVo
                                   ? t->staticPiFuPool->GetStaticDataVo(staticJueXingVo->skinId, staticJueXingVo->heroId)
                                   : nullptr;
    // Rows are reused: a figure of another template goes.
    if (SpineHeroView* v = heroView.Get(); v && (!skin || v->heroId != skin->templateId)) {
        v->Destroy();
        // The reference is cleared at once so that the check below sees an empty place and builds
        // the new figure.
        heroView = {};
    }
    // Going from template 501 to 502 destroys the old figure and creates one here; a second Create
    // with 502 finds heroView set and returns.
    if (heroView || !skin || !tsHeroView) return;
    plat::GameObject* go = Tools::CreateSceneObject("UI/BattlePanel/SpineActiveView", tsHeroView.Get(), {0, 0, 0}, {1, 1, 1});
    if (SpineHeroView* v = go ? go->GetComponent<SpineHeroView>() : nullptr) {
        v->Create(skin->templateId, -1, -1);
        v->ChangeRanderQ(14);
        // The figure is remembered only if the created object really has the view component.
        heroView = plat::Ref<SpineHeroView>(v);
    }
}

void JueXingListBar::BtnClick(plat::GameObject* goObj) {
    EndlessScrollerBar::BtnClick(goObj);
    // Without a row only the base class handles the press.
    if (staticJueXingVo) JueXingUi::Press(*staticJueXingVo);
}
