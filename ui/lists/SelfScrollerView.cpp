/*
 * Shows many records through a few items by moving a clip window over them. Init sizes and creates
 * the items, then either jumps to the start or restores the earlier place. Each wrap pass calls
 * back into InitializeItem, which turns a real index into a record, so datas has to be filled
 * before any pass runs. Scrolling changes the panel's clip offset and its position by opposite
 * amounts, which keeps the window still on screen while the content moves.
 */
#include "ui/lists/SelfScrollerView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UIWrapContent.h"
#include "platform/widgets/Widget.h"
#include "ui/lists/SelfScrollerBar.h"

using plat::GameObject;
using plat::Vec2;
using plat::Vec3;

void SelfScrollerView::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("panel", panel);
    v.Field("scrollView", scrollView);
    v.Field("wrapContent", wrapContent);
}

void SelfScrollerView::OnCreated() {
    GameObject* go = gameObject();
    if (!panel) panel = go->GetComponent<plat::UIPanel>();
    if (!scrollView) scrollView = go->GetComponent<plat::UIScrollView>();
    if (!wrapContent) {
        GameObject* anchor = go->Find("dragObject");
        if (!anchor && go->runtime()) {
            anchor = go->runtime()->Create("dragObject", go);
            anchor->SetLayer(go->layer());
        }
        if (anchor) {
            plat::UIWrapContent* wrap = anchor->GetComponent<plat::UIWrapContent>();
            wrapContent = wrap ? wrap : anchor->AddComponent<plat::UIWrapContent>();
        }
    }
    if (plat::UIWrapContent* wrap = wrapContent.Get()) {
        // The callback holds a Ref and tests it on each call, so it does nothing once the list can
        // no longer be reached.
        plat::Ref<SelfScrollerView> self(this);
        wrap->onInitializeItem = [self](GameObject* item, int, int real) {
            if (SelfScrollerView* list = self.Get()) list->InitializeItem(item, real);
        };
    }
    // The panel's resting position, which MoveToIndex subtracts the clip offset from; it has to be
    // read before the first move.
    if (panel) originPos = panel->gameObject()->localPosition();
}

bool SelfScrollerView::Vertical() const {
    return scrollView && scrollView->movement == plat::ScrollMovement::Vertical;
}

void SelfScrollerView::InitializeItem(GameObject* item, int k) {
    const int count = int(datas.size());
    SelfScrollerBar* bar = item ? item->GetComponent<SelfScrollerBar>() : nullptr;
    if (!bar || count == 0) return;
    // Horizontal indices wrap round: with 10 records, index 12 shows record 2. Vertical ones are
    // mirrored, so index 9 shows record 0, and an index outside the range leaves the item's
    // content as it was.
    if (!Vertical()) bar->Create(datas[size_t(std::abs(k) % count)]);
    else if (k >= 0 && k < count) bar->Create(datas[size_t(count - 1 - k)]);
}

int SelfScrollerView::GetNowIndex() const {
    const GameObject* anchor = wrapContent ? wrapContent->gameObject() : nullptr;
    if (!anchor || anchor->childCount() == 0) return 0;
    const int count = int(datas.size());
    if (Vertical()) {
        // The highest item gives the place, as real index k sits at k * barHeight: 20 records of
        // height 50 with the top item at 950 give 20 - 19 = 1.
        float a = -INFINITY;
        for (const auto& c : anchor->children()) a = std::max(a, c->localPosition().y);
        return barHeight > 0 ? count - int(a / float(barHeight)) : 0;
    }
    float a = INFINITY;
    for (const auto& c : anchor->children()) a = std::min(a, c->localPosition().x);
    return barWidth > 0 ? count - int(a / float(barWidth)) : 0;
}

void SelfScrollerView::Init(const GameObject* templ, const std::vector<EventParam>& arrayList, bool scroll) {
    plat::UIPanel* p = panel.Get();
    plat::UIWrapContent* wrap = wrapContent.Get();
    if (!p || !wrap) {
        plat::Log::Error("SelfScrollerView: " + gameObject()->name() + " has no panel or wrap list");
        return;
    }
    ifScroll = scroll;
    // The old place and count are saved before datas and the item size are replaced, because
    // GetNowIndex reads both and the shift below needs the old count.
    lastIndex = GetNowIndex();
    lastClipOffset = p->clipOffset();
    lastLoaclPosition = p->gameObject()->localPosition();
    lastCount = int(datas.size());
    if (arrayList.empty()) return;
    const plat::Widget* w = templ ? templ->GetComponent<plat::Widget>() : nullptr;
    if (!w || w->width() <= 0 || w->height() <= 0) {
        plat::Log::Error("SelfScrollerView: the item template of " + gameObject()->name() + " has no sized root widget");
        return;
    }
    datas = arrayList;
    barWidth = w->width();
    barHeight = w->height();
    const int count = int(datas.size());
    wrap->minIndex = 0;
    const int item = Vertical() ? barHeight : barWidth;
    const float window = Vertical() ? p->baseClipRegion().w : p->baseClipRegion().z;
    wrap->itemSize = item;
    // Enough items to cover the window plus a spare to wrap, or one per record when they nearly
    // fit. A window of 500 with items of 120 needs 6 for 10 records, but 5 for 5 records, since
    // 500 is not below 480.
    barCount = window < float(item) * float(count - 1) ? int(std::ceil(window / float(item))) + 1 : count;
    wrap->maxIndex = count - 1;

    tsBars.clear();
    GameObject* anchor = wrap->gameObject();
    plat::Runtime* rt = gameObject()->runtime();
    // Copied first, because unparenting changes the child list being walked.
    std::vector<GameObject*> old;
    for (const auto& c : anchor->children()) old.push_back(c.get());
    // Out of the wrap list at once: a destroy waits for the frame's end, and the wrap pass walks
    // the children.
    for (GameObject* c : old) {
        c->SetParent(nullptr);
        rt->Destroy(c);
    }
    for (int i = 0; i < barCount; ++i) {
        GameObject* obj = rt->Instantiate(*templ, anchor);
        obj->SetLayer(anchor->layer());
        tsBars.emplace_back(obj);
    }
    wrap->SortBasedOnScrollMovement();

    if (ifFirstInit || ifScroll) {
        MoveToIndex(0);
    } else {
        MoveToIndex(lastIndex);
        // New records at the end push the old ones along by one item each; follow them.
        const float d = float(count - lastCount);
        // This replaces the position MoveToIndex just set with the saved one, shifted. In a
        // vertical list, growing from 20 to 23 records of height 50 raises each old record by 150,
        // so the clip offset rises by 150 and the panel drops by 150.
        if (Vertical())
            MoveToPos({lastClipOffset.x, lastClipOffset.y + float(barHeight) * d},
                      {lastLoaclPosition.x, lastLoaclPosition.y - float(barHeight) * d, lastLoaclPosition.z});
        else
            MoveToPos({lastClipOffset.x - float(barWidth) * d, lastClipOffset.y},
                      {lastLoaclPosition.x + float(barWidth) * d, lastLoaclPosition.y, lastLoaclPosition.z});
        wrap->WrapContent();
    }
    ifFirstInit = false;
}

void SelfScrollerView::MoveToIndex(int index) {
    plat::UIPanel* p = panel.Get();
    if (!p || datas.empty()) return;
    const int count = int(datas.size());
    // The upper bound stops the window near the last page: with 10 records and 6 items, MoveToEnd
    // passes 10 and gets 5.
    const int m = std::max(0, std::min(index, count - barCount + 1));
    const int h = barHeight, w = barWidth;
    Vec2 clip;
    // The offset is the window's centre, chosen so that its leading edge meets record m's edge.
    // With height 120, window 500, 10 records and m = 0 it is 60 - 250 + 1080 = 890, whose top
    // edge, 1140, is that of the record centred at 1080.
    if (Vertical()) clip = {0, float(h / 2) - p->baseClipRegion().w / 2 + float(h) * float(count - 1 - m)};
    else clip = {p->baseClipRegion().z / 2 - float(w / 2) + float(w) * float(m), 0};
    MoveToPos(clip, originPos - Vec3(clip.x, clip.y, 0));
    for (size_t i = 0; i < tsBars.size(); ++i) {
        GameObject* t = tsBars[i].Get();
        if (!t) continue;
        const float fi = float(i);
        t->SetLocalPosition(Vertical() ? Vec3(0, float(h) * float(count - 1 - m) - fi * float(h), 0)
                                       : Vec3(float(w) * float(m) + fi * float(w), 0, 0));
    }
    ApplyMove();
}

// Callers pass a matching pair: whatever is added to the offset must be taken from the position,
// or the window itself shifts on screen.
void SelfScrollerView::MoveToPos(Vec2 clipOffset, Vec3 position) {
    plat::UIPanel* p = panel.Get();
    if (!p) return;
    p->SetClipOffset(clipOffset);
    p->gameObject()->SetLocalPosition(position);
}

void SelfScrollerView::ApplyMove() {
    plat::UIWrapContent* wrap = wrapContent.Get();
    if (!wrap) return;
    wrap->firstTime = true;
    wrap->WrapContent();
    wrap->firstTime = false;
}
