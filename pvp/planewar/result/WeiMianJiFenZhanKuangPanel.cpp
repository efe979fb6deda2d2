/*
 * Shows the logged fight for a chosen day, difficulty and camp, with one line-up of three teams on
 * each side, and can replay its battles. Start lays out the rows, hooks the controls and either
 * draws the logs already in the model or requests them. The day tabs, camp tabs and arrow buttons
 * each change one of the three selection values and then call ShowView, which looks the record up
 * again. The record found is kept in roleVo, from which the video button takes its battles.
 */
#include "pvp/planewar/result/WeiMianJiFenZhanKuangPanel.h"

#include "core/GameEventTypeDefine.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/planewar/model/WeiMianZhanChallengePacket.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/panels/WeiMianZhanHeroIcons.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/widgets/UITool.h"
#include "ui/widgets/SelectGroup.h"

namespace {
// Stars and grades missing from a shorter list read as 0.
int32_t At(const std::vector<int32_t>& list, size_t i) { return i < list.size() ? list[i] : 0; }

// The three lists run in parallel: entry i of each describes the hero on icon i.
void Fill(const WeiMianJiFenZhanKuangPanel::Icons& icons, const std::vector<int32_t>& ids, const std::vector<int32_t>& stars,
          const std::vector<int32_t>& grades) {
    for (size_t i = 0; i < ids.size() && i < icons.size(); ++i) {
        HeroIcon* icon = icons[i].Get();
        if (!icon) continue;
        auto vo = std::make_shared<SimpleHeroVo>();
        vo->templateId = ids[i];
        vo->star = At(stars, i);
        vo->pinjie = At(grades, i);
        icon->CreateRankIcon(vo);
        // the awakened look, as everywhere in the plane war
        if (const StaticHeroVo* h = WeiMianZhanUi::Hero(ids[i])) ScreenKit::HeroIcon(icon->icon, WeiMianZhanUi::IconOf(*h));
    }
}

// The head shows the hero's own picture, unlike the line-up icons, which take the awakened one.
void Head(const plat::Ref<plat::UITexture>& tex, int32_t templateId) {
    if (const StaticHeroVo* h = WeiMianZhanUi::Hero(templateId)) ScreenKit::HeroIcon(tex, h->icon);
}
} // namespace

void WeiMianJiFenZhanKuangPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("dw1L", dw1L);
    v.Field("dw2L", dw2L);
    v.Field("dw3L", dw3L);
    v.Field("dw1R", dw1R);
    v.Field("dw2R", dw2R);
    v.Field("dw3R", dw3R);
    v.Field("txtZhanLi1L", txtZhanLi1L);
    v.Field("txtZhanLi2L", txtZhanLi2L);
    v.Field("txtZhanLi3L", txtZhanLi3L);
    v.Field("txtZhanLi1R", txtZhanLi1R);
    v.Field("txtZhanLi2R", txtZhanLi2R);
    v.Field("txtZhanLi3R", txtZhanLi3R);
    v.Field("txtNameL", txtNameL);
    v.Field("txtNameR", txtNameR);
    v.Field("txtZuiGaoJiFen", txtZuiGaoJiFen);
    v.Field("txtNanDu", txtNanDu);
    v.Field("imgIconL", imgIconL);
    v.Field("imgIconR", imgIconR);
    v.Field("btnLeft", btnLeft);
    v.Field("btnRight", btnRight);
    v.Field("btnVideo", btnVideo);
    v.Field("selectDay", selectDay);
    v.Field("selectZhenYing", selectZhenYing);
    v.Field("objLoading", objLoading);
    v.Field("objData", objData);
    v.Field("objNoData", objNoData);
    v.Field("objNoData2", objNoData2);
    v.Field("bars", bars);
    v.Field("container", container);
    v.Field("topPoint", topPoint);
    v.Field("bottomPoint", bottomPoint);
}

// Spreads the bars between the two marker points with equal gaps.
void WeiMianJiFenZhanKuangPanel::Layout() {
    plat::GameObject* top = topPoint.Get();
    plat::GameObject* bottom = bottomPoint.Get();
    // With fewer than two bars there is no gap to work out, and the division below by the bar
    // count less one would be by zero for a single bar.
    if (!top || !bottom || bars.size() < 2) return;
    // The parent's offset is added so that markers under different parents can be compared; only
    // one level of parents is counted.
    auto y = [](plat::GameObject* go) { return go->localPosition().y + (go->parent() ? go->parent()->localPosition().y : 0); };
    float sum = 0;
    std::vector<plat::Widget*> rows;
    for (const auto& ref : bars)
        if (plat::Widget* w = ref.Get()) {
            sum += float(w->height());
            rows.push_back(w);
        }
    // The free height is shared among the gaps: markers at 300 and -300 with three bars of 160
    // leave 600 - 480 = 120, so 60 for each of the two gaps. The cast drops any fraction.
    const int gap = int((y(top) - y(bottom) - sum) / float(bars.size() - 1));
    UITool::SetWidgetCenter(container.Get(), rows, false, gap);
}

void WeiMianJiFenZhanKuangPanel::Start() {
    BasePanel::Start();
    Layout();
    if (SelectGroup* g = selectDay.Get()) {
        // Callbacks are set before the index, so a selection reported by SetIndex is not lost.
        g->callBack = CallBackFunctionWithInt(this, &WeiMianJiFenZhanKuangPanel::ChangeDay);
        g->SetIndex(nowDay);
    }
    if (SelectGroup* g = selectZhenYing.Get()) {
        g->callBack = CallBackFunctionWithInt(this, &WeiMianJiFenZhanKuangPanel::ChangeZhenYing);
        g->SetIndex(nowZhenYing);
    }
    for (plat::GameObject* b : {btnLeft.Get(), btnRight.Get(), btnVideo.Get()}) BindClick(b, "BtnClick", &WeiMianJiFenZhanKuangPanel::BtnClick);
    for (const Icons* list : {&dw1L, &dw2L, &dw3L, &dw1R, &dw2R, &dw3R})
        for (const auto& ref : *list)
            if (HeroIcon* icon = ref.Get()) {
                // The icon's own info click is turned off, so a tap leads only to ClickHeroIcon
                // and the plane-war detail.
                icon->showInfo = false;
                BindTap(this, icon->gameObject(), "ClickHeroIcon", &WeiMianJiFenZhanKuangPanel::ClickHeroIcon);
            }
    for (const auto* o : {&objData, &objNoData, &objNoData2}) ScreenKit::Show(*o, false);
    if (SelectGroup* g = selectZhenYing.Get()) g->gameObject()->SetActive(false);
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    if (m && m->checkedLog) {
        ShowView();
    } else {
        // The listener is in place before the request is sent, so the logs cannot arrive unheard.
        listeners_.Add(WeiMianZhanModel::kPdLogs, RefCallback(this, &WeiMianJiFenZhanKuangPanel::ShowView));
        WeiMianZhanChallengePacket ask;
        ask.operate = WeiMianZhanChallengePacket::GET_LOG;
        ScreenKit::Send(ask);
    }
    // Closed panels are reported to the replay chain for as long as this panel lives.
    listeners_.Add(GameEventTypeDefine::PnClose, RefCallback(this, &WeiMianJiFenZhanKuangPanel::AddBattlePlayIndex));
}

void WeiMianJiFenZhanKuangPanel::OnDestroyed() {
    // The callbacks point at this panel, so they have to go before it does.
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void WeiMianJiFenZhanKuangPanel::ShowRows(bool on) {
    for (const auto& ref : bars)
        if (plat::Widget* w = ref.Get()) w->gameObject()->SetActive(on);
}

// Redraws everything from the model and the current selection, and ends in one of three states: no
// logs at all, no record for this selection, or a full record. It serves both as the listener for
// arriving logs and as a direct call after a change of selection.
void WeiMianJiFenZhanKuangPanel::ShowView(const EventParam&) {
    WeiMianZhanModel* m = WeiMianZhanUi::Model();
    if (!m) return;
    ScreenKit::Show(objLoading, false);
    // Set even when the logs turn out empty, so an empty result counts as checked and Start does
    // not request it again.
    m->checkedLog = true;
    SelectGroup* planes = selectZhenYing.Get();
    if (m->logs.empty()) {
        ScreenKit::Show(objNoData, true);
        ScreenKit::Show(objNoData2, false);
        ScreenKit::Show(objData, false);
        if (planes) planes->gameObject()->SetActive(false);
        return;
    }
    WeiMianZhanRoleVo* found = m->GetLogRoleVo(nowDay, nowNanDu, nowZhenYing);
    // The old record is dropped first, so a selection without one cannot replay the fight shown
    // before.
    roleVo.reset();
    // GetLogRoleVo gives a plain pointer, while the panel needs shared ownership. Both camps of
    // every log are searched for the shared pointer holding that same object; the panel then keeps
    // the record alive even if the model lets go of its logs.
    if (found)
        for (const auto& log : m->logs)
            for (const auto* list : {&log->camp1, &log->camp2})
                for (const auto& r : *list)
                    if (r.get() == found) roleVo = r;
    if (!roleVo) {
        ShowRows(false);
        ScreenKit::Show(objNoData2, true);
        return;
    }
    const WeiMianZhanRoleVo& r = *roleVo;
    ShowRows(true);
    ScreenKit::Show(objNoData, false);
    ScreenKit::Show(objNoData2, false);
    ScreenKit::Show(objData, true);
    if (planes) planes->gameObject()->SetActive(true);
    ScreenKit::Text(txtNanDu, "难度" + std::to_string(nowNanDu));
    ScreenKit::Text(txtZuiGaoJiFen, "最高积分:" + std::to_string(r.jifenZuiJia));
    // The left side takes the fields ending in ZuiJia, the right side their plain counterparts;
    // ids, stars and grades of a team must come from the same set.
    Fill(dw1L, r.dw1ZuiJia, r.dwx1ZuiJia, r.dwj1ZuiJia);
    Fill(dw2L, r.dw2ZuiJia, r.dwx2ZuiJia, r.dwj2ZuiJia);
    Fill(dw3L, r.dw3ZuiJia, r.dwx3ZuiJia, r.dwj3ZuiJia);
    Fill(dw1R, r.dw1, r.dwx1, r.dwj1);
    Fill(dw2R, r.dw2, r.dwx2, r.dwj2);
    Fill(dw3R, r.dw3, r.dwx3, r.dwj3);
    ScreenKit::Text(txtNameL, r.roleNameZuiJia);
    ScreenKit::Text(txtNameR, r.roleName);
    Head(imgIconL, r.tempelateIdZuiJia);
    Head(imgIconR, r.tempelateId);
    ScreenKit::Text(txtZhanLi1L, std::to_string(r.zl1ZuiJia));
    ScreenKit::Text(txtZhanLi2L, std::to_string(r.zl2ZuiJia));
    ScreenKit::Text(txtZhanLi3L, std::to_string(r.zl3ZuiJia));
    ScreenKit::Text(txtZhanLi1R, std::to_string(r.zl1));
    ScreenKit::Text(txtZhanLi2R, std::to_string(r.zl2));
    ScreenKit::Text(txtZhanLi3R, std::to_string(r.zl3));
}

void WeiMianJiFenZhanKuangPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnLeft.Get()) {
        // The difficulty stays within 1 to 10: a step right from 9 gives 10, and at 10 the test
        // fails, so it stays there. The view is redrawn either way.
        if (nowNanDu > 1) --nowNanDu;
        return ShowView();
    }
    if (btn == btnRight.Get()) {
        if (nowNanDu <= 9) ++nowNanDu;
        return ShowView();
    }
    // Without a shown record the chain is given null.
    if (btn == btnVideo.Get()) chain.ShowBattle(roleVo ? roleVo->battleVo : nullptr);
}

void WeiMianJiFenZhanKuangPanel::ChangeDay(int day) {
    // Stored before the redraw, because ShowView reads the selection from the members and not from
    // an argument.
    nowDay = day;
    ShowView();
}

void WeiMianJiFenZhanKuangPanel::ChangeZhenYing(int zhenYing) {
    nowZhenYing = zhenYing;
    ShowView();
}

// Relies on the hero data Fill left in the icon; an icon never filled opens nothing.
void WeiMianJiFenZhanKuangPanel::ClickHeroIcon(plat::GameObject* obj) { WeiMianZhanHeroIcons::OpenDetail(obj); }

void WeiMianJiFenZhanKuangPanel::AddBattlePlayIndex(const EventParam& closed) { chain.AddBattlePlayIndex(closed); }
