/*
 * Builds a list of three dungeon rows, with a difficulty row placed under the one that is
 * unfolded. nowType holds the unfolded type, or -1 for none, and OnBarClick is the one place that
 * changes it, rebuilding the list each time. The rows call back into OnBarClick when tapped.
 * Progress messages reach only the sweep mark here, since the rows listen for the same message
 * themselves.
 */
#include "campaign/dungeon/SpecialFuBenPanel.h"

#include "campaign/dungeon/FuBenTeShuPacket.h"
#include "campaign/dungeon/FubenTeShuModel.h"
#include "campaign/dungeon/SpecialFuBenBar.h"
#include "core/DataPool.h"
#include "platform/widgets/UIPanel.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace {
const FubenTeShuModel* Model() { return DataPool::instance ? DataPool::instance->fubenTeShuModel.get() : nullptr; }
} // namespace

void SpecialFuBenPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("myscroller", myscroller);
    v.Field("btnSaoDang", btnSaoDang);
    v.Field("imgTip", imgTip);
}

void SpecialFuBenPanel::Start() {
    if (plat::GameObject* b = btnSaoDang.Get()) BindClick(b, "ClickBtn", &SpecialFuBenPanel::ClickBtn);
    ShowView();
    listeners_.Add(FubenTeShuModel::kPd, CallBackFunctionWithObject(this, &SpecialFuBenPanel::UpdatePt));
}

void SpecialFuBenPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void SpecialFuBenPanel::ShowView(const EventParam& param) {
    Dispatch("ShowView", [&] {
        // The -1 matches no row, so the list is rebuilt folded whether or not a row was open
        // before.
        UpdatePt(param);
        OnBarClick(-1);
    });
}

void SpecialFuBenPanel::UpdatePt(const EventParam&) {
    const FubenTeShuModel* m = Model();
    ScreenKit::Show(imgTip, m && m->CanSaoDang());
}

void SpecialFuBenPanel::OnBarClick(int type) {
    Dispatch("OnBarClick", [&] {
        const int before = nowType;
        nowType = type;
        EndlessScrollView* list = myscroller.Get();
        if (!list) return;
        // The rows keep this callback, so it holds a Ref and checks it before use instead of
        // keeping a bare this.
        plat::Ref<SpecialFuBenPanel> self(this);
        auto callback = [self](int t) {
            if (SpecialFuBenPanel* p = self.Get()) p->OnBarClick(t);
        };
        // The tapped type is already open, so the second tap closes it. ShowView also comes this
        // way when nothing is open, -1 meeting -1.
        if (type == before) {
            // Folding starts the list over from the top.
            list->Remove();
            for (int t = 1; t <= 3; ++t) list->AddChild(kBarPath, SpecialFuBenBarData{t, callback});
            list->Init();
            // nowType was set to the tapped type above. Without this reset the next tap on the
            // same row would match again and fold instead of unfolding.
            nowType = -1;
            return;
        }
        // Read before Remove empties the list, so that MoveToOffset can put the player back at the
        // same scroll position after the rebuild.
        const plat::Vec2 offset = list->panel ? list->panel->clipOffset() : plat::Vec2{};
        list->Remove();
        for (int t = 1; t <= 3; ++t) {
            list->AddChild(kBarPath, SpecialFuBenBarData{t, callback});
            // For type 2 the order becomes row 1, row 2, difficulty row, row 3. The difficulty row
            // expects a plain int as its data, not a SpecialFuBenBarData.
            if (t == type) list->AddChild(kDifficultPath, t);
        }
        list->MoveToOffset(offset);
    }, type);
}

void SpecialFuBenPanel::ClickBtn(plat::GameObject*) {
    const FubenTeShuModel* m = Model();
    if (!m || !m->CanSaoDang()) {
        ScreenKit::Tip("没有可以扫荡的关卡");
        return;
    }
    if (m->getLevel() < 1) {
        // Only locked types could be swept: a sweep would do nothing.
        ScreenKit::Tip(m->getTodayTime() > 0 ? "没有可以扫荡的关卡" : "挑战次数不足");
        return;
    }
    if (UIManager::instance)
        UIManager::instance->CreateConfirmPanel("是否消耗所有挑战次数扫荡所有最高通关副本？",
                                                RefCallback(this, &SpecialFuBenPanel::OnSaoDangConfirm));
}

void SpecialFuBenPanel::OnSaoDangConfirm(const EventParam&) {
    ScreenKit::Sound("25_ContinuousChallenge");
    // The second argument is a dungeon type in the other requests; this operation covers all
    // types, so it passes 0.
    FuBenTeShuPacket pkt(FuBenTeShuPacket::Operate_SaoDang_All, 0);
    ScreenKit::Send(pkt);
}
