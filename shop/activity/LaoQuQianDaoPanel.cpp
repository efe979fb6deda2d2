/*
 * Draws the challenge sign-in screen from two sources: the static table supplies the rows, and
 * LaoQuVo supplies the current day and today's attack count. Start lays out the list, subscribes
 * to the pd 1111 event and draws once straight away; a later event runs the same full rebuild
 * through ShowView. OnDestroyed drops the subscription before the base teardown.
 */
#include "shop/activity/LaoQuQianDaoPanel.h"

#include <algorithm>

#include "platform/script/PatchHooks.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/Widget.h"
#include "shop/activity/ActivityUi.h"
#include "shop/activity/LaoQuVo.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticLaoQuQianDaoPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/ScreenKit.h"

void LaoQuQianDaoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtChallenge", txtChallenge);
    v.Field("scroller", scroller);
    v.Field("topPoint", topPoint);
    v.Field("btmPoint", btmPoint);
    v.Field("bgSprite", bgSprite);
    v.Field("nowDay", nowDay);
}

void LaoQuQianDaoPanel::Start() {
    ActivityUi::StretchList(topPoint.Get(), btmPoint.Get(), scroller.Get(), bgSprite.Get(), 4);
    listeners_.Add(LaoQuVo::kPd, CallBackFunctionWithObject(this, &LaoQuQianDaoPanel::ShowView));
    ShowView();
}

void LaoQuQianDaoPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

std::vector<LaoQuGroup> LaoQuQianDaoPanel::Groups() {
    std::vector<LaoQuGroup> groups;
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticLaoQuQianDaoPool* pool = t ? t->staticLaoQuQianDaoPool.get() : nullptr;
    if (!pool) return groups;
    for (size_t i = 0; i < pool->datapool.size(); ++i) {
        // A new group opens at indexes 0, 3, 6 and so on, so back() is valid below: 7 rows give
        // groups of 3, 3 and 1, the last with two null places.
        if (i % 3 == 0) groups.push_back({nullptr, nullptr, nullptr});
        groups.back()[i % 3] = &pool->datapool[i];
    }
    return groups;
}

void LaoQuQianDaoPanel::ShowView(const EventParam&) {
    PATCH_HOOK("LaoQuQianDaoPanel.ShowView", this);
    const LaoQuVo* v = LaoQuVo::Current();
    nowDay = v ? v->NowDay() : 1;
    // Clamped at 0: 5 attacks leave 15, while 23 would otherwise show -3.
    ScreenKit::Text(txtChallenge, std::to_string(std::max(0, LaoQuVo::kDayBattles - (v ? v->attackTimes : 0))));
    EndlessScrollView* list = scroller.Get();
    if (!list) return;
    // Old rows go first, or a redraw would add a second set below them.
    list->Remove();
    for (const LaoQuGroup& g : Groups()) list->AddChild(kBarPath, g);
    list->Init();
}
