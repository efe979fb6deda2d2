/*
 * Shows one reward box and reacts to a tap on it. Create stores the box number in time, which
 * serves as the run count that unlocks the box, the key of its reward row and the id sent in the
 * claim. The state is not stored: GetState works it out from the run model at each redraw and each
 * tap, so both follow the latest data.
 */
#include "pvp/battlefield/kuangye/KuangYeZhanChangBox.h"

#include <algorithm>

#include "platform/runtime/Log.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "pvp/battlefield/kuangye/KuangYeZhanChangPanel.h"
#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/panels/args/BoxInfoArgs.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticKuangYeZhanChangRewardPool.h"

void KuangYeZhanChangBox::Fields(plat::FieldVisitor& v) {
    v.Field("lingQu", lingQu);
    v.Field("kelingqu", kelingqu);
    v.Field("yilingQu", yilingQu);
    v.Field("time", time);
    v.Field("drops", drops);
}

void KuangYeZhanChangBox::Start() {
    BindTap(this, gameObject(), "BtnClick", &KuangYeZhanChangBox::BtnClick);
}

void KuangYeZhanChangBox::Create(int number) {
    time = number;
    ShowView();
}

KuangYeZhanChangBox::State KuangYeZhanChangBox::GetState() const {
    const KuangYeZhanChangModel* m = KuangYeZhanChangTraits::GetModel();
    // With challengeTime 2 and a run in progress, RunsDone gives 1: box 1 passes this test and box
    // 2 stays locked.
    if (!m || KuangYeZhanChangPanel::RunsDone(*m) < time) return State::Locked;
    return std::find(m->rewards.begin(), m->rewards.end(), time) != m->rewards.end() ? State::Claimed : State::Claimable;
}

void KuangYeZhanChangBox::ShowView() {
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticKuangYeZhanChangRewardVo* row =
        tables && tables->staticKuangYeZhanChangRewardPool ? tables->staticKuangYeZhanChangRewardPool->GetStaticDataVo(time) : nullptr;
    if (row) drops = row->reward;
    else if (time >= 1 && time <= 3) plat::Log::Error("KuangYeReward: no row for box " + std::to_string(time));
    const State s = GetState();
    ScreenKit::Show(lingQu, s != State::Claimed);
    ScreenKit::Show(kelingqu, s == State::Claimable);
    ScreenKit::Show(yilingQu, s == State::Claimed);
}

void KuangYeZhanChangBox::BtnClick(plat::GameObject*) {
    switch (GetState()) {
    case State::Claimable: {
        KuangYeZhanChangRewardPacket pkt;
        pkt.rewardId = time;
        // Nothing changes on screen here; the box turns Claimed once the model's rewards hold its
        // number and ShowView runs again.
        ScreenKit::Send(pkt);
        break;
    }
    case State::Claimed: ScreenKit::Tip("奖励已领取"); break;
    case State::Locked: {
        ScreenKit::Open(BoxInfoArgs{drops});
        break;
    }
    }
}
