/*
 * Steps through a queue of title level-ups, drawing an old and a new badge for each. Create must
 * be called after opening: it copies the queue and shows the first entry. The close button and the
 * back key both lead to ShowNext, so neither can skip the remaining entries.
 */
#include "pvp/planewar/season/WeiMianZhanChengHaoUpgradePanel.h"

#include "core/DataPool.h"
#include "hub/title/ChengHaoModel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "pvp/planewar/season/WeiMianZhanChengHaoPanel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticTitlePool.h"
#include "startup/config/StaticWeiMianTitlePool.h"
#include "ui/widgets/ScreenKit.h"

void WeiMianZhanChengHaoUpgradePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnClose", btnClose);
    v.Field("tsChengHaoLast", tsChengHaoLast);
    v.Field("tsChengHaoNow", tsChengHaoNow);
}

void WeiMianZhanChengHaoUpgradePanel::Start() {
    BasePanel::Start();
    BindClick(btnClose.Get(), "ShowNext", &WeiMianZhanChengHaoUpgradePanel::ShowNext);
}

void WeiMianZhanChengHaoUpgradePanel::Create(const std::vector<WeiMianZhanChengHaoUpgradeInfo>& queue) {
    list.assign(queue.begin(), queue.end());
    ShowNext();
}

void WeiMianZhanChengHaoUpgradePanel::ClickCloseBg(plat::GameObject*) { ShowNext(); }

void WeiMianZhanChengHaoUpgradePanel::ShowNext(plat::GameObject*) {
    // With two entries queued, Create shows the first, one press shows the second and the next
    // press closes the popup.
    if (list.empty()) return ScreenKit::Close(PANEL_ID::WeiMianZhanChengHaoUpgradePanel);
    // The entry is copied because pop_front destroys the element that a reference would point to.
    const WeiMianZhanChengHaoUpgradeInfo info = list.front();
    list.pop_front();
    const StaticTitleVo* t = info.staticTitleVo;
    if (!t) return;
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticWeiMianTitlePool* levels = tables ? tables->staticWeiMianTitlePool.get() : nullptr;
    const StaticWeiMianTitleVo* last = levels ? levels->GetStaticDataVo(t->id, info.lastLevel) : nullptr;
    const StaticWeiMianTitleVo* now = levels ? levels->GetStaticDataVo(t->id, info.nowLevel) : nullptr;
    const DataPool* pool = DataPool::instance;
    const ChengHaoModel* c = pool ? pool->chenghaoModel.get() : nullptr;
    // Without a row for the old level the old badge is the title's own, at the current level.
    const int32_t lastShown = last ? info.lastLevel : c ? c->GetLevel(t->id) : info.nowLevel;
    // Picture and level are chosen by the same test on the old row, so the icon and the level
    // passed with it stay matched.
    WeiMianZhanChengHaoPanel::MakeBadge(tsChengHaoLast.Get(), *t, last ? last->icon : t->icon, lastShown);
    // A missing row for the new level changes only the picture, which becomes the title's own; the
    // badge still gets the queued level.
    WeiMianZhanChengHaoPanel::MakeBadge(tsChengHaoNow.Get(), *t, now ? now->icon : t->icon, info.nowLevel);
}
