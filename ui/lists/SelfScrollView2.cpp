/*
 * Queues records in AddChild, then turns the queued ones into row objects in Init. OnCreated puts
 * the anchor at the clip region's corner, and the rows hang below it as its children. The count of
 * rows made and the running height total persist between Init calls, so later rows continue where
 * the last ones ended.
 */
#include "ui/lists/SelfScrollView2.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/Widget.h"
#include "ui/lists/SelfScrollerBar.h"

void SelfScrollView2::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("dragObject", dragObject);
}

void SelfScrollView2::OnCreated() {
    plat::GameObject* go = gameObject();
    panel = go->GetComponent<plat::UIPanel>();
    scrollView = go->GetComponent<plat::UIScrollView>();
    if (!dragObject && go->childCount() > 0) dragObject = go->GetChild(0);
    if (plat::GameObject* anchor = dragObject.Get(); anchor && panel) {
        // z and w are the region's width and height: a 400 by 600 region puts the anchor at (-200,
        // 300).
        const plat::Vec4 r = panel->baseClipRegion();
        anchor->SetLocalPosition({-r.z / 2, r.w / 2, 0});
    }
}

void SelfScrollView2::AddChild(const plat::GameObject* templ, const EventParam& data) {
    const plat::Widget* w = templ ? templ->GetComponent<plat::Widget>() : nullptr;
    if (!w) {
        plat::Log::Error("SelfScrollView2: a row template of " + gameObject()->name() + " has no root widget; row refused");
        return;
    }
    // Only the template's pointer is kept, so the template must outlive the Init call that
    // instantiates it.
    datas.emplace_back(templ, data, w->height());
}

void SelfScrollView2::Init() {
    plat::GameObject* anchor = dragObject.Get();
    plat::Runtime* rt = gameObject()->runtime();
    if (!anchor || !rt) return;
    // Rows already made stay; a second Init only adds the records appended since.
    for (; made_ < datas.size(); ++made_) {
        const SelfScrollViewVo& vo = datas[made_];
        plat::GameObject* row = rt->Instantiate(*vo.barObj, anchor);
        row->SetLayer(anchor->layer());
        // A row is placed by its centre, hence the half height: heights 100 and 60 land at -50 and
        // -130.
        row->SetLocalPosition({0, -(filled_ + float(vo.height) / 2), 0});
        if (SelfScrollerBar* bar = row->GetComponent<SelfScrollerBar>()) bar->Create(vo.data);
        filled_ += float(vo.height);
    }
}
