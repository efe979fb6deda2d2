/*
 * Runs a daily reward box whose state is worked out from the model each time it is needed rather
 * than stored. Create sets the box number and its reward text and draws the box; a tap then claims
 * the reward, says it is already taken, or opens the box's contents.
 */
#include "pvp/planewar/selection/WeiMianZhanXuanBaBox.h"

#include <algorithm>

#include "ui/panels/args/BoxInfoArgs.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/planewar/model/WeiMianZhanChallengePacket.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticWeiMianZhanJiFenPool.h"
#include "ui/panels/UIManager.h"

void WeiMianZhanXuanBaBox::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("time", time);
    v.Field("lingQu", lingQu);
    v.Field("kelingqu", kelingqu);
    v.Field("yilingQu", yilingQu);
}

void WeiMianZhanXuanBaBox::Start() {
    BindTap(this, gameObject(), "BtnClick", &WeiMianZhanXuanBaBox::BtnClick);
}

void WeiMianZhanXuanBaBox::Create(int n) {
    // Set before Show, because Now compares this number with the challenges used.
    time = n;
    gameObject()->SetActive(true);
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticWeiMianZhanJiFenVo* row = t && t->staticWeiMianZhanJiFenPool ? t->staticWeiMianZhanJiFenPool->vo : nullptr;
    // Box 1 takes dailyReward1, box 2 dailyReward3 and any other number dailyReward5; without the
    // table the text is empty.
    drops = !row ? std::string() : n == 1 ? row->dailyReward1 : n == 2 ? row->dailyReward3 : row->dailyReward5;
    Show();
}

// Box n opens after n challenges of the day (1, 2, 3), whatever the reward columns are called.
WeiMianZhanXuanBaBox::State WeiMianZhanXuanBaBox::Now() const {
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    if (!m) return State::Locked;
    // battleTime counts down from 20: with 18 left, used is 2, so boxes 1 and 2 are open and box 3
    // is locked.
    const int used = 20 - m->data.battleTime;
    if (used < time) return State::Locked;
    const auto& r = m->data.rewards;
    // The rewards list holds the numbers of boxes already claimed.
    return std::find(r.begin(), r.end(), time) != r.end() ? State::Claimed : State::Claimable;
}

void WeiMianZhanXuanBaBox::Show() {
    const State s = Now();
    // lingQu stays visible for a locked box too; kelingqu is what marks it as ready.
    ScreenKit::Show(lingQu, s != State::Claimed);
    ScreenKit::Show(kelingqu, s == State::Claimable);
    ScreenKit::Show(yilingQu, s == State::Claimed);
}

void WeiMianZhanXuanBaBox::BtnClick(plat::GameObject*) {
    // The state is read again at the tap, so model changes since the last Show count.
    switch (Now()) {
    case State::Claimable: {
        WeiMianZhanChallengePacket claim;
        claim.operate = WeiMianZhanChallengePacket::GET_REWARD;
        claim.id = time;
        return ScreenKit::Send(claim);
    }
    case State::Claimed: return ScreenKit::Tip("奖励已领取");
    case State::Locked: {
        ScreenKit::Open(BoxInfoArgs{drops});
        return;
    }
    }
}
