/*
 * Builds the scrolling list of daily dungeons and rebuilds it whole on each tap, so the unfolded
 * row is known only from nowType and the list's children. Every dungeon row carries a callback
 * that leads back into OnBarClick, which puts a difficulty row under the tapped type. The
 * sweep-all button checks today's totals in the model, asks for confirmation and only then sends
 * its request. The same totals decide whether the tip mark shows, and a daily dungeon message
 * refreshes it.
 */
#include "campaign/dungeon/EverydayFuBenPanel.h"

#include "campaign/dungeon/EverydayFuBenBar.h"
#include "campaign/dungeon/FuBenHuoDongPacket.h"
#include "campaign/dungeon/FubenHuoDongModel.h"
#include "core/DataPool.h"
#include "platform/widgets/UIPanel.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace {
const FubenHuoDongModel* Model() {
    return DataPool::instance ? DataPool::instance->fubenHuoDongModel.get() : nullptr;
}
} // namespace

void EverydayFuBenPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("myscroller", myscroller);
    v.Field("btnSaoDang", btnSaoDang);
    v.Field("imgTip", imgTip);
}

void EverydayFuBenPanel::Start() {
    if (plat::GameObject* b = btnSaoDang.Get()) BindClick(b, "ClickBtn", &EverydayFuBenPanel::ClickBtn);
    ShowView();
    listeners_.Add(FubenHuoDongModel::kPd, CallBackFunctionWithObject(this, &EverydayFuBenPanel::UpdatePt));
}

void EverydayFuBenPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void EverydayFuBenPanel::ShowView(const EventParam& param) {
    Dispatch("ShowView", [&] {
        UpdatePt(param);
        // -1 matches no dungeon, so every row comes back folded whatever was unfolded before.
        OnBarClick(-1);
    });
}

void EverydayFuBenPanel::UpdatePt(const EventParam&) {
    const FubenHuoDongModel* m = Model();
    ScreenKit::Show(imgTip, m && m->GetTodayTime() >= 1 && m->GetTodayLevel() >= 1);
}

std::vector<int> EverydayFuBenPanel::TypeOrder(int week) {
    std::vector<int> order;
    // Code 4 gives 3 and the order 3, 1, 2, 4, 5, 6; code 1 gives 0, which leaves the plain
    // ascending order.
    const int today = week >= 2 && week <= 7 ? week - 1 : 0;
    if (today) order.push_back(today);
    for (int t = 1; t <= FubenHuoDongModel::kTypeCount; ++t)
        if (t != today) order.push_back(t);
    return order;
}

void EverydayFuBenPanel::OnBarClick(int type) {
    Dispatch("OnBarClick", [&] {
        const int before = nowType;
        nowType = type;
        EndlessScrollView* list = myscroller.Get();
        if (!list) return;
        const FubenHuoDongModel* m = Model();
        // Read before the rows are removed, so the rebuilt list can return to the same scroll
        // position.
        const plat::Vec2 offset = list->panel ? list->panel->clipOffset() : plat::Vec2{};
        list->Remove();
        plat::Ref<EverydayFuBenPanel> self(this);
        auto callback = [self](int t) {
            if (EverydayFuBenPanel* p = self.Get()) p->OnBarClick(t);
        };
        // A tap on the type already unfolded folds it.
        const bool fold = type == before;
        for (int t : TypeOrder(m ? m->week : 0)) {
            list->AddChild(kBarPath, EverydayFuBenBarData{t, callback});
            if (!fold && t == type) list->AddChild(kDifficultPath, t);
        }
        // Forgetting the type lets the next tap unfold it again: three taps on type 3 unfold, fold
        // and unfold.
        if (fold) nowType = -1;
        list->MoveToOffset(offset);
    }, type);
}

void EverydayFuBenPanel::ClickBtn(plat::GameObject*) {
    const FubenHuoDongModel* m = Model();
    const int32_t times = m ? m->GetTodayTime() : 0;
    const int32_t levels = m ? m->GetTodayLevel() : 0;
    if (times < 1 || levels < 1) {
        // With nothing cleared and no attempts left, the missing level is the reason given.
        ScreenKit::Tip(levels < 1 ? "没有可以扫荡的关卡" : "挑战次数不足");
        return;
    }
    if (UIManager::instance)
        UIManager::instance->CreateConfirmPanel("是否消耗所有挑战次数扫荡所有最高通关副本？",
                                                RefCallback(this, &EverydayFuBenPanel::OnSaoDangConfirm));
}

void EverydayFuBenPanel::OnSaoDangConfirm(const EventParam&) {
    ScreenKit::Sound("25_ContinuousChallenge");
    const FubenHuoDongModel* m = Model();
    FuBenHuoDongPacket pkt(FuBenHuoDongPacket::Operate_SaoDang_All, (m ? m->week : 0) - 1);
    ScreenKit::Send(pkt);
}
