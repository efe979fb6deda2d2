/*
 * Fills the support record from the shared model: the winnings total, one list row per log, the
 * reward boxes and the progress bar. ShowView rebuilds everything, once at Start and again on each
 * kPd event, so it must be repeatable.
 */
#include "pvp/monizhan/panels/MoNiZhanRewardPanel.h"

#include <string>

#include "core/DataPool.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "pvp/monizhan/model/MoNiZhanModel.h"
#include "pvp/monizhan/panels/MoNiZhanRewardBar.h"
#include "pvp/monizhan/panels/MoNiZhanRewardBox.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticMoNiZhanRewardPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/ScreenKit.h"

int64_t MoNiZhanRewardPanel::ZongShouYi(const MoNiZhanModel& m) {
    int64_t total = 0; // stakes of 32 bits each: their sum may not fit 32
    // Stakes of 50 and 100 won and 150 lost give 150, not 0.
    for (const MoNiZhanLogVo& vo : m.logs)
        if (vo.Success()) total += vo.yazhuNum;
    return total;
}

void MoNiZhanRewardPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtZongShouYi", txtZongShouYi);
    v.Field("txtSucPut", txtSucPut);
    v.Field("scroller", scroller);
    v.Field("boxes", boxes);
    v.Field("progress", progress);
}

void MoNiZhanRewardPanel::Start() {
    BasePanel::Start();
    listeners_.Add(MoNiZhanModel::kPd, RefCallback(this, &MoNiZhanRewardPanel::ShowView));
    ShowView();
}

void MoNiZhanRewardPanel::OnDestroyed() {
    // The bus must not call ShowView on a destroyed panel, so the listeners go before the base
    // teardown.
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void MoNiZhanRewardPanel::ShowView(const EventParam&) {
    Dispatch("ShowView", [&] {
        const MoNiZhanModel* m = DataPool::instance ? DataPool::instance->moNiZhanModel.get() : nullptr;
        if (!m) return;
        EndlessScrollView* list = scroller.Get();
        // Old rows go first; without this each redraw would add the whole log again below them.
        if (list) list->Remove();
        ScreenKit::Text(txtZongShouYi, std::to_string(ZongShouYi(*m)));
        if (list) {
            // Rows count from 1, so logs[0] is shown as match 1.
            for (size_t i = 0; i < m->logs.size(); ++i) list->AddChild(kBarPath, MoNiZhanRewardBar::Row{m->logs[i], int(i) + 1});
            list->Init();
        }
        const StaticDataPool* t = StaticDataPool::instance;
        const StaticMoNiZhanRewardVo* row = t && t->staticMoNiZhanRewardPool ? t->staticMoNiZhanRewardPool->GetStaticDataVo() : nullptr;
        if (row) {
            // The order must match boxes: the first box gets reward1, the second reward3, the
            // third reward5.
            const std::string rewards[] = {row->reward1, row->reward3, row->reward5};
            for (size_t i = 0; i < boxes.size() && i < std::size(rewards); ++i)
                if (MoNiZhanRewardBox* box = boxes[i].Get()) box->Create(rewards[i]);
        }
        // The bar is full at 5 successes; 3 of them fill it to 0.6.
        if (plat::UISprite* p = progress.Get()) p->SetFillAmount(float(m->yazhuWinNum) / 5.f);
        ScreenKit::Text(txtSucPut, std::to_string(m->yazhuWinNum));
    });
}
