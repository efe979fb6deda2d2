/*
 * Runs the tabbed talent screen. A tab press reaches OnChange through the SelectGroup callback; it
 * sets nowType, has ShowView fill the cells of tabs 1 to 4 and creates a sub-view object for tabs
 * 5 to 7. The talent message runs ShowView alone, so it does not rebuild a sub-view. A reset goes
 * from BtnClick through a confirmation to OnConfirm, which sends the request and arms the spend
 * report. Callbacks that may run late hold a Ref to the panel and test it before use.
 */
#include "herocraft/talent/TianFuPanel.h"

#include <algorithm>
#include <string>

#include "core/DataPool.h"
#include "core/GameEventTypeDefine.h"
#include "core/Tools.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/talent/TianFuModel.h"
#include "herocraft/talent/TianFuPacket.h"
#include "herocraft/talent/TianFuSpendReport.h"
#include "herocraft/talent/TianFuTables.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticTianFuPool.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/OpenSystemModel.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/SelectBtn.h"
#include "ui/widgets/SelectGroup.h"
#include "ui/widgets/UITool.h"

namespace {
// The number of tabs and also the index of the last one, whose button SortPosSelect treats apart.
constexpr int kTabs = 7;

// Clears the reference too, so calling it for a view that was never made or is already gone does
// nothing.
void DestroyObject(plat::Ref<plat::GameObject>& obj) {
    if (plat::GameObject* go = obj.Get()) go->runtime()->Destroy(go);
    obj = nullptr;
}
} // namespace

void TianFuPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtPrice", txtPrice);
    v.Field("btnBuy", btnBuy);
    v.Field("btnReset", btnReset);
    v.Field("selectGroup", selectGroup);
    v.Field("container", container);
    v.Field("groupBattle", groupBattle);
    v.Field("groupLiLiang", groupLiLiang);
    v.Field("groupFaShu", groupFaShu);
    v.Field("groupFuZhu", groupFuZhu);
    v.Field("groupLingZhu", groupLingZhu);
    v.Field("cells", cells);
    v.Field("lingzhuCells", lingzhuCells);
    v.Field("guideTip5", guideTip5);
    v.Field("guideTip119", guideTip119);
}

void TianFuPanel::Start() {
    BasePanel::Start();
    BindClick(btnBuy.Get(), "BtnClick", &TianFuPanel::BtnClick);
    BindClick(btnReset.Get(), "BtnClick", &TianFuPanel::BtnClick);
    listeners_.Add(TianFuModel::kPd, RefCallback(this, &TianFuPanel::ShowView));
    listeners_.Add(OpenSystemModel::kPd, RefCallback(this, &TianFuPanel::OnGuideTip));
    listeners_.Add(GameEventTypeDefine::ClickEquipItem, RefCallback(this, &TianFuPanel::OnClickTianFu));
    if (SelectGroup* g = selectGroup.Get()) {
        plat::Ref<TianFuPanel> self(this);
        g->callBack = CallBackFunctionWithInt::Keyed(this, 1, [self](int tab) {
            if (TianFuPanel* p = self.Get()) p->OnChange(tab);
        });
        g->callBackDisable = CallBackFunctionWithInt::Keyed(this, 2, [self](int tab) {
            if (TianFuPanel* p = self.Get()) p->OnSelectDisable(tab);
        });
        g->SetIndex(1);
    }
    // Fills the first tab directly, without relying on SetIndex to call back. OnChange starts by
    // removing the old sub-views, so running it twice for one tab leaves a single view.
    OnChange(1);
    GuideTipPanel::ShowAt(guideTip5.Get(), 5);
    SortPosSelect();
}

void TianFuPanel::OnDestroyed() {
    // The listeners go before the rest of the teardown, so that no event is delivered to a panel
    // that is half gone.
    listeners_.RemoveAll();
    GuideTipPanel::ClickAt(guideTip119.Get(), 119);
    BasePanel::OnDestroyed();
}

// The last tab has two thresholds: up to 8 rebirths it is hidden, at 9 it is visible but disabled,
// and from 10 on it can be chosen.
void TianFuPanel::SortPosSelect() {
    SelectGroup* g = selectGroup.Get();
    if (!g) return;
    const int zhuanshen = TianFuTables::ZhuanShenCount();
    std::vector<plat::Widget*> row;
    for (const plat::Ref<SelectBtn>& ref : g->selects) {
        SelectBtn* btn = ref.Get();
        if (!btn) continue;
        plat::GameObject* go = btn->gameObject();
        if (btn->index == kTabs) {
            go->SetActive(zhuanshen > 8);
            btn->SetEnable(zhuanshen > 9);
            // A hidden button must stay out of the row, or the centring would count a place for
            // it.
            if (zhuanshen <= 8) continue;
        } else {
            go->SetActive(true);
            btn->SetEnable(true);
        }
        if (auto* w = go->GetComponent<plat::Widget>()) row.push_back(w);
    }
    g->ChangeSelect();
    UITool::SetWidgetCenter(container.Get(), row, true, row.size() >= size_t(kTabs) ? 0 : 10);
}

void TianFuPanel::OnSelectDisable(int tab) {
    // SortPosSelect disables no tab but the last, so the other tabs need no tip. The text names 10
    // rebirths, in step with the test for more than 9 there.
    if (tab == kTabs) ScreenKit::Tip("10转开放");
}

// The view hangs under the panel's child at index 1, so the order of children in the panel's
// template matters; without that child it hangs under the panel itself.
plat::GameObject* TianFuPanel::CreateSubView(const char* path) {
    plat::GameObject* parent = gameObject()->GetChild(1);
    return Tools::CreateSceneObject(path, parent ? parent : gameObject(), {0, 0, 0}, {1, 1, 1});
}

// The old sub-views go first, so at most one exists at a time. nowType has to be set before
// ShowView, which chooses talents and groups by it.
void TianFuPanel::OnChange(int tab) {
    DestroyObject(objShuXing);
    DestroyObject(objBuZhen);
    DestroyObject(objJiuJi);
    nowType = tab;
    ShowView();
    ScreenKit::Show(btnReset, true);
    if (tab == 7) {
        // BtnClick knows no reset group for this tab, so the button is hidden.
        ScreenKit::Show(btnReset, false);
        objJiuJi = CreateSubView(kJiuJi);
    } else if (tab == 6) {
        objBuZhen = CreateSubView(kBuZhen);
    } else if (tab == 5) {
        objShuXing = CreateSubView(kShuXing);
    }
    for (plat::GameObject* v : {objShuXing.Get(), objBuZhen.Get(), objJiuJi.Get()})
        if (v) AddChild(v);
    // The attribute list scrolls in a panel of its own, just above this one.
    if (plat::GameObject* view = objShuXing.Get()) {
        const auto* own = gameObject()->GetComponent<plat::UIPanel>();
        auto inner = view->GetComponentsInChildren<plat::UIPanel>(true);
        if (own && !inner.empty()) inner.front()->SetDepth(own->depth() + 1);
    }
}

// Serves both the tab change and the talent message. On tabs 5 to 7 it only renews the points and
// hides the groups, as the sub-view draws the rest.
void TianFuPanel::ShowView(const EventParam&) {
    ScreenKit::Text(txtPrice, std::to_string(TianFuTables::Points()));
    const std::vector<const StaticHeroTianFuVo*> talents = TianFuTables::ByType(nowType);
    for (auto* g : {&groupBattle, &groupLiLiang, &groupFaShu, &groupFuZhu, &groupLingZhu}) ScreenKit::Show(*g, false);
    if (nowType >= 1 && nowType <= 3) {
        ScreenKit::Show(groupBattle, true);
        ScreenKit::Show(nowType == 1 ? groupLiLiang : nowType == 2 ? groupFaShu : groupFuZhu, true);
        // Tabs 1 to 3 share these cells, so each one is told its talent anew. With 12 cells and 10
        // talents the last two get -1 and do not keep a talent of the tab before.
        for (size_t i = 0; i < cells.size(); ++i)
            if (TianFuCell* c = cells[i].Get()) c->Create(i < talents.size() ? talents[i]->id : -1);
    } else if (nowType == 4) {
        ScreenKit::Show(groupLingZhu, true);
        // The lord tree leaves cells past its talents as they are.
        for (size_t i = 0; i < talents.size() && i < lingzhuCells.size(); ++i)
            if (TianFuCell* c = lingzhuCells[i].Get()) c->Create(talents[i]->id);
    }
}

void TianFuPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnBuy.Get()) {
        ScreenKit::Open(PANEL_ID::TianFuBuyPanel);
        return;
    }
    if (btn != btnReset.Get()) return;
    int id = 0;
    std::string question;
    // The four base trees are one group: a reset asked for on any of these tabs covers all four,
    // as the question says.
    if (nowType >= 1 && nowType <= 4) {
        id = 101;
        question = "重置原始天赋（物理系、法术系、辅助系、领主系）后将返还技能升级消耗的金币，消耗100钻，是否重置？";
    } else if (nowType == 5) {
        // Shut only while both conditions fail: a role at level 5 with one rebirth may reset, a
        // role at level 99 without one may not.
        if (TianFuTables::RoleLevel() <= 99 && TianFuTables::ZhuanShenCount() < 1)
            return ScreenKit::Tip("主角等级达到100级开放重置属性天赋");
        // The group id is not the tab number: tab 5 sends 6 and tab 6 sends 5.
        id = 6;
        question = "重置属性天赋后将返还技能升级消耗的金币，消耗100钻，是否重置？";
    } else if (nowType == 6) {
        if (TianFuTables::ZhuanShenCount() < 4) return ScreenKit::Tip("4转开放重置属性天赋");
        id = 5;
        question = "重置阵法天赋后将返还技能升级消耗的金币，消耗100钻，是否重置？";
    } else {
        return;
    }
    plat::Ref<TianFuPanel> self(this);
    // The id is captured by value, so the confirmed reset keeps the group that was asked about
    // even if nowType changes in the meantime.
    ScreenKit::Confirm(question, plat::ObjRef(this), [self, id] {
        if (TianFuPanel* p = self.Get()) p->OnConfirm(id);
    });
}

void TianFuPanel::OnConfirm(int id) {
    TianFuPacket pkt(id, TianFuPacket::OPERATE_RESET);
    ScreenKit::Send(pkt);
    // The amount is also written out in the question texts of BtnClick, so the two have to change
    // together.
    TianFuSpendReport::Arm("重置天赋", kResetCost);
}

void TianFuPanel::OnClickTianFu(const EventParam& p) {
    // The pointer form of any_cast gives null for a payload of another type, so such events are
    // ignored instead of throwing.
    const int* tag = std::any_cast<int>(&p);
    if (tag && *tag == 5) GuideTipPanel::ClickAt(guideTip5.Get(), 5);
}

// Start only registers this handler, so the tip waits for an open-system message that finds 118
// among the open buttons.
void TianFuPanel::OnGuideTip(const EventParam&) {
    const DataPool* pool = DataPool::instance;
    const OpenSystemModel* m = pool ? pool->openSystemModel.get() : nullptr;
    if (m && std::find(m->openBtns.begin(), m->openBtns.end(), 118) != m->openBtns.end())
        GuideTipPanel::ShowAt(guideTip119.Get(), 119);
}
