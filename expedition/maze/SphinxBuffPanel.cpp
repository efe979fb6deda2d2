/*
 * Shows what the riddle's answer brought, drawn from the event's type: 9 a reward item, 10 an
 * effect, 13 and 14 the hero that was struck. Closing it also closes the riddle panel, which stays
 * open underneath for these outcomes.
 */
#include "expedition/maze/SphinxBuffPanel.h"

#include "expedition/maze/MazeUi.h"
#include "expedition/maze/YuanZhengHeroSimpleCell.h"
#include "expedition/maze/YuanZhengModel.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticYuanZhengBuffPool.h"
#include "ui/rewards/DropItem.h"

void SphinxBuffPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnOk", btnOk);
    v.Field("groupBuff", groupBuff);
    v.Field("groupHero", groupHero);
    v.Field("txtBuff", txtBuff);
    v.Field("imgIcon", imgIcon);
    v.Field("iconTarget", iconTarget);
    v.Field("item", item);
}

void SphinxBuffPanel::Start() {
    BasePanel::Start();
    BindClick(btnOk.Get(), "BtnClose", &SphinxBuffPanel::BtnClose);
}

void SphinxBuffPanel::Draw() {
    // Each draw starts from the buff group shown and the item hidden; the type 9 branch reverses
    // both.
    ScreenKit::Show(groupBuff, true);
    if (DropItem* d = item.Get()) d->gameObject()->SetActive(false);
    const YuanZhengEventVo* e = eventVo();
    if (!e) return;
    const int type = Type();
    if (type == 9) {
        ScreenKit::Show(groupBuff, false);
        if (DropItem* d = item.Get()) {
            d->gameObject()->SetActive(true);
            // The whole content goes to the item here, whereas the effect branch below reads just
            // the first entry.
            d->Create(e->content);
        }
    } else if (type == 10) {
        ScreenKit::Show(groupHero, false);
        if (MazeUi::FirstEntry(e->content).empty()) return;
        const StaticYuanZhengBuffVo* row = MazeUi::BuffRow(MazeUi::EffectIdOf(e->content));
        ScreenKit::Text(txtBuff, row ? row->desc : std::string());
        if (row) MazeUi::BuffPicture(imgIcon, row->icon);
    } else if (type == 13 || type == 14) {
        ScreenKit::Show(groupHero, true);
        const YuanZhengModel* m = MazeUi::Model();
        // The event's param names the struck hero, and the same value looks up its hp, with 0 when
        // there is no model.
        if (YuanZhengHeroSimpleCell* c = iconTarget.Get()) c->Create(e->param, type == 14, false, m ? m->HpOf(e->param) : 0);
        ScreenKit::Text(txtBuff, type == 13 ? "糟糕！是死神！你的1个伙伴阵亡了！"
                                           : "你受到了邪神的诅咒，1个伙伴的防御被清零了！（持续1次战斗）");
        ScreenKit::Show(imgIcon, false);
    }
}

void SphinxBuffPanel::BtnClose(plat::GameObject*) { ScreenKit::Close(PANEL_ID::SphinxBuffPanel); }

void SphinxBuffPanel::OnDestroyed() {
    BasePanel::OnDestroyed();
    ScreenKit::Close(PANEL_ID::SphinxPanel);
}
