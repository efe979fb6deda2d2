/*
 * Keeps the four building bars in step with the home data and turns a picked hero into a work
 * request. A home message redraws each bar, which in turn redraws its cells. A pick arrives as a
 * shared event, is checked against the panel that opened the picker, and is then sent with the
 * slot that JiaYuanWorkCell stored on the last add tap.
 */
#include "home/work/JiaYuanWorkPanel.h"

#include "core/DataPool.h"
#include "core/GameEventTypeDefine.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroVo.h"
#include "home/model/JiaYuanModel.h"
#include "home/model/JiaYuanPacket.h"
#include "home/panels/HomeUi.h"
#include "home/work/JiaYuanWorkBar.h"
#include "home/work/JiaYuanWorkCell.h"
#include "platform/runtime/FieldVisitor.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/widgets/ScreenKit.h"

void JiaYuanWorkPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("bar0", bar0);
    v.Field("bar1", bar1);
    v.Field("bar2", bar2);
    v.Field("bar3", bar3);
}

void JiaYuanWorkPanel::Start() {
    BasePanel::Start();
    listeners_.Add(GameEventTypeDefine::NormalSelectHero, RefCallback(this, &JiaYuanWorkPanel::SelectHero));
    listeners_.Add(JiaYuanModel::kPd, RefCallback(this, &JiaYuanWorkPanel::ShowView));
}

void JiaYuanWorkPanel::ShowView(const EventParam&) {
    for (auto* bar : {&bar0, &bar1, &bar2, &bar3})
        if (JiaYuanWorkBar* b = bar->Get()) b->Show();
}

void JiaYuanWorkPanel::SelectHero(const EventParam& picked) {
    // The pointer form of any_cast gives null instead of throwing when the event carries another
    // type, so such events are dropped here along with null heroes.
    HeroVo* const* hero = std::any_cast<HeroVo*>(&picked);
    if (!hero || !*hero) return;
    // The picker serves many screens: only a pick for a home slot is ours.
    const UIDataModel* ui = DataPool::instance ? DataPool::instance->uiData.get() : nullptr;
    const int opener = ui ? ui->nowSelectNormalHeroPanel : 0;
    // House slots register the house panel and the other buildings this one, so both ids are
    // accepted. Without player data the opener is 0 and the pick is ignored.
    if (opener != ToInt(PANEL_ID::JiaYuanHousePanel) && opener != ToInt(PANEL_ID::JiaYuanWorkPanel)) return;
    ScreenKit::Close(PANEL_ID::NormalSelectHeroPanel);
    JiaYuanPacket pkt(JiaYuanPacket::WORK_ADD);
    pkt.buildType = JiaYuanWorkCell::nowSelectType;
    pkt.index = (*hero)->index;
    pkt.param = JiaYuanWorkCell::nowSelectIndex;
    pkt.Send();
}

void JiaYuanWorkPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}
