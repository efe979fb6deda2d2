/*
 * Lists the newbie rewards and rebuilds the list whenever the claim event fires. Start subscribes
 * and then draws once with what the model already holds. OnDestroyed undoes the subscription, with
 * listening_ recording whether one was made.
 */
#include "campaign/level/XinShouJingYanPanel.h"

#include <algorithm>
#include <vector>

#include "campaign/level/XingShouJingYanModel.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticXinShouJingYanPool.h"
#include "ui/lists/EndlessScrollView.h"

namespace {
bool Claimed(int32_t id) {
    const DataPool* p = DataPool::instance;
    return p && p->xingshouJingYanModel && p->xingshouJingYanModel->HadGet(id);
}
} // namespace

void XinShouJingYanPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scrollView", scrollView);
}

// Orders by level within each group: if only the level 10 reward of 10, 20 and 30 is claimed, the
// order is 20, 30, 10.
bool XinShouJingYanPanel::Sort(const StaticXinShouJingYanVo& a, const StaticXinShouJingYanVo& b) {
    const bool ca = Claimed(a.id), cb = Claimed(b.id);
    if (ca != cb) return !ca;
    return a.level < b.level;
}

void XinShouJingYanPanel::Start() {
    if (EventCenter* ec = EventCenter::instance) {
        ec->AddListener(XingShouJingYanModel::kPd, CallBackFunctionWithObject(this, &XinShouJingYanPanel::ShowView));
        // The event center may be absent at this point; the flag stops OnDestroyed from removing a
        // listener that was never added.
        listening_ = true;
    }
    ShowView();
}

void XinShouJingYanPanel::OnDestroyed() {
    if (EventCenter* ec = EventCenter::instance) {
        ec->CallEvent(GameEventTypeDefine::CloseMainBtns, plat::ObjRef(gameObject()));
        // Removal builds the callback anew, so it must name the same object and method as the one
        // added in Start.
        if (listening_) ec->RemoveListener(XingShouJingYanModel::kPd, CallBackFunctionWithObject(this, &XinShouJingYanPanel::ShowView));
    }
    listening_ = false;
    BasePanel::OnDestroyed();
}

// The event's argument is ignored; claims are read from the model through Claimed, so the model
// has to be up to date by then.
void XinShouJingYanPanel::ShowView(const EventParam&) {
    EndlessScrollView* list = scrollView.Get();
    if (!list) return;
    list->Remove();
    std::vector<StaticXinShouJingYanVo> rows;
    if (const StaticDataPool* t = StaticDataPool::instance; t && t->staticXinShouJingYanPool)
        rows.assign(t->staticXinShouJingYanPool->datapool.begin(), t->staticXinShouJingYanPool->datapool.end());
    std::stable_sort(rows.begin(), rows.end(), &XinShouJingYanPanel::Sort);
    for (const StaticXinShouJingYanVo& r : rows) list->AddChild(kBarTemplate, r);
    list->Init();
}
