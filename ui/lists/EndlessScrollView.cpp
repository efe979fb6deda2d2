/*
 * Shows a long list through few row objects: datas holds the records, bars the rows now built, and
 * initObjs the parked rows by template path, ready for reuse. AddChild only records; Init or
 * MoveToOffset builds the first rows. The panel's clip movement then calls OnScrollViewDragging,
 * which adds neighbours at either end, and once motion stops SettlePass parks the rows outside the
 * window. With pageCurl set, PagingStep turns a released drag into a spring. Vertical content runs
 * downwards, so its offsets at rest are zero or negative; horizontal ones are zero or positive.
 */
#include "ui/lists/EndlessScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/templates/TemplateCache.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "startup/BundleResManager.h"
#include "ui/lists/EndlessScrollerBar.h"
#include "ui/widgets/TweenScrollView.h"

using plat::Vec2;
using plat::Vec3;

namespace {

// Offsets count as unchanged within this distance, as the settle and paging tests want.
bool Near(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-5f * 1e-5f;
}

struct BarBox {
    float x, y;
    int w, h;
};

BarBox BoxOf(const EndlessScrollerBar& bar) {
    const Vec3 p = bar.gameObject()->localPosition();
    int w = 0, h = 0;
    if (bar.widget) {
        w = bar.widget->width();
        h = bar.widget->height();
    } else if (bar.vo) {
        w = bar.vo->Width();
        h = bar.vo->Height();
    }
    return {p.x, p.y, w, h};
}

} // namespace

EndlessScrollView::~EndlessScrollView() = default;

void EndlessScrollView::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("barOffsetTop", barOffsetTop);
    v.Field("barOffsetBottom", barOffsetBottom);
    v.Field("dragObject", dragObject);
    v.Field("panel", panel);
    v.Field("scrollView", scrollView);
    v.Field("tween", tween);
    v.Field("pageCurl", pageCurl);
    v.Field("sensitive", sensitive);
    v.Field("pageDis", pageDis);
    v.Field("ifCallDragFunction", ifCallDragFunction);
}

void EndlessScrollView::OnCreated() {
    plat::GameObject* go = gameObject();
    if (!panel) panel = go->GetComponent<plat::UIPanel>();
    if (!scrollView) scrollView = go->GetComponent<plat::UIScrollView>();
    if (!dragObject && go->childCount() > 0) dragObject = go->GetChild(0);
    plat::SpringPanel* sp = go->GetComponent<plat::SpringPanel>();
    if (!sp) sp = go->AddComponent<plat::SpringPanel>();
    sp->SetEnabled(false);
    springPanel = sp;
    Resize();
}

// ---- geometry ----

float EndlessScrollView::Extent(int i) const {
    const EndlessScrollBarVo& vo = *datas[size_t(i)];
    return float(vertical ? vo.Height() : vo.Width());
}

// Sums the extents of the rows before i, so rows may differ in size: with extents 100, 50 and 80,
// row 2 starts at 150.
float EndlessScrollView::BarStart(int i) const {
    float s = 0;
    for (int k = 0; k < i; ++k) s += Extent(k);
    return s;
}

float EndlessScrollView::W() const { return panel ? panel->baseClipRegion().z : 0.0f; }
float EndlessScrollView::H() const { return panel ? panel->baseClipRegion().w : 0.0f; }
Vec2 EndlessScrollView::Clip() const { return panel ? panel->clipOffset() : Vec2{}; }

bool EndlessScrollView::Dragging() const { return scrollView && scrollView->isDragging(); }

void EndlessScrollView::Resize() {
    plat::UIPanel* p = panel.Get();
    if (!p) {
        plat::Log::Error("EndlessScrollView: no panel on " + gameObject()->name());
        return;
    }
    plat::GameObject* pgo = p->gameObject();
    const plat::Vec4 r = p->baseClipRegion();
    // The clip centre is folded into the panel's position: a centre of (10, 20) moves the panel by
    // that much and becomes (0, 0), so later sums need only the clip offset. A second call finds
    // zero and moves nothing.
    if (r.x != 0 || r.y != 0) {
        pgo->SetLocalPosition(pgo->localPosition() + Vec3(r.x, r.y, 0));
        p->SetBaseClipRegion({0, 0, r.z, r.w});
    }
    // Taken after the shift. Call Resize only while the list is unscrolled, since the present
    // position becomes the origin that Remove and MoveToOffset use.
    originPos = pgo->localPosition();
    plat::Ref<EndlessScrollView> self(this);
    p->onClipMove = [self](plat::UIPanel&) {
        if (EndlessScrollView* list = self.Get()) list->OnScrollViewDragging();
    };
    if (scrollView && scrollView->movement == plat::ScrollMovement::Vertical) vertical = true;
    // The anchor goes to the window's top or left edge, so rows can be placed by their distance
    // from the content's start.
    if (plat::GameObject* anchor = dragObject.Get())
        anchor->SetLocalPosition(vertical ? Vec3(0, H() / 2, 0) : Vec3(-W() / 2, 0, 0));
}

// ---- records and rows ----

std::shared_ptr<EndlessScrollBarVo> EndlessScrollView::AddChild(const std::string& path, std::any data) {
    const plat::GameObject* proto = BundleResManager::TemplateBuilder().Load(path);
    if (!proto) {
        plat::Log::Error("EndlessScrollView: row template not loaded, row skipped: " + path);
        return nullptr;
    }
    if (!proto->GetComponent<plat::Widget>() || !proto->GetComponent<EndlessScrollerBar>()) {
        plat::Log::Error("EndlessScrollView: row template root needs a widget and an EndlessScrollerBar, row skipped: " +
                         path);
        return nullptr;
    }
    auto vo = std::make_shared<EndlessScrollBarVo>(path, proto, std::move(data));
    datas.push_back(vo);
    // Despite its name this is the length along the scroll axis, a sum of widths in a horizontal
    // list, so vertical has to be settled before records are added.
    totalHeight += Extent(int(datas.size()) - 1);
    return vo;
}

// Rows can be destroyed from outside. Each pass over bars runs this first, so it can use the
// references without a null check.
void EndlessScrollView::DropDeadBars() {
    std::erase_if(bars, [](const plat::Ref<EndlessScrollerBar>& b) { return !b; });
}

EndlessScrollerBar* EndlessScrollView::GetBar(int index) {
    DropDeadBars();
    for (const auto& b : bars)
        if (b->index == index) return b.Get();
    return nullptr;
}

void EndlessScrollView::AddBar(int index) {
    // Bad or already built indexes are ignored, so callers can ask for first - 1 and last + 1
    // without testing the ends.
    if (index < 0 || index >= int(datas.size()) || GetBar(index)) return;
    const std::shared_ptr<EndlessScrollBarVo>& vo = datas[size_t(index)];
    plat::GameObject* anchor = dragObject.Get();
    if (!anchor) {
        plat::Log::Error("EndlessScrollView: no content anchor on " + gameObject()->name());
        return;
    }
    const float s = BarStart(index);
    const Vec3 pos = vertical ? Vec3(0, -(s + float(vo->Height()) / 2), 0) : Vec3(s + float(vo->Width()) / 2, 0, 0);

    plat::GameObject* obj = nullptr;
    if (auto it = initObjs.find(vo->path); it != initObjs.end()) {
        auto& pool = it->second;
        std::erase_if(pool, [](const plat::Ref<plat::GameObject>& o) { return !o; });
        // An object that showed this index before is preferred; the name test is a prefix test.
        const std::string prefix = std::to_string(index);
        // Index 1 also matches an object named "12: ..."; that is acceptable because InitIndex and
        // Create run for reused rows as well.
        auto pick = std::find_if(pool.begin(), pool.end(),
                                 [&](const plat::Ref<plat::GameObject>& o) { return o->name().starts_with(prefix); });
        if (pick == pool.end() && !pool.empty()) pick = pool.begin();
        if (pick != pool.end()) {
            obj = pick->Get();
            pool.erase(pick);
            obj->SetActive(true);
        }
    }
    if (!obj) {
        const plat::GameObject* proto = vo->barObj.Get();
        // The template cache may have been emptied since the record was made.
        if (!proto) proto = BundleResManager::TemplateBuilder().Load(vo->path);
        plat::Runtime* rt = gameObject()->runtime();
        if (!proto || !rt) {
            plat::Log::Error("EndlessScrollView: row template gone, row not shown: " + vo->path);
            return;
        }
        obj = rt->Instantiate(*proto, anchor);
        obj->SetLocalEulerAngles({0, 0, 0});
        obj->SetLocalScale({1, 1, 1});
        obj->SetLayer(anchor->layer());
    }
    obj->SetLocalPosition(pos);
    EndlessScrollerBar* bar = obj->GetComponent<EndlessScrollerBar>();
    if (!bar) {
        plat::Log::Error("EndlessScrollView: row object without EndlessScrollerBar: " + vo->path);
        RestoreObj(vo->path, obj);
        return;
    }
    bar->InitIndex(index);
    bar->Create(vo->data);
    // Assigned after Create: while Create runs, a reused row may still hold its previous record
    // here, so it has to work from the data passed in.
    bar->vo = vo;
    const plat::GameObject* proto = vo->barObj.Get();
    obj->SetName(std::to_string(index) + ": " + (proto ? proto->name() : vo->path));
    bars.push_back(bar);
}

void EndlessScrollView::RestoreObj(const std::string& path, plat::GameObject* obj) {
    initObjs[path].push_back(obj);
    obj->SetActive(false);
}

void EndlessScrollView::ParkAll() {
    DropDeadBars();
    for (const auto& b : bars) RestoreObj(b->vo ? b->vo->path : std::string(), b->gameObject());
    bars.clear();
}

void EndlessScrollView::StopSpring() {
    if (plat::SpringPanel* sp = springPanel.Get()) sp->SetEnabled(false);
}

// ---- the calling contract ----

void EndlessScrollView::Init() {
    clicked = false;
    const float limit = vertical ? H() : W();
    float created = 0;
    // With a window of 800, rows of 300 stop the loop after three (900). Rows of 400 fill the
    // window with two, and the `<=` adds a third, so one is ready past the edge.
    for (int i = 0; i < int(datas.size()) && created <= limit; ++i) {
        AddBar(i);
        created += Extent(i);
    }
    startOffSet = {0, 0};
}

// Empties the list for a refill: the records go, but their row objects stay parked in initObjs.
// Rows are parked before the clip offset changes, so a clip-move callback would find none and
// return at once.
void EndlessScrollView::Remove() {
    StopSpring();
    totalHeight = 0;
    ParkAll();
    datas.clear();
    if (plat::UIPanel* p = panel.Get()) {
        p->gameObject()->SetLocalPosition(originPos);
        p->SetClipOffset({0, 0});
    }
}

void EndlessScrollView::MoveToIndex(int index) {
    if (index < 0 || index >= int(datas.size())) return;
    const float s = BarStart(index);
    MoveToOffset(vertical ? Vec2(0, -s - barOffsetTop.y) : Vec2(s + barOffsetTop.x, 0));
}

void EndlessScrollView::MoveToOffset(Vec2 offset) {
    const float w = W(), h = H();
    float x = 0, y = 0;
    if (vertical) {
        // Clamps to the content: with a window of 800 and content of 2000, a request for -1500
        // becomes 800 - 2000 = -1200. Content that fits the window keeps the offset at 0.
        if (totalHeight > h) {
            y = std::min(offset.y, 0.0f);
            if (totalHeight < h - y) y = h - totalHeight;
        }
    } else if (totalHeight > w) {
        x = std::max(offset.x, 0.0f);
        if (x > totalHeight - w) x = totalHeight - w;
    }
    StopSpring();
    ParkAll();

    // From the first row whose middle is at or past the window's start, until the rows made
    // are longer than the window.
    float made = 0;
    float s = 0;
    for (int i = 0; i < int(datas.size()); ++i) {
        const int rw = datas[size_t(i)]->Width(), rh = datas[size_t(i)]->Height();
        // With rows of 100 and y = -250, row 1 (middle at 150) is passed over and row 2 (middle at
        // 250) is the first built.
        const bool take = vertical ? (y >= -(s + float(rh)) + float(rh / 2) && made <= h)
                                   : (x <= s + float(rw) - float(rw / 2) && made <= w);
        if (take) {
            AddBar(i);
            made += Extent(i);
        }
        s += Extent(i);
    }

    if (plat::UIPanel* p = panel.Get()) {
        // Panel position and clip offset change by opposite amounts, which keeps the window in
        // place on screen while the content shifts beneath it.
        p->gameObject()->SetLocalPosition(originPos + Vec3(-x, -y, 0));
        p->SetClipOffset({x, y});
    }
    startOffSet = Clip();
    if (CheckEnd() && moveEndCallBack) moveEndCallBack();
}

bool EndlessScrollView::CheckEnd() const {
    const Vec2 c = Clip();
    return vertical ? H() - c.y >= totalHeight : c.x + W() >= totalHeight;
}

// ---- moving content ----

void EndlessScrollView::OnScrollViewDragging() {
    DropDeadBars();
    if (!ifCallDragFunction || bars.empty()) return;
    createList.clear();
    // bars is in the order the rows were built, not in list order, so the two ends are found by
    // position.
    EndlessScrollerBar* first = nullptr;
    EndlessScrollerBar* last = nullptr;
    for (const auto& ref : bars) {
        EndlessScrollerBar* b = ref.Get();
        const Vec3 p = b->gameObject()->localPosition();
        if (!first) {
            first = last = b;
            continue;
        }
        const Vec3 f = first->gameObject()->localPosition(), l = last->gameObject()->localPosition();
        // On equal positions the later row wins.
        if (vertical ? p.y >= f.y : p.x <= f.x) first = b;
        if (vertical ? p.y <= l.y : p.x >= l.x) last = b;
    }
    const Vec2 c = Clip();
    const BarBox fb = BoxOf(*first), lb = BoxOf(*last);
    if (vertical) {
        // Example with rows of 100: row 3 has its centre at -350 and its top at -300, so row 2 is
        // asked for once c.y rises to -300. A positive barOffsetBottom.y asks for it sooner.
        if (c.y >= fb.y + float(fb.h) / 2 - barOffsetBottom.y) createList.push_back(first->index - 1);
        if (c.y - H() <= lb.y - float(lb.h) / 2 + barOffsetTop.y) createList.push_back(last->index + 1);
    } else {
        if (c.x <= fb.x - float(fb.w) / 2 + barOffsetBottom.x) createList.push_back(first->index - 1);
        if (c.x + W() >= lb.x + float(lb.w) / 2 - barOffsetTop.x) createList.push_back(last->index + 1);
    }
    // A copy, because AddBar runs the row's Create, which could move the clip, enter this method
    // again and clear createList.
    const std::vector<int> todo = createList;
    for (int i : todo) AddBar(i);
    // Off between the ends, so the toolkit does not pull the partly built content back.
    if (plat::UIScrollView* sv = scrollView.Get())
        sv->restrictWithinPanel = vertical ? (c.y >= 0 || c.y - H() <= -totalHeight) : (c.x <= 0 || totalHeight <= c.x + W());
}

void EndlessScrollView::Update() {
    // Has to come before SettlePass, which overwrites the lastFrameDragging that PagingStep needs
    // to notice a release.
    if (pageCurl) PagingStep();
    SettlePass();
}

void EndlessScrollView::SettlePass() {
    const bool dragging = Dragging();
    // A release arms the pass, as OnSpringFinish does. It then waits until two successive checks
    // see the same clip offset, so rows are not parked while the content still coasts.
    if (lastFrameDragging && !dragging) clicked = true;
    lastFrameDragging = dragging;
    if (!clicked) return;
    const Vec2 c = Clip();
    if (Near(c, lastOffsetRemove)) {
        DropDeadBars();
        const float h = H(), w = W();
        // Runs backwards so that erasing leaves the indexes still to visit valid, and keeps at
        // least one row, from which OnScrollViewDragging can extend the list again.
        for (int i = int(bars.size()) - 1; i >= 0 && bars.size() > 1; --i) {
            EndlessScrollerBar* b = bars[size_t(i)].Get();
            const BarBox bb = BoxOf(*b);
            const float hh = float(bb.h) / 2, hw = float(bb.w) / 2;
            // These are the limits at which OnScrollViewDragging builds a row, moved 0.1 further
            // out, so a row right at the limit is not parked and rebuilt in turn.
            const bool out = vertical ? (c.y < bb.y - hh - 0.1f - barOffsetBottom.y ||
                                         c.y - h > bb.y + hh + 0.1f + barOffsetTop.y)
                                      : (c.x > bb.x + hw + 0.1f + barOffsetBottom.x ||
                                         bb.x - hw - 0.1f - barOffsetTop.x > c.x + w);
            if (!out) continue;
            RestoreObj(b->vo ? b->vo->path : std::string(), b->gameObject());
            bars.erase(bars.begin() + i);
        }
        if (moveEndCallBack) moveEndCallBack();
        clicked = false;
    }
    lastOffsetRemove = c;
}

// ---- springs and paging ----

void EndlessScrollView::EnsureTween() {
    if (!tween) {
        TweenScrollView* t = gameObject()->GetComponent<TweenScrollView>();
        if (!t) t = gameObject()->AddComponent<TweenScrollView>();
        tween = t;
    }
    tween->pn = panel;
}

void EndlessScrollView::BeginTween(Vec2 to, float duration) {
    TweenScrollView* t = tween.Get();
    t->duration = duration;
    t->from = Clip();
    t->to = to;
    t->PlatForward();
    plat::Ref<EndlessScrollView> self(this);
    auto finish = [self] {
        if (EndlessScrollView* list = self.Get()) list->OnSpringFinish();
    };
    t->SetOnFinished(CallFunction::Keyed(this, 1, finish));
    if (plat::SpringPanel* sp = springPanel.Get()) sp->onFinished = finish;
    // A spring owns the motion: no coasting after it, and none left over from the release.
    if (plat::UIScrollView* sv = scrollView.Get()) {
        sv->momentumAmount = 0;
        sv->currentMomentum = {};
    }
}

void EndlessScrollView::SpringToIndex(int index, float duration) {
    if (index < 0 || index >= int(datas.size())) return;
    StopSpring();
    EnsureTween();
    tween->Stop();
    const float s = BarStart(index);
    BeginTween(vertical ? Vec2(0, -s) : Vec2(s, 0), duration);
}

void EndlessScrollView::SpringOffset(Vec2 delta, float duration) {
    const Vec2 c = Clip();
    const float w = W(), h = H();
    if (vertical) {
        if ((delta.y < 0 && c.y - h <= -totalHeight) || (delta.y > 0 && c.y >= 0)) return;
    } else if ((delta.x > 0 && totalHeight <= c.x + w) || (delta.x < 0 && c.x <= 0)) {
        return;
    }
    StopSpring();
    const Vec2 t = c + delta;
    // The offset across the scroll axis is taken to be 0, so the sum is simply the target along
    // the axis.
    const float s = t.x + t.y;
    if (vertical) {
        if (s < h - totalHeight) delta = {c.x, h - totalHeight - c.y};
        else if (s > 0) delta = {c.x, -c.y};
    } else {
        if (s > totalHeight - w) delta = {totalHeight - w - c.x, c.y};
        else if (s < 0) delta = {-c.x, c.y};
    }
    EnsureTween();
    BeginTween(c + delta, duration);
    if (cbSpringStarted) cbSpringStarted(EventParam(TopIndex()));
}

void EndlessScrollView::OnSpringFinish() {
    // A spring can end without a drag release, so the settle pass is armed here to park the rows
    // left behind.
    clicked = true;
    if (cbSpringFinished) cbSpringFinished(EventParam(TopIndex()));
}

void EndlessScrollView::PagingStep() {
    const bool dragging = Dragging();
    const Vec2 c = Clip();
    if (lastFrameDragging && !dragging && !Near(startOffSet, c)) {
        sensitive = std::max(sensitive, 1);
        pageDis = std::max(pageDis, 1);
        Vec2 d = startOffSet - c;
        // After a drag that caught a running spring, startOffSet may lie between two pages, so
        // page steps from it would not land on one; a built row is chosen by its distance from the
        // clip offset instead.
        if (springInterrupted) {
            DropDeadBars();
            float best = 1000000000.0f;
            int nearest = -1;
            for (const auto& ref : bars) {
                const BarBox bb = BoxOf(*ref);
                const float dist = Vec2::Distance({bb.x - float(bb.w / 2), bb.y - float(bb.h / 2)}, c);
                if (dist < best) {
                    best = dist;
                    nearest = ref->index;
                }
            }
            SpringToIndex(nearest, 0.2f);
            springInterrupted = false;
        } else {
            const float a = vertical ? d.y : d.x;
            // d leads back to where the drag began, so a drag from 0 to -150 gives a = 150. With
            // pageDis 700 and sensitive 50, k is 1 and turned is 150 - 700 = -550, which ends at
            // -700, one page on. A drag to -800 makes k 2 and ends at -1400.
            const int k = int(d.Length()) / pageDis + 1;
            const float pages = float(k * pageDis);
            if (a >= float(sensitive) || a <= -float(sensitive)) {
                const float turned = a >= float(sensitive) ? a - pages : a + pages;
                (vertical ? d.y : d.x) = turned;
                SpringOffset(d, 0.3f);
            } else if (a != 0) {
                SpringOffset(d, 0.2f);
            }
        }
    }
    if (!lastFrameDragging && dragging) startOffSet = c;
    // A drag takes over from a running spring: the tween stops, clicked is cleared so that no row
    // is parked meanwhile, and the flag tells the next release to look for the nearest row.
    if (tween && tween->start && dragging) {
        tween->Stop();
        clicked = false;
        springInterrupted = true;
    }
}

// ---- visible range ----

int EndlessScrollView::TopIndex() {
    DropDeadBars();
    const Vec2 c = Clip();
    // The search starts from the last record, so an empty list gives -1, and a list with no built
    // rows gives its last index.
    int r = int(datas.size()) - 1;
    for (const auto& ref : bars) {
        const BarBox bb = BoxOf(*ref);
        const bool reaches = vertical ? c.y > bb.y - float(bb.h) / 2 : c.x < bb.x + float(bb.w) / 2;
        if (reaches && ref->index < r) r = ref->index;
    }
    return r;
}

int EndlessScrollView::BottomIndex() {
    DropDeadBars();
    const Vec2 c = Clip();
    int r = 0;
    for (const auto& ref : bars) {
        const BarBox bb = BoxOf(*ref);
        // With rows of 100, a window of 400 and c.y = -250, the lower edge is at -650: row 6,
        // starting at -600, is reached and row 7, at -700, is not. If no row qualifies the result
        // is 0, for an empty list too.
        const bool reaches = vertical ? c.y - H() < bb.y + float(bb.h) / 2 : c.x + W() > bb.x - float(bb.w) / 2;
        if (reaches && ref->index > r) r = ref->index;
    }
    return r;
}
